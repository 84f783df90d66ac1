// The text engine and the translations at start, and what goes back to the settings at exit.
#include "app/menu.h"
#include "app/nomeonline.h"
#include "shell/principale.h"

#include "app/comandi.h"
#include "app/impostazioni.h"
#include "app/percorsotesto.h"
#include "app/suggerimento.h"
#include "app/testomotore.h"
#include "app/traduzionenonaperta.h"
#include "engine/nomilibri.h"
#include "importexport/esportazione.h"
#include "notes/nota.h"
#include "platform/ui/formattext.h"
#include "platform/ui/testointerfaccia.h"
#include "shell/argomenticollezioni.h"
#include "shell/navigazione.h"
#include "shell/traduzionecorrente.h"

#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QSet>
#include <QToolButton>

namespace {

// The flags live in a group of their own, so that no translation name can meet another value of
// the folders' section. Four bits.
const QString sezioneFlag = "Directory\\Traduzioni";
// The range given when a translation's stored flags are read: the four flag bits, 0 to 15.
constexpr platform::Settings::Range kFlag{0, 15};

// A name from data as a menu caption: "&" is no accelerator there.
QString Didascalia(const QString& nome)
{
    // A copy, since replace works in place: "A&B" becomes "A&&B" and is shown as "A&B".
    QString testo = nome;
    return testo.replace("&", "&&");
}

}  // namespace

// Builds the note object with its folders in search order and the text engine over the
// installation and translation folders, hands both to the context and records the translation
// names; with none found it reports the folders searched and returns false.
bool TfPrincipale::CreaMotore()
{
    // A collection opened from the file manager is the file the user chose: its folder comes
    // before the program's own folders.
    auto nota = std::make_unique<TNota>(std::filesystem::path());
    // Folders of collections named in the arguments, in their order.
    for (const CollezioneArgomento& argomento : CollezioniDegliArgomenti(ambiente_.argomenti))
        nota->AggiungiDirectory(PercorsoDaTesto(argomento.cartella));
    nota->AggiungiDirectory(PercorsoDaTesto(ambiente_.dirUtente));
    nota->AggiungiDirectory(PercorsoDaTesto(DirProgramma));
    nota->AggiungiDirectory(PercorsoDaTesto(DirCD));
    // TTesto is built from these members before origine is moved into the context, which leaves
    // origine's members moved-from.
    ContestoApplicazione::CartelleMotore origine{
        PercorsoDaTesto(DirProgramma),
        {PercorsoDaTesto(ambiente_.dirUtente), PercorsoDaTesto(DirProgramma), PercorsoDaTesto(DirCD)},
        &elencoFont_};
    auto testo =
        std::make_unique<TTesto>(origine.installazione, origine.traduzioni, nota.get(), LinguaDiLibri, origine.font);
    contesto_->ImpostaOrigineMotore(std::move(origine));
    QStringList traduzioni;
    // Engine versions are numbered from 1, so list index i holds version i+1.
    for (int n = 1; n <= testo->nVersioni(); ++n)
        traduzioni.append(DaMotore(testo->VersioneNome(n)));
    // The raw pointer given to TTesto stays valid: moving the unique_ptr moves ownership, not the
    // note object.
    contesto_->ImpostaMotore(std::move(nota), std::move(testo));
    contesto_->ImpostaTraduzioni(traduzioni);
    if (!traduzioni.isEmpty())
        return true;
    // Where translations were looked for: the user's own folder before the program's.
    QStringList cartelle;
    // Empty and repeated folders are dropped: with DirCD empty and dirUtente equal to
    // DirProgramma, the message names a single folder.
    for (const QString& cartella : {ambiente_.dirUtente, DirProgramma, DirCD})
        if (!cartella.isEmpty() && !cartelle.contains(cartella))
            cartelle.append(cartella);
    AvvioFallito(platform::formatText(TestoInterfaccia(1910), cartelle.join(QStringLiteral(", "))),
                 TestoInterfaccia(15));
    return false;
}

