// The folders of the documents and the note collections at start.
#include "app/menu.h"
#include "app/nomeonline.h"
#include "shell/principale.h"

#include "app/comandi.h"
#include "app/impostazioni.h"
#include "app/ordinecollezioni.h"
#include "app/registrocomandi.h"
#include "app/suggerimento.h"
#include "app/testomotore.h"
#include "editor/aperture.h"
#include "editor/editor.h"
#include "notes/nota.h"
#include "noteviews/collezioni.h"
#include "noteviews/immagine.h"
#include "noteviews/menusegnalibri.h"
#include "noteviews/sceglierenota.h"
#include "noteviews/segnalibri.h"
#include "platform/ui/formattext.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/testointerfaccia.h"
#include "shell/cartelle.h"
#include "shell/cartellecollezioni.h"
#include "shell/navigazione.h"
#include "shell/trascinamento.h"
#include "views/aprivis.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace {

// A stored name that could lead out of its folder is no collection of ours.
bool NomeSicuro(const QString& nome)
{
    return !nome.isEmpty() && nome != "." && nome != ".." && !nome.contains(u'/') && !nome.contains(u'\\');
}

void MenuPulsantiNota(const TfPrincipale& principale)
{
    // The note button drops the collections' pickers, the browse button their browse windows.
    const struct {
        const char* pulsante;
        const char* menu;
    } pulsanti[] = {{"tbutNota", menu::pmNota1}, {"tbutVisNota", menu::VisualNotaItem}};
    const bool menu = principale.Menu(menu::pmNota1)->actions().size() > 1;
    for (const auto& p : pulsanti) {
        QToolButton* pulsante = principale.Pulsante(p.pulsante);
        if (menu) {
            pulsante->setMinimumWidth(0);
            pulsante->setMaximumWidth(QWIDGETSIZE_MAX);
            pulsante->setMenu(principale.Menu(p.menu));
            pulsante->setPopupMode(QToolButton::MenuButtonPopup);
        } else {
            pulsante->setMenu(nullptr);
            pulsante->setFixedWidth(23);
        }
    }
}

// A collection whose files a change left half done (the program killed while creating it, say) is
// opened now, which finishes or undoes the change, so that it is listed as any other; one that
// still does not open is named, never left out in silence.
void RiprendiInterrotte(ContestoApplicazione& contesto, const QStringList& cartelle)
{
    TNota& nota = contesto.Nota();
    for (const QString& nome : CollezioniInterrotte(cartelle, cartelle)) {
        if (NomeSicuro(nome) && nota.IndiceCollezione(AlMotore(nome)) == TNota::NonTrovata)
            platform::showMessage({platform::formatText(TestoInterfaccia(nota.MotivoNonAperta()), nome),
                                   TestoInterfaccia(15), platform::MessageIcon::Warning});
    }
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
}

void TfPrincipale::CollegaComandiCollezioni()
{
    connect(contesto_.get(), &ContestoApplicazione::CollezioneAggiunta, this, &TfPrincipale::VociCollezione);
    connect(contesto_.get(), &ContestoApplicazione::CollezioneRimossa, this, &TfPrincipale::TogliVociCollezione);
    connect(contesto_.get(), &ContestoApplicazione::CollezionePredefinitaCambiata, this, [this](const QString& nome) {
        CollezionePredefinita = nome;
        Pulsante("tbutNota")->setEnabled(!nome.isEmpty());
        Pulsante("tbutVisNota")->setEnabled(!nome.isEmpty());
    });
    connect(contesto_.get(), &ContestoApplicazione::CollezioneRinominata, this,
            [this](const QString& vecchio, const QString& nuovo) {
                if (CollezioneIpertesto != vecchio)
                    return;
                CollezioneIpertesto = nuovo;
                PannelloStato(3)->setText(nuovo);
            });
    connect(Pulsante("tbutNota"), &QToolButton::clicked, this, [this] {
        if (!CollezionePredefinita.isEmpty())
            ApriCollezione(CollezionePredefinita);
    });
    connect(Pulsante("tbutVisNota"), &QToolButton::clicked, this, [this] {
        if (!CollezionePredefinita.isEmpty())
            ApriFinestraCollezione(CollezionePredefinita);
    });
    // A second collection gives the buttons their drop-downs, the last one gone takes them away.
    connect(contesto_.get(), &ContestoApplicazione::CollezioniCambiate, this, [this] { MenuPulsantiNota(*this); });
    CollegaCollezioni(*contesto_);
    contesto_->Comandi().Collega(comandi::ViewBookmarks1, [this] {
        if (TfSegnalibri* segnalibri = ApriSegnalibri(*contesto_))
            connect(segnalibri, &TfSegnalibri::SegnalibriSalvati, this, &TfPrincipale::CreaMenuSegnalibri,
                    Qt::UniqueConnection);
    });
    CollegaImmagine(*contesto_, DirProgramma);
    new TTrascinamento(*this, *contesto_);
    // The navigation bar's bookmark button opens the manager too; both drop the bookmarks. Each has
    // a menu of its own, as a bookmark does not do the same from the two.
    Pulsante("tbutNavSL")->setEnabled(true);
    connect(Pulsante("tbutNavSL"), &QToolButton::clicked, this,
            [this] { contesto_->Comandi().Esegui(comandi::ViewBookmarks1); });
    const struct {
        const char* pulsante;
        const char* menu;
    } discese[] = {{"tbutSegnalibri", menu::pmSegnalibri}, {"tbutNavSL", menu::pmNavSL}};
    for (const auto& d : discese) {
        Pulsante(d.pulsante)->setMenu(Menu(d.menu));
        Pulsante(d.pulsante)->setPopupMode(QToolButton::MenuButtonPopup);
    }
}

