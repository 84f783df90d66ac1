/*
 * Runs the export of one translation and tells the user how it went. Esporta checks the index and
 * opens an engine session for that translation. It then runs EsportaVersione, with a progress
 * callback when the context has a progress window, and maps the result code to a warning or an
 * information message. After a finished or cancelled export it saves the folder, and for OSIS the
 * file, as the next import's input. CollegaEsportazione connects each item of the two submenus to
 * Esporta through the item's caption, including items it adds later for translations imported
 * after it ran.
 */
#include "importexport/esportazione.h"

#include "app/contesto.h"
#include "app/impostazioni.h"
#include "app/percorsotesto.h"
#include "app/progresso.h"
#include "app/testomotore.h"
#include "app/traduzionenonaperta.h"
#include "engine/esportaversione.h"
#include "engine/testo.h"
#include "platform/ui/formattext.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/settings.h"
#include "platform/ui/testointerfaccia.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QMenu>

#include <optional>

namespace {

// The message text is interface text `testo` with `argomento` formatted into it, and the caption
// is interface text `didascalia`.
void Avvisa(int testo, const QString& argomento, platform::MessageIcon icona, int didascalia)
{
    platform::Message messaggio;
    messaggio.text = platform::formatText(TestoInterfaccia(testo), argomento);
    messaggio.caption = TestoInterfaccia(didascalia);
    messaggio.icon = icona;
    platform::showMessage(messaggio);
}

// The verses a message names: the first few and how many more, so that the message fits on the
// screen whatever the translation holds.
QString VersettiNominati(const std::vector<std::string>& versetti)
{
    // Example: 23 verses give the first 20 names joined with ", ", then " (+3)".
    constexpr std::size_t kMostrati = 20;
    QStringList elenco;
    for (std::size_t i = 0; i < std::min(versetti.size(), kMostrati); ++i)
        elenco.append(DaMotore(versetti[i]));
    QString testo = elenco.join(", ");
    if (versetti.size() > kMostrati)
        testo += QString(" (+%1)").arg(versetti.size() - kMostrati);
    return testo;
}

// A cancelled export says so, and what it kept: the chapters up to the one it stopped after, or the
// whole text without the word-to-root list.
void AvvisaAnnullata(const EsitoEsportazione& esito, bool osis, const QString& dove)
{
    platform::Message messaggio;
    // With an empty finoA, text 1944 names only the place. Otherwise the chapter is formatted into
    // text 1942 (OSIS) or 1943 (plain text) first, and the place is formatted into that result.
    if (esito.finoA.empty())
        messaggio.text = platform::formatText(TestoInterfaccia(1944), dove);
    else
        messaggio.text = platform::formatText(
            platform::formatText(TestoInterfaccia(osis ? 1942 : 1943), DaMotore(esito.finoA)), dove);
    messaggio.caption = TestoInterfaccia(30);
    messaggio.icon = platform::MessageIcon::Information;
    platform::showMessage(messaggio);
}

}  // namespace