void TfPrincipale::LeggiFlagTraduzioni()
{
    // Each translation's flags are the bits its name gives, ORed with those stored under its name;
    // a missing key reads 0 and adds nothing.
    const QStringList& traduzioni = contesto_->Traduzioni();
    std::vector<int>& flag = contesto_->FlagTraduzioni();
    for (qsizetype i = 0; i < traduzioni.size(); ++i)
        flag[static_cast<size_t>(i)] =
            FlagDelNome(AlMotore(traduzioni[i])) | registro_.readInteger(sezioneFlag, traduzioni[i], 0, kFlag);
}

void TfPrincipale::ApplicaNomiLibri()
{
    TTesto& testo = MotoreModificabile();
    // For books 1 to nLibri the engine's current names are the defaults, so a book with no stored
    // title, abbreviation or recognised abbreviations keeps the engine's own.
    for (int n = 1; n <= TNomiLibri::nLibri; ++n) {
        const QString libro = QString::number(n);
        testo.SetLibro(n, AlMotore(registro_.readString(impostazioni::TitoliLibri, libro, DaMotore(testo.Libro(n)))));
        testo.SetAbbreviazione(
            n,
            AlMotore(registro_.readString(impostazioni::AbbreviazioniLibri, libro, DaMotore(testo.Abbreviazione(n)))));
        testo.SetAbbreviazioniRiconosciute(
            n,
            AlMotore(registro_.readString(impostazioni::AbbreviazioniRiconosciute, libro,
                                          DaMotore(testo.AbbreviazioniRiconosciute(n)))));
    }
}

void TfPrincipale::ApplicaFormato()
{
    TFormato& f = MotoreModificabile().Formato;
    // Integer settings are narrowed to one byte: a stored 300 reaches the format as 44.
    auto intero = [this](const Impostazione<int>& impostazione) {
        return static_cast<std::uint8_t>(Leggi(registro_, impostazione));
    };
    auto flag = [this](const Impostazione<bool>& impostazione) {
        return static_cast<std::uint8_t>(Leggi(registro_, impostazione) ? 1 : 0);
    };
    f.SetRifFormato(intero(impostazioni::RiferimentiFormato));
    f.SetRifPosto(intero(impostazioni::RiferimentiPosto));
    f.SetTesto(intero(impostazioni::TestoFormato));
    f.SetNomeAzione(flag(impostazioni::Titolo));
    f.SetNote(intero(impostazioni::NoteFormato));
    f.SetRifApice(flag(impostazioni::RifApice));
    f.SetContesto(flag(impostazioni::Contesto));
    f.SetRifTipo(intero(impostazioni::RiferimentiTipo));
    f.SetTitoliSezioni(flag(impostazioni::TestoTit));
    f.SetACapoFineRiga(flag(impostazioni::FineRiga));
    f.SetEbraicoVocali(flag(impostazioni::EbraicoVocali));
    // Nine stored booleans, suffixes 0 to 8: i / 3 picks the style, i % 3 picks bold, italic or
    // underline. For example i = 4 is ParoleSpeciali italic, true by default; the other defaults
    // set are ParoleRicercate underline (2) and Riferimenti bold (6).
    TStile* stili[] = {&f.ParoleRicercate, &f.ParoleSpeciali, &f.Riferimenti};
    const bool predefiniti[] = {false, false, true, false, true, false, true, false, false};
    for (int i = 0; i < 9; ++i) {
        const bool valore = registro_.readBool(impostazioni::StiliParole.sezione,
                                               impostazioni::StiliParole.nome + QString::number(i), predefiniti[i]);
        TStile& stile = *stili[i / 3];
        (i % 3 == 0 ? stile.Grassetto : i % 3 == 1 ? stile.Corsivo : stile.Sottolineato) = valore;
    }
    f.SetFontNome(AlMotore(Leggi(registro_, impostazioni::FontPredefNome)));
    f.SetFontDimensione(Leggi(registro_, impostazioni::FontPredefAlt));
}

