// The scripts of the main window: the Tools > Script submenu, the script manager, the runner, and
// a close that waits for a running script to end.
#include "app/menu.h"
#include "shell/principale.h"

#include "app/comandi.h"
#include "automation/script/cartellascript.h"
#include "automation/script/dialoghiscript.h"
#include "automation/script/esecutorescript.h"
#include "automation/script/finscript.h"
#include "automation/script/oggettiprogramma.h"
#include "platform/ui/testointerfaccia.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include <utility>

// The user's own script folder, under the user data folder; CollegaScript passes it to the listing
// and to the manager ahead of the program's Script folder.
QString TfPrincipale::CartellaScript() const
{
    return ambiente_.dirUtente + "Script/";
}

void TfPrincipale::CollegaScript()
{
    // Wires the scripts: an executor whose dialogs can create program objects, a submenu that is
    // relisted each time it opens, and the script manager, which runs the chosen script through
    // EseguiScript as the submenu items do.
    Voce("ToolsScript1")->setVisible(true);
    DialoghiScript dialoghi = DialoghiProgramma(this);
    dialoghi.creaOggetto = [this](const QString& progId) { return CreaOggettoProgramma(*contesto_, progId); };
    esecutore_ = new TEsecutoreScript(std::move(dialoghi), OggettiProgramma(*contesto_), this);
    // std::exchange reads and clears the flag in one step, so only the script end that
    // AttendiScript waited for closes the window; later scripts end without closing.
    connect(esecutore_, &TEsecutoreScript::Terminato, this, [this] {
        if (std::exchange(chiudiDopoScript_, false))
            close();
    });
    QMenu* menu = Menu(menu::StrumentiScriptItem);
    connect(menu, &QMenu::aboutToShow, this, [this, menu] {
        const QList<QAction*> voci = menu->actions();
        // The submenu's first two actions are fixed; every action from index 2 on is the previous
        // listing, removed and deleted before the folders are read again.
        for (qsizetype i = voci.size() - 1; i >= 2; --i) {
            menu->removeAction(voci[i]);
            delete voci[i];
        }
        const QList<VoceScript> scritti = ElencoScript(CartellaScript(), DirProgramma + "Script/");
        // Action 1 stays hidden until at least one script is found (it is hidden once at wiring
        // time).
        if (!scritti.isEmpty())
            voci[1]->setVisible(true);
        for (const VoceScript& voce : scritti) {
            // Data names the file: an "&" in a name must not turn into a mnemonic.
            QAction* azione = menu->addAction(QString(voce.nome).replace('&', "&&"));
            azione->setStatusTip(TestoInterfaccia(8726));
            // Items are disabled while a script runs, as seen when the menu opens.
            azione->setEnabled(!esecutore_->InEsecuzione());
            connect(azione, &QAction::triggered, this, [this, voce] { EseguiScript(voce.percorso, voce.tipo); });
        }
    });
    menu->actions()[1]->setVisible(false);
    CollegaGestioneScript(*contesto_, CartellaScript(), DirProgramma + "Script/",
                          [this](const VoceScript& voce) { EseguiScript(voce.percorso, voce.tipo); });
}

bool TfPrincipale::EseguiScript(const QString& percorso, TipoScript tipo)
{
    // False before CollegaScript has made the executor, or when the executor does not start the
    // script.
    return esecutore_ && esecutore_->Esegui(percorso, tipo);
}

bool TfPrincipale::AttendiScript()
{
    if (!esecutore_ || !esecutore_->InEsecuzione())
        return false;
    // The flag is set before Interrompi, so that Terminato closes the window even if it is emitted
    // while Interrompi runs; true tells the caller to let the close wait.
    chiudiDopoScript_ = true;
    esecutore_->Interrompi();
    return true;
}