EsitoEsportazione Esporta(ContestoApplicazione& contesto, int traduzione, FormaEsportazione forma, const QString& base)
{
    EsitoEsportazione esito;
    // An index outside the context's list ends with VersioneNonTrovata and shows no message.
    if (traduzione < 0 || traduzione >= contesto.Traduzioni().size()) {
        esito.stato = CodiceEsportazione::VersioneNonTrovata;
        return esito;
    }
    const std::string nome = AlMotore(contesto.Traduzioni()[traduzione]);
    const std::filesystem::path cartella(base.toStdString());
    TfProgresso* progresso = contesto.Progresso();
    FunzioneProgresso passo;
    std::optional<ProgressoInCorso> inCorso;
    // Without a progress window, passo stays empty and the export runs with no callback. With one,
    // the callback lets the interface handle events at each step and returns 1 while the window's
    // Tag is 0, otherwise 0.
    if (progresso != nullptr) {
        inCorso.emplace(*progresso);
        progresso->SetMassimo(100);
        passo = [progresso](int percentuale) {
            progresso->SetPercentuale(percentuale);
            QApplication::processEvents();
            return progresso->Tag == 0 ? 1 : 0;
        };
    }
    {
        // The user's current translation stays current: the status bar and the info bar name it.
        SessioneMotore sessione = contesto.Sessione(traduzione);
        // A session that did not open gets the "not open" notice and the same code as a bad index.
        if (!sessione.Aperta()) {
            AvvisaTraduzioneNonAperta(contesto, traduzione);
            esito.stato = CodiceEsportazione::VersioneNonTrovata;
            return esito;
        }
        esito = EsportaVersione(sessione.Testo(), nome, forma, cartella, QDate::currentDate().year(), passo);
    }
    // The progress window is released before any message below is shown.
    inCorso.reset();

    // Both failures warn and return before settings are touched. A VersioneNonTrovata coming from
    // the export itself returns with no message.
    switch (esito.stato.codice) {
    case CodiceEsportazione::CartellaNonCreata:
        Avvisa(1935, TestoDaPercorso(esito.cartella), platform::MessageIcon::Warning, 15);
        return esito;
    case CodiceEsportazione::FileNonScritto:
        // For OSIS the message names the file that failed; for plain text it names the folder,
        // with a different interface text.
        Avvisa(forma == FormaEsportazione::Osis ? 1935 : 1936,
               TestoDaPercorso(forma == FormaEsportazione::Osis ? esito.file : esito.cartella),
               platform::MessageIcon::Warning, 15);
        return esito;
    case CodiceEsportazione::VersioneNonTrovata:
        return esito;
    case CodiceEsportazione::Fatta:
    case CodiceEsportazione::Annullata:
        break;
    }
    platform::Settings& registro = contesto.Impostazioni();
    // Finished and cancelled exports alike record where they wrote, which is what the next import
    // offers.
    Scrivi(registro, impostazioni::ImportaDirectoryIn, TestoDaPercorso(esito.cartella));
    const bool osis = forma == FormaEsportazione::Osis;
    const QString dove = TestoDaPercorso(osis ? esito.file : esito.cartella);
    if (osis)
        Scrivi(registro, impostazioni::ImportaFileOSIS, dove);
    if (esito.stato.codice == CodiceEsportazione::Fatta)
        Avvisa(osis ? 1938 : 1939, dove, platform::MessageIcon::Information, 30);
    else
        AvvisaAnnullata(esito, osis, dove);
    // Verses that cannot be read back are reported only for plain-text exports.
    if (!osis && !esito.nonRileggibili.empty())
        Avvisa(1941, VersettiNominati(esito.nonRileggibili), platform::MessageIcon::Warning, 15);
    return esito;
}

namespace {

// Captions double "&" so that it is no accelerator.
QString NomeVoce(const QAction& azione)
{
    return azione.text().replace("&&", "&");
}

void CollegaVoce(ContestoApplicazione& contesto, QAction* azione, FormaEsportazione forma, const QString& base)
{
    azione->setEnabled(true);
    // The translation is looked up by name when the item is triggered, not when it is connected. A
    // name no longer in the list does nothing.
    QObject::connect(azione, &QAction::triggered, &contesto, [&contesto, azione, forma, base] {
        const int traduzione = contesto.Traduzioni().indexOf(NomeVoce(*azione));
        if (traduzione >= 0)
            Esporta(contesto, traduzione, forma, base);
    });
}

}  // namespace

void CollegaEsportazione(ContestoApplicazione& contesto, QMenu& testo, QMenu& osis, const QString& base)
{
    // Pairs each of the two submenus with its export form.
    const struct {
        QMenu* menu;
        FormaEsportazione forma;
    } menu[] = {{&testo, FormaEsportazione::Testo}, {&osis, FormaEsportazione::Osis}};
    for (const auto& m : menu) {
        for (QAction* azione : m.menu->actions())
            CollegaVoce(contesto, azione, m.forma, base);
        // A translation imported while the program runs (listed after the ones known now) gets its
        // item at once; the ones known now were listed, or left out, by the caller.
        QObject::connect(&contesto, &ContestoApplicazione::TraduzioniCambiate, m.menu,
                         [&contesto, menu = m.menu, forma = m.forma, base, noti = contesto.Traduzioni().size()] {
                             // noti is fixed when this runs, so only names from that index on are
                             // candidates. Example: with 3 known and 5 now listed, indexes 3 and 4
                             // are checked.
                             QStringList elencate;
                             for (const QAction* azione : menu->actions())
                                 elencate << NomeVoce(*azione);
                             const QStringList& nomi = contesto.Traduzioni();
                             for (qsizetype i = noti; i < nomi.size(); ++i) {
                                 // A name already captioned in the menu is skipped, so repeated
                                 // TraduzioniCambiate signals add no duplicate item. The new
                                 // caption doubles "&", which NomeVoce undoes on lookup.
                                 if (!elencate.contains(nomi[i]))
                                     CollegaVoce(contesto, menu->addAction(QString(nomi[i]).replace("&", "&&")), forma,
                                                 base);
                             }
                         });
    }
}