namespace {

// A translation's item keeps the number of its hint, so that a new interface language rewrites it.
const char* const NumeroSuggerimento = "numeroSuggerimento";

void ImpostaSuggerimentoTraduzione(QAction* voce, int numero)
{
    // The number is kept on the item so that RiscriviSuggerimentiTraduzioni can look the hint up
    // again in a new language.
    voce->setProperty(NumeroSuggerimento, numero);
    ImpostaSuggerimento(voce, TestoInterfaccia(numero));
}

}  // namespace

void TfPrincipale::RiscriviSuggerimentiTraduzioni()
{
    // Items without the property read 0 and keep their hint; the others take text number n in the
    // current language.
    for (const char* nome : {menu::pmTrad1, menu::Quorel1, menu::FileEsportaQuorelTesto, menu::FileEsportaQuorelOSIS})
        for (QAction* voce : Menu(nome)->actions())
            if (const int numero = voce->property(NumeroSuggerimento).toInt(); numero > 0)
                ImpostaSuggerimento(voce, TestoInterfaccia(numero));
    // The one translation's own command takes the hint of the list it stands for.
    if (QAction* singola = Voce(menu::Quorel1); singola != Menu(menu::Quorel1)->menuAction())
        ImpostaSuggerimento(singola, Suggerimento(Menu(menu::Quorel1)->menuAction()));
}

// Lists each translation in the status-bar choice, the two export submenus and the open lists; the
// status item carries the translation's index, the export items carry 1 or 2 whatever the
// translation, and the open list carries the index in pmTrad1 and 0 in Quorel1.
void TfPrincipale::CreaVociTraduzioni()
{
    // Opening a translation and the status bar's choice belong to windows not built yet: their
    // items are listed, disabled.
    auto voce = [](QMenu* menu, const QString& nome, int tag, int suggerimento) {
        QAction* azione = menu->addAction(Didascalia(nome));
        azione->setData(tag);
        azione->setEnabled(false);
        if (suggerimento > 0)
            ImpostaSuggerimentoTraduzione(azione, suggerimento);
    };
    const QStringList& traduzioni = contesto_->Traduzioni();
    const std::vector<int>& flag = contesto_->FlagTraduzioni();
    // One translation: the button loses its popup and the submenu is replaced by a command; the
    // object name moves to the command, so Voce(Quorel1) finds it from now on, and the hidden
    // submenu's action is renamed.
    if (traduzioni.size() == 1) {
        QToolButton* pulsante = Pulsante("tbutQuorel");
        pulsante->setMenu(nullptr);
        pulsante->setFixedWidth(23);
        QAction* sottomenu = Menu(menu::Quorel1)->menuAction();
        auto* singola = new QAction(sottomenu->text() + "...", this);
        singola->setObjectName(menu::Quorel1);
        singola->setEnabled(false);
        ImpostaSuggerimento(singola, Suggerimento(sottomenu));
        sottomenu->setObjectName("Quorel1Menu");
        sottomenu->setVisible(false);
        Menu(menu::Visualizza1)->insertAction(sottomenu, singola);
        voci_.insert(menu::Quorel1, singola);
    } else {
        QToolButton* pulsante = Pulsante("tbutQuorel");
        pulsante->setMenu(Menu(menu::pmTrad1));
        pulsante->setPopupMode(QToolButton::InstantPopup);
    }
    for (int i = 0; i < traduzioni.size(); ++i) {
        const QString& nome = traduzioni[i];
        // A translation with either interlinear flag is not offered in the status bar or for
        // export, yet can still be listed for opening.
        if (!(flag[static_cast<size_t>(i)] & (FlagInterlineareA | FlagInterlineareDa))) {
            voce(Menu(menu::pmTradStato), nome, i, 0);
            voce(Menu(menu::FileEsportaQuorelTesto), nome, 1, 159);
            voce(Menu(menu::FileEsportaQuorelOSIS), nome, 2, 161);
        }
        // Online translations are not offered in the open lists.
        if (!EOnline(nome)) {
            voce(Menu(menu::pmTrad1), nome, i, 312);
            voce(Menu(menu::Quorel1), nome, 0, 312);
        }
    }
    Voce(menu::FileEsportaQuorel1)->setText(Voce(comandi::FileExportBible1)->text());
    // A translation imported or found online while the program runs is listed at once.
    connect(contesto_.get(), &ContestoApplicazione::TraduzioniCambiate, this, &TfPrincipale::ElencaTraduzioniNuove);
    CollegaEsportazione(*contesto_, *Menu(menu::FileEsportaQuorelTesto), *Menu(menu::FileEsportaQuorelOSIS),
                        ambiente_.dirUtente);
}

