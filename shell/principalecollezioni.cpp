// The folders of the documents and the note collections at start.
#include "shell/principale.h"

#include "app/impostazioni.h"
#include "app/suggerimento.h"
#include "platform/ui/testointerfaccia.h"
#include "shell/cartelle.h"
#include "shell/cartellecollezioni.h"
#include "views/viscoll.h"

#include <QLabel>
#include <QMenu>
#include <QToolButton>

namespace {

// A stored name that could lead out of its folder is no collection of ours.
bool NomeSicuro(const QString& nome)
{
    return !nome.isEmpty() && nome != "." && nome != ".." && !nome.contains(u'/') && !nome.contains(u'\\');
}

}  // namespace

QStringList TfPrincipale::CartelleCollezioni() const
{
    QStringList cartelle = {ambiente_.dirUtente, DirProgramma, DirSalvare, DirCD};
    cartelle.removeAll(QString());
    cartelle.removeDuplicates();
    return cartelle;
}

void TfPrincipale::AggiungiCollezioneMenu(const QString& nome)
{
    contesto_->AggiungiCollezione(nome);
    // The note pickers are not built yet: their items are listed, disabled.
    QString didascalia = nome;
    didascalia.replace("&", "&&");
    for (const char* menu : {"VisualNotaItem", "pmNota1", "Nota1"}) {
        QAction* voce = Menu(menu)->addAction(didascalia);
        voce->setData(nome);
        voce->setEnabled(false);
    }
    QAction* sfogliare = Menu("VisualNotaItem")->actions().constLast();
    sfogliare->setEnabled(true);
    connect(sfogliare, &QAction::triggered, this, [this, nome] { ApriFinestraCollezione(nome); });
    // The status bar's menu shares its handler with the translations: -1 tells a collection from
    // a translation's index.
    QAction* stato = Menu("pmNotaStato")->addAction(didascalia);
    stato->setData(-1);
    stato->setEnabled(false);
}

void TfPrincipale::ImpostaCollezioni()
{
    DirSalvare = ConBarra(ambiente_.dirDocumenti.isEmpty() ? DirProgramma : ambiente_.dirDocumenti);
    if (!CartellaEsiste(DirSalvare))
        DirSalvare.clear();

    const QStringList cartelle = CartelleCollezioni();
    CollezionePredefinita = Leggi(registro_, impostazioni::CollezionePredefinita);
    const bool predefinita =
        NomeSicuro(CollezionePredefinita) &&
        std::any_of(cartelle.begin(), cartelle.end(), [this](const QString& cartella) {
            return CollezioneEsiste(cartella, CollezionePredefinita) ||
                   (cartella != DirSalvare && cartella != DirCD &&
                    CollezioneEsiste(cartella + "Coll" + CollezionePredefinita.left(200), CollezionePredefinita));
        });
    if (!predefinita)
        CollezionePredefinita.clear();

    CollezioneIpertesto = Leggi(registro_, impostazioni::CollezioneIpertesto);
    const bool ipertesto = NomeSicuro(CollezioneIpertesto) &&
                           std::any_of(cartelle.begin(), cartelle.end(), [this](const QString& cartella) {
                               return CollezioneEsiste(cartella, CollezioneIpertesto);
                           });
    if (!ipertesto)
        CollezioneIpertesto.clear();

    const QStringList trovate = CollezioniTrovate(cartelle, {ambiente_.dirUtente, DirProgramma});
    for (const QString& nome : trovate) {
        if (CollezionePredefinita.isEmpty())
            CollezionePredefinita = nome;
        if (CollezioneIpertesto.isEmpty())
            CollezioneIpertesto = nome;
        AggiungiCollezioneMenu(nome);
    }
    if (trovate.size() > 1) {
        QMenu* menu = Menu("VisualNotaItem");
        menu->addSeparator();
        QAction* tutte = menu->addAction(TestoInterfaccia(318));
        ImpostaSuggerimento(tutte, TestoInterfaccia(319));
        tutte->setObjectName("VisualNotaTutte");
        connect(tutte, &QAction::triggered, this, [this] { ApriFinestraCollezione(TestoInterfaccia(318)); });
    }
}

void TfPrincipale::ApriFinestraCollezione(const QString& nome)
{
    auto* vis = new TfVisColl(*contesto_, nullptr, nome);
    vis->MostraInArea();
}

void TfPrincipale::ImpostaCartellaSalvare()
{
    if (DirSalvare.isEmpty())
        DirSalvare = DirProgramma;
    DirSalvare = ConBarra(LeggiTesto(registro_, impostazioni::Salvare, DirSalvare));
    if (!CartellaEsiste(DirSalvare))
        DirSalvare = DirProgramma;
}

void TfPrincipale::ImpostaPulsantiNota()
{
    QToolButton* nota = Pulsante("tbutNota");
    QToolButton* visNota = Pulsante("tbutVisNota");
    if (Menu("pmNota1")->actions().size() <= 1) {
        for (QToolButton* pulsante : {nota, visNota}) {
            pulsante->setMenu(nullptr);
            pulsante->setFixedWidth(23);
        }
    } else {
        for (QToolButton* pulsante : {nota, visNota}) {
            pulsante->setMenu(Menu("pmNota1"));
            pulsante->setPopupMode(QToolButton::MenuButtonPopup);
        }
    }
    if (CollezionePredefinita.isEmpty()) {
        nota->setEnabled(false);
        visNota->setEnabled(false);
        return;
    }
    connect(visNota, &QToolButton::clicked, this, [this] { ApriFinestraCollezione(CollezionePredefinita); });
    contesto_->RendiCorrente(contesto_->TraduzioneCorrente(), CollezionePredefinita);
}
