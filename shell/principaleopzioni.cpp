// The options dialog's commands and what it asks of the main window.
#include "app/menu.h"
#include "shell/principale.h"

#include "app/comandi.h"
#include "editor/anteprima.h"
#include "platform/ui/testointerfaccia.h"
#include "shell/barrastato.h"
#include "shell/guida.h"
#include "shell/opzioni.h"
#include "shell/sceltalingua.h"
#include "shell/traduzioniqt.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QMdiArea>

void TfPrincipale::CollegaOpzioni()
{
    contesto_->Comandi().Collega(comandi::ViewOptions1, [this] { ApriOpzioni(*this, 1); });
}

void TfPrincipale::ApriOpzioniFormato()
{
    ApriOpzioni(*this, 2);
}

bool TfPrincipale::CambiaLingua(const QString& file)
{
    const QDir cartella(DirProgramma + "lang");
    QString reale;
    for (const QString& trovato : cartella.entryList({"qrlint*.txt"}, QDir::Files))
        if (trovato.compare(file, Qt::CaseInsensitive) == 0)
            reale = trovato;
    platform::InterfaceTexts nuovi;
    // A language file that cannot be read leaves the old texts in use, and the old name stored.
    if (reale.isEmpty() || !nuovi.load(cartella.filePath(reale)))
        return false;
    testi_ = nuovi;
    ImpostaLinguaInterfaccia(&testi_);
    CaricaTraduzioniQt(file.mid(6, 2).toLower());
    LinguaDLL = file;
    LinguaDLLScelta = file;
    if (const qsizetype lingua = FileLinguaNoti().indexOf(file); lingua >= 0)
        Lingua = static_cast<int>(lingua);
    ImpostaTestiInterfaccia();
    // The export submenu borrows its command's caption.
    Voce(menu::FileEsportaQuorel1)->setText(Voce(comandi::FileExportBible1)->text());
    // The hint shown last was in the old words; the next one comes in the new. The caption names
    // the active document again.
    PannelloStato(0)->clear();
    if (auto* barra = findChild<TBarraStato*>("BarraStato"))
        barra->FinestraAttiva(area_->activeSubWindow());
    // Windows of their own built for the old texts go, as the workspace's do: a help viewer (help
    // asked for again opens in the new language), a print preview (its document stays).
    for (QWidget* finestra : QApplication::topLevelWidgets())
        if (qobject_cast<TfGuida*>(finestra) || qobject_cast<TfAnteprima*>(finestra))
            finestra->close();
    // The windows that stay (the progress window, the documents and their find dialogs, the tips)
    // take their texts again now, not when Qt's own translations happen to change.
    QEvent cambio(QEvent::LanguageChange);
    for (QWidget* finestra : QApplication::topLevelWidgets())
        QCoreApplication::sendEvent(finestra, &cambio);
    return true;
}