void TfPrincipale::ElencaTraduzioniNuove()
{
    // The indices already listed, read from the items' data; this holds for pmTradStato and
    // pmTrad1, where data is the translation's index.
    auto elencate = [this](const char* menu) {
        QSet<int> indici;
        for (const QAction* voce : Menu(menu)->actions())
            indici.insert(voce->data().toInt());
        return indici;
    };
    const QSet<int> stato = elencate(menu::pmTradStato);
    const QSet<int> aperte = elencate(menu::pmTrad1);
    const QStringList& traduzioni = contesto_->Traduzioni();
    const std::vector<int>& flag = contesto_->FlagTraduzioni();
    for (int i = 0; i < traduzioni.size(); ++i) {
        const QString& nome = traduzioni[i];
        // Checking pmTrad1 alone also covers Quorel1, since both always get the new item together.
        if (!(flag[static_cast<size_t>(i)] & (FlagInterlineareA | FlagInterlineareDa)) && !stato.contains(i))
            Menu(menu::pmTradStato)->addAction(Didascalia(nome))->setData(i);
        if (EOnline(nome) || aperte.contains(i))
            continue;
        QAction* sottomenu = Menu(menu::Quorel1)->menuAction();
        // The first new openable translation ends single mode: the command is hidden, the submenu
        // takes its name back so Voce finds it, and the width fixed at 23 is lifted by resetting
        // minimum and maximum; later iterations see the list and skip this.
        if (Voce(menu::Quorel1) != sottomenu) {
            // The one translation's own command gives way to the list of translations.
            Voce(menu::Quorel1)->setVisible(false);
            sottomenu->setObjectName(menu::Quorel1);
            sottomenu->setVisible(true);
            voci_.insert(menu::Quorel1, sottomenu);
            QToolButton* pulsante = Pulsante("tbutQuorel");
            pulsante->setMinimumWidth(0);
            pulsante->setMaximumWidth(QWIDGETSIZE_MAX);
            pulsante->setMenu(Menu(menu::pmTrad1));
            pulsante->setPopupMode(QToolButton::InstantPopup);
        }
        for (QMenu* menu : {Menu(menu::pmTrad1), Menu(menu::Quorel1)}) {
            QAction* voce = menu->addAction(Didascalia(nome));
            voce->setData(menu == Menu(menu::pmTrad1) ? i : 0);
            ImpostaSuggerimentoTraduzione(voce, 312);
            // Captures the index by value; with no navigation window yet a click does nothing.
            connect(voce, &QAction::triggered, this, [this, i] {
                if (navigazione_)
                    navigazione_->ApriTraduzione(i);
            });
        }
    }
}