void TfPrincipale::CreaMenuSegnalibri()
{
    auto leggi = [this] {
        return SegnalibriDelMenu(TfSegnalibri::FileUtente(*contesto_), TfSegnalibri::FilePredefiniti(*contesto_));
    };
    // From the main toolbar a bookmark opens a window of its own; from the navigation bar it moves
    // the active browse window, as a typed reference does.
    ::CreaMenuSegnalibri(*Menu(menu::pmSegnalibri), leggi,
                         [this](const QString& brano) { VaiABrano(*contesto_, brano); });
    ::CreaMenuSegnalibri(*Menu(menu::pmNavSL), leggi, [this](const QString& brano) {
        if (navigazione_)
            navigazione_->VaiARiferimento(brano);
    });
}

// The collection's items go where the menus, kept in order, want them, as in the program's list of
// collections (the separator and the item for all collections stay last).
void TfPrincipale::VociCollezione(const QString& nome)
{
    QString didascalia = nome;
    didascalia.replace("&", "&&");
    auto inserisci = [&](QMenu* menu) {
        const QList<QAction*> voci = menu->actions();
        QStringList nomi;
        for (qsizetype i = 0; i < voci.size() && !voci[i]->isSeparator(); ++i)
            nomi.append(voci[i]->text().replace("&&", "&"));
        const qsizetype posizione = PosizioneCollezione(nomi, nome);
        auto* voce = new QAction(didascalia, menu);
        menu->insertAction(posizione < voci.size() ? voci[posizione] : nullptr, voce);
        return voce;
    };
    QAction* visuale = inserisci(Menu(menu::VisualNotaItem));
    visuale->setData(nome);
    connect(visuale, &QAction::triggered, this, [this, nome] { ApriFinestraCollezione(nome); });
    // Choosing a collection's picker makes it the default collection.
    for (const char* menu : {menu::pmNota1, menu::Nota1}) {
        QAction* voce = inserisci(Menu(menu));
        voce->setData(nome);
        connect(voce, &QAction::triggered, this, [this, nome] {
            ApriCollezione(nome);
            contesto_->ImpostaCollezionePredefinita(nome);
        });
    }
    Menu(menu::Nota1)->setEnabled(true);
    if (EOnline(nome))
        return;
    // The status bar's menu shares its handler with the translations: -1 tells a collection from
    // a translation's index.
    QAction* stato = inserisci(Menu(menu::pmNotaStato));
    stato->setData(-1);
    stato->setEnabled(false);
}

void TfPrincipale::ApriCollezione(const QString& nome)
{
    ApriScegliereNota(*contesto_, nome);
}

void TfPrincipale::TogliVociCollezione(const QString& nome)
{
    for (const char* menu : {menu::VisualNotaItem, menu::pmNota1, menu::Nota1, menu::pmNotaStato})
        for (QAction* voce : Menu(menu)->actions())
            if (voce->text().replace("&&", "&") == nome && !voce->isSeparator())
                delete voce;
    if (Menu(menu::Nota1)->actions().isEmpty()) {
        Menu(menu::Nota1)->setEnabled(false);
        Menu(menu::VisualNotaItem)->setEnabled(false);
        Pulsante("tbutNota")->setEnabled(false);
    }
    // The hypertext notes go to a collection that is there: the first one left of ours, as the
    // next start would choose, or none.
    if (CollezioneIpertesto != nome)
        return;
    CollezioneIpertesto.clear();
    for (const QString& rimasta : contesto_->Collezioni())
        if (!EOnline(rimasta)) {
            CollezioneIpertesto = rimasta;
            break;
        }
    PannelloStato(3)->setText(CollezioneIpertesto);
}

void TfPrincipale::ImpostaCollezioni()
{
    DirSalvare = ConBarra(ambiente_.dirDocumenti.isEmpty() ? DirProgramma : ambiente_.dirDocumenti);
    if (!CartellaEsiste(DirSalvare))
        DirSalvare.clear();

    RiprendiInterrotte(*contesto_, {ambiente_.dirUtente, DirProgramma});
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
    contesto_->ImpostaCartelle(DirProgramma, ConBarra(ambiente_.dirUtente));

    CollezioneIpertesto = Leggi(registro_, impostazioni::CollezioneIpertesto);
    const bool ipertesto = NomeSicuro(CollezioneIpertesto) &&
        std::any_of(cartelle.begin(), cartelle.end(),
                    [this](const QString& cartella) { return CollezioneEsiste(cartella, CollezioneIpertesto); });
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
    contesto_->ImpostaCollezionePredefinita(CollezionePredefinita);
    CreaMenuSegnalibri();
    if (trovate.size() > 1) {
        QMenu* menu = Menu(menu::VisualNotaItem);
        menu->addSeparator();
        QAction* tutte = menu->addAction(TestoInterfaccia(318));
        ImpostaSuggerimento(tutte, TestoInterfaccia(319));
        tutte->setObjectName("VisualNotaTutte");
        connect(tutte, &QAction::triggered, this, [this] { ApriFinestraCollezione(TestoInterfaccia(318)); });
    }
}

void TfPrincipale::ApriFinestraCollezione(const QString& nome)
{
    ApriVisColl(*contesto_, nome);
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
    MenuPulsantiNota(*this);
    if (CollezionePredefinita.isEmpty()) {
        Pulsante("tbutNota")->setEnabled(false);
        Pulsante("tbutVisNota")->setEnabled(false);
        return;
    }
    contesto_->RendiCorrente(contesto_->TraduzioneCorrente(), CollezionePredefinita);
}