bool TfPrincipale::ScegliCorrente()
{
    std::vector<std::string> nomi;
    for (const QString& nome : contesto_->Traduzioni())
        nomi.push_back(AlMotore(nome));
    // Each translation that does not open says where it lies and why, once.
    QMap<int, QString> motivi;
    // The callback tries translation i; a failure keeps its reason under its index, so a
    // translation tried twice is reported once and the reasons come out in index order.
    const int corrente = ScegliTraduzioneCorrente(nomi, contesto_->FlagTraduzioni(), [this, &motivi](int i) {
        if (contesto_->RendiCorrente(i))
            return true;
        motivi.insert(i, TraduzioneNonAperta(*contesto_, i));
        return false;
    });
    if (corrente >= 0) {
        // A chosen index of 0 or more names the translation shown in status panel 2.
        PannelloStato(2)->setText(contesto_->Traduzioni()[corrente]);
        return true;
    }
    // With no translation opened, the reasons are listed one per line in message 1940.
    AvvioFallito(platform::formatText(TestoInterfaccia(1940), motivi.values().join(u'\n')), TestoInterfaccia(15));
    return false;
}

// Writes back the same keys that ApplicaFormato, LeggiFlagTraduzioni and ApplicaNomiLibri read, so
// the next start resumes this state; numeric fields stored as booleans are written as non-zero.
void TfPrincipale::ScriviTraduzioni()
{
    const TTesto& testo = contesto_->Testo();
    const TFormato& f = testo.Formato;
    Scrivi(registro_, impostazioni::RifApice, f.RifApice() != 0);
    Scrivi(registro_, impostazioni::Contesto, f.Contesto() != 0);
    Scrivi(registro_, impostazioni::RiferimentiTipo, f.RifTipo());
    Scrivi(registro_, impostazioni::RiferimentiFormato, f.RifFormato());
    Scrivi(registro_, impostazioni::RiferimentiPosto, f.RifPosto());
    Scrivi(registro_, impostazioni::TestoFormato, f.Testo());
    Scrivi(registro_, impostazioni::NoteFormato, f.Note());
    Scrivi(registro_, impostazioni::Titolo, f.NomeAzione() != 0);
    Scrivi(registro_, impostazioni::TestoTit, f.TitoliSezioni() != 0);
    Scrivi(registro_, impostazioni::FineRiga, f.ACapoFineRiga() != 0);
    Scrivi(registro_, impostazioni::EbraicoVocali, f.EbraicoVocali() != 0);
    const TStile* stili[] = {&f.ParoleRicercate, &f.ParoleSpeciali, &f.Riferimenti};
    for (int i = 0; i < 9; ++i) {
        const TStile& stile = *stili[i / 3];
        registro_.writeBool(impostazioni::StiliParole.sezione, impostazioni::StiliParole.nome + QString::number(i),
                            i % 3 == 0       ? stile.Grassetto
                                : i % 3 == 1 ? stile.Corsivo
                                             : stile.Sottolineato);
    }
    // An empty font name or a size of 0 is not written, and the stored value stays.
    if (!f.GetFontNome().empty())
        Scrivi(registro_, impostazioni::FontPredefNome, DaMotore(f.GetFontNome()));
    if (f.FontDimensione() > 0)
        Scrivi(registro_, impostazioni::FontPredefAlt, f.FontDimensione());

    const QStringList& traduzioni = contesto_->Traduzioni();
    // The full flags are written, also the bits the name gives; since reading ORs them with the
    // name's bits again, writing them changes nothing on the next start.
    for (qsizetype i = 0; i < traduzioni.size(); ++i)
        registro_.writeInteger(sezioneFlag, traduzioni[i], contesto_->FlagTraduzioni()[static_cast<size_t>(i)]);

    Scrivi(registro_, impostazioni::LinguaDiLibri, LinguaDiLibri);
    // Names of every book are written, also those the user never changed.
    for (int n = 1; n <= TNomiLibri::nLibri; ++n) {
        const QString libro = QString::number(n);
        registro_.writeString(impostazioni::TitoliLibri, libro, DaMotore(testo.Libro(n)));
        registro_.writeString(impostazioni::AbbreviazioniLibri, libro, DaMotore(testo.Abbreviazione(n)));
        registro_.writeString(impostazioni::AbbreviazioniRiconosciute, libro,
                              DaMotore(testo.AbbreviazioniRiconosciute(n)));
    }
}
