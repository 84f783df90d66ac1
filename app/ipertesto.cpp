/*
 * Reads and follows the links in a rich-text view. LeggiIpertesto finds the link under a cursor
 * with TrovaCollegamento and turns it into an Ipertesto according to its colour: green gives a
 * verse, passages or a search in the current translation; blue gives a note of a collection; red
 * gives a web address or a local file. Text that is not a link is tried as a word of the hypertext
 * collection. GestisciIpertesto with modo 0 returns just the link's description. With any other
 * modo it hands the link to Segui, which either reports its error through Avviso or opens the
 * target through the window services, the desktop or a sound.
 */
#include "app/ipertesto.h"

#include "app/avviso.h"
#include "app/contesto.h"
#include "app/testomotore.h"
#include "engine/testo.h"
#include "notes/nota.h"
#include "platform/ui/cercafile.h"
#include "platform/ui/formattext.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/richtextview.h"
#include "platform/ui/testointerfaccia.h"
#include "platform/ui/testoricco.h"
#include "platform/ui/trovacollegamento.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QSoundEffect>
#include <QTextCursor>
#include <QUrl>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// A link's kind as its menu item names it, without the accelerator marks.
QString Etichetta(int numero)
{
    // Menu captions mark their access key with &, which is removed here.
    return TestoInterfaccia(numero).remove('&');
}

bool HaCifre(const QString& testo)
{
    // Only the digits 1 to 9 count: a text whose only digit is 0 counts as having none, and Verde
    // turns it into a search.
    return std::any_of(testo.begin(), testo.end(), [](QChar c) { return c >= u'1' && c <= u'9'; });
}

// The whole Bible of the translation, as a reference in form 2: from Genesis, or from Matthew
// without an Old Testament, to Revelation, or to Malachi without a New Testament.
std::string Ambito(TTesto& testo)
{
    const auto conosce = [&testo](int libro) {
        // A book counts as present when its first recognised abbreviation followed by 1:1 converts
        // to a non-empty passage list.
        return !testo.ConverteRiferimento(testo.PrimaAbbreviazioneRiconosciuta(libro) + "1:1").empty();
    };
    // A missing book 1 moves the start to book 40, and a missing book 40 moves the end to book 39.
    const int primo = conosce(1) ? 1 : 40;
    const int ultimo = conosce(40) ? 66 : 39;
    return testo.FormattaRiferimento(testo.ConverteRiferimento(testo.PrimaAbbreviazioneRiconosciuta(primo) + "1:1-" +
                                                               testo.PrimaAbbreviazioneRiconosciuta(ultimo) +
                                                               "200:200"),
                                     2);
}

Ipertesto Verde(ContestoApplicazione& contesto, const QString& testoLink)
{
    Ipertesto risultato;
    risultato.testo = testoLink;
    // The session is held on the current translation while its text converts and formats the link.
    SessioneMotore sessione = contesto.Sessione(contesto.TraduzioneCorrente());
    TTesto& testo = sessione.Testo();
    const ElencoBrani brani = testo.ConverteRiferimento(AlMotore(testoLink));
    risultato.fonte = DaMotore(testo.VersioneAbbreviazione());
    // A link that does not convert, or has no digit from 1 to 9, becomes a search for its text
    // over the whole Bible of the translation.
    if (brani.empty() || !HaCifre(testoLink)) {
        risultato.tipo = TipoIpertesto::Ricerca;
        risultato.destinazione = testoLink;
        risultato.titolo =
            "\"" + testoLink + "\"" + TestoInterfaccia(3200) + DaMotore(Ambito(testo)) + " (" + risultato.fonte + ")";
        risultato.descrizione = Etichetta(422) + ": " + risultato.titolo;
        return risultato;
    }
    risultato.destinazione = DaMotore(testo.FormattaRiferimento(brani, 1));
    risultato.descrizione = Etichetta(422) + ": " + risultato.destinazione + " (" + risultato.fonte + ")";
    // A list of exactly six characters whose first three equal the last three is taken as a single
    // verse; any other list is shown as passages.
    if (brani.size() == 6 && brani.compare(0, 3, brani, 3, 3) == 0) {
        risultato.tipo = TipoIpertesto::Versetto;
        // Two verses of context above the linked one.
        if (!testo.VersioneOnline()) {
            // Starts two verses earlier but never before the first: verse 5 gives 3, and verse 2
            // gives 1.
            const RifCodificato inizio = testo.TrovaVersetto(std::max(1, testo.Versetto(brani.substr(0, 3)) - 2));
            risultato.libro = testo.LibroDiPosizione(LibroDiRif(inizio));
            risultato.capitolo = CapitoloDiRif(inizio);
            risultato.versetto = VersettoDiRif(inizio);
        }
        return risultato;
    }
    risultato.tipo = TipoIpertesto::Brani;
    // Form 2 is the same form Ambito uses for a search title.
    risultato.titolo = DaMotore(testo.FormattaRiferimento(brani, 2)) + " (" + risultato.fonte + ")";
    return risultato;
}

Ipertesto Blu(ContestoApplicazione& contesto, const QString& testoLink, const OrigineIpertesto& origine)
{
    Ipertesto risultato;
    risultato.tipo = TipoIpertesto::Nota;
    risultato.testo = testoLink;
    // The collection is the origin's own, or the hypertext collection when the origin names none.
    risultato.fonte = origine.collezione.isEmpty() ? contesto.Servizi().NomeCollezioneIpertesto() : origine.collezione;
    // The first backslash splits the collection from the key: "X\Y" gives fonte X and testo Y,
    // while a leading backslash gives an empty fonte and error 2180.
    if (const qsizetype barra = testoLink.indexOf('\\'); barra >= 0) {
        risultato.fonte = testoLink.left(barra);
        risultato.testo = testoLink.mid(barra + 1);
    }
    if (risultato.fonte.isEmpty()) {
        risultato.errore = 2180;
        return risultato;
    }
    risultato.descrizione = Etichetta(424) + ": " + risultato.testo + " (" + risultato.fonte + ")";
    // A reference names the note of its first verse; anything else is the note's own key.
    SessioneMotore sessione = contesto.Sessione();
    // The session is opened without the translation that green links pass to Sessione.
    const std::string chiave = sessione.Testo().ChiaveRiferimento(AlMotore(risultato.testo));
    risultato.destinazione = chiave.empty() ? risultato.testo : DaMotore(chiave);
    return risultato;
}

// The file a red link names: looked for as a picture, then as a sound, then as any file.
QString CercaCollegato(ContestoApplicazione& contesto, const QString& nome, const OrigineIpertesto& origine,
                       TipoIpertesto& tipo)
{
    QString base;
    // A document name with a slash is a path and gives its folder; a bare name is looked up as a
    // note document to find its path; with neither, base stays empty.
    if (origine.documento.contains('/'))
        base = QFileInfo(origine.documento).path();
    else if (!origine.documento.isEmpty())
        if (const std::string percorso = contesto.Nota().GetPercorso(AlMotore(origine.documento)); !percorso.empty())
            base = QFileInfo(QString::fromStdString(percorso)).path();

    static const QStringList immagini = {".bmp", ".jpg", ".gif", ".wmf", ".emf", ".ico"};
    QString file;
    // Stops at the first extension for which CercaFile finds a file.
    for (const QString& estensione : immagini)
        if (file = CercaFile(nome, estensione, base); !file.isEmpty())
            break;
    const QString suffisso = "." + QFileInfo(file).suffix().toLower();
    // The kind is decided by the found file's suffix, not by the extension searched, so a found
    // file with another suffix skips the sound search and ends as a File.
    if (!file.isEmpty() && (immagini.contains(suffisso) || suffisso == ".jpeg")) {
        tipo = TipoIpertesto::Immagine;
        return file;
    }
    if (file.isEmpty())
        file = CercaFile(nome, ".wav", base);
    if (!file.isEmpty() && QFileInfo(file).suffix().toLower() == "wav") {
        tipo = TipoIpertesto::Suono;
        return file;
    }
    // Next comes the name as given, then the name with any extension; an empty result still sets
    // tipo to File, and Rosso reports 2190.
    if (file.isEmpty())
        file = CercaFile(nome, "", base);
    if (file.isEmpty())
        file = CercaFile(nome, ".*", base);
    tipo = TipoIpertesto::File;
    return file;
}

bool Indirizzo(const QString& testo)
{
    return testo.startsWith("http://", Qt::CaseInsensitive) || testo.startsWith("https://", Qt::CaseInsensitive);
}

Ipertesto Rosso(ContestoApplicazione& contesto, const QString& testoLink, const OrigineIpertesto& origine)
{
    Ipertesto risultato;
    risultato.testo = testoLink;
    // http and https addresses, in any letter case, open as web links with no file search.
    if (Indirizzo(testoLink)) {
        risultato.tipo = TipoIpertesto::Web;
        risultato.destinazione = testoLink;
        risultato.descrizione = Etichetta(426) + ": " + testoLink;
        return risultato;
    }
    risultato.destinazione = CercaCollegato(contesto, testoLink, origine, risultato.tipo);
    if (risultato.destinazione.isEmpty())
        risultato.errore = 2190;
    else
        risultato.descrizione = Etichetta(426) + ": " + risultato.destinazione;
    return risultato;
}

// A word that is no link leads to the hypertext note of the word, of its root, or of another word
// of its root; Greek words are looked up in the Greek New Testament.
Ipertesto Parola(ContestoApplicazione& contesto, const platform::RichTextView& controllo, int posizione)
{
    const QString collezione = contesto.Servizi().NomeCollezioneIpertesto();
    // Without a hypertext collection, no word leads anywhere.
    if (collezione.isEmpty())
        return {};
    const std::string parola = VocaroAlCursore(controllo, posizione);
    if (parola.empty())
        return {};
    TNota& note = contesto.Nota();
    const std::string nome = AlMotore(collezione);
    std::string chiave;
    // Tries, in order, the word itself, its root, then each other word of the root, and keeps the
    // first one that has a note.
    if (!note.Nota(nome, parola).empty()) {
        chiave = parola;
    } else {
        SessioneMotore sessione = contesto.Sessione();
        TTesto& testo = sessione.Testo();
        std::optional<SessioneMotore> greco;
        // For a word in the Greek font, when the translation's language is not 101, a second
        // session is opened on the Greek New Testament for the lookups below; it ends with this
        // block.
        if (controllo.formatAt(posizione).fontName == "Greek" && testo.VersioneLingua() != 101)
            greco.emplace(testo, "NT in greco");
        const std::string radice = testo.RadiceDiVocaro(parola);
        if (!radice.empty() && !note.Nota(nome, radice).empty()) {
            chiave = radice;
        } else if (!radice.empty()) {
            const std::string parole = testo.ParoleDiRadice(radice);
            // Splits the space-separated list by hand: "a  b" gives "a", "" and "b", the empty
            // piece is skipped, and the loop stops at the first word that has a note.
            for (size_t inizio = 0; inizio < parole.size() && chiave.empty();) {
                size_t fine = parole.find(' ', inizio);
                if (fine == std::string::npos)
                    fine = parole.size();
                if (const std::string voce = parole.substr(inizio, fine - inizio);
                    !voce.empty() && !note.Nota(nome, voce).empty())
                    chiave = voce;
                inizio = fine + 1;
            }
        }
    }
    if (chiave.empty())
        return {};
    Ipertesto risultato;
    risultato.tipo = TipoIpertesto::NotaIpertesto;
    risultato.testo = DaMotore(parola);
    risultato.destinazione = DaMotore(chiave);
    risultato.fonte = collezione;
    risultato.descrizione = Etichetta(424) + ": " + risultato.destinazione + " (" + collezione + ")";
    return risultato;
}

// Programs, scripts and launchers: the desktop would run them rather than show them.
bool Eseguibile(const QString& file)
{
    const QFileInfo info(file);
    // A regular file with execute permission counts at once; otherwise its MIME type, found by
    // name and content, is checked against these kinds and their subtypes.
    if (info.isFile() && info.isExecutable())
        return true;
    const QMimeType tipo = QMimeDatabase().mimeTypeForFile(info);
    for (const char* eseguibile : {"application/x-executable", "application/x-sharedlib", "application/x-shellscript",
                                   "application/x-desktop", "application/x-ms-dos-executable",
                                   "application/x-msdownload", "application/x-msi", "application/x-java-archive"})
        if (tipo.inherits(eseguibile))
            return true;
    return false;
}

void ApriFile(const QString& file)
{
    // An executable opens only after a Yes; the question's default answer is No.
    if (Eseguibile(file) &&
        platform::showMessage({platform::formatText(TestoInterfaccia(30000), file), TestoInterfaccia(20),
                               platform::MessageIcon::Question, platform::MessageButtons::YesNo,
                               platform::MessageAnswer::No}) != platform::MessageAnswer::Yes)
        return;
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(file)))
        Avviso(platform::formatText(TestoInterfaccia(2195), file));
}

void Suona(const QString& file, const OrigineIpertesto& origine)
{
    // Deleted once playback stops or loading fails, so finished effects do not pile up under their
    // parent.
    auto* suono = new QSoundEffect(origine.suono ? origine.suono : QCoreApplication::instance());
    QObject::connect(suono, &QSoundEffect::playingChanged, suono, [suono] {
        if (!suono->isPlaying())
            suono->deleteLater();
    });
    QObject::connect(suono, &QSoundEffect::statusChanged, suono, [suono] {
        if (suono->status() == QSoundEffect::Error)
            suono->deleteLater();
    });
    suono->setSource(QUrl::fromLocalFile(file));
    suono->play();
}

void Segui(ContestoApplicazione& contesto, const Ipertesto& link, const OrigineIpertesto& origine)
{
    if (link.errore != 0) {
        // The link's text fills the interface text that the error number names.
        Avviso(platform::formatText(TestoInterfaccia(link.errore), link.testo));
        return;
    }
    ServiziFinestre& servizi = contesto.Servizi();
    switch (link.tipo) {
    case TipoIpertesto::Nessuno:
        return;
    case TipoIpertesto::Versetto:
        // libro stays 0 for an online version, and then nothing opens.
        if (link.libro > 0)
            servizi.ApriTraduzione(contesto.TraduzioneCorrente(), link.libro, link.capitolo, link.versetto);
        return;
    case TipoIpertesto::Brani: {
        std::string rtf;
        {
            SessioneMotore sessione = contesto.Sessione(contesto.TraduzioneCorrente());
            rtf = sessione.Testo().Brano(AlMotore(link.testo));
        }
        servizi.MostraRisultati(link.titolo, std::move(rtf));
        return;
    }
    case TipoIpertesto::Ricerca: {
        std::string rtf;
        EsitoRicerca stato;
        {
            SessioneMotore sessione = contesto.Sessione(contesto.TraduzioneCorrente());
            rtf = sessione.Testo().Ricerca(AlMotore(link.testo), "", {}, stato);
        }
        // A failed search shows a warning instead of results.
        if (!stato.ok())
            Avviso(TestoInterfaccia(2175));
        else
            servizi.MostraRisultati(link.titolo, std::move(rtf));
        return;
    }
    case TipoIpertesto::Nota:
    case TipoIpertesto::NotaIpertesto:
        servizi.ApriNota(link.fonte, link.destinazione);
        return;
    case TipoIpertesto::Web:
        // An address the desktop cannot open may still be a file's name.
        if (!QDesktopServices::openUrl(QUrl(link.destinazione, QUrl::StrictMode))) {
            Ipertesto file;
            file.testo = link.testo;
            // Retries the text as a red link's file; the recursion goes only one level deep,
            // because CercaCollegato never gives Web.
            file.destinazione = CercaCollegato(contesto, link.testo, origine, file.tipo);
            file.errore = file.destinazione.isEmpty() ? 2190 : 0;
            Segui(contesto, file, origine);
        }
        return;
    case TipoIpertesto::Immagine:
        // A picture the window services cannot open is reported with its path.
        if (!servizi.ApriImmagine(link.destinazione))
            Avviso(platform::formatText(TestoInterfaccia(2195), link.destinazione));
        return;
    case TipoIpertesto::Suono:
        Suona(link.destinazione, origine);
        return;
    case TipoIpertesto::File:
        ApriFile(link.destinazione);
        return;
    }
}

}  // namespace

Ipertesto LeggiIpertesto(ContestoApplicazione& contesto, const platform::RichTextView& controllo,
                         const OrigineIpertesto& origine)
{
    // Reads at the view's own cursor.
    return LeggiIpertesto(contesto, controllo, controllo.textCursor(), origine);
}

Ipertesto LeggiIpertesto(ContestoApplicazione& contesto, const platform::RichTextView& controllo,
                         const QTextCursor& dove, const OrigineIpertesto& origine)
{
    // Without an engine, no link is read.
    if (!contesto.HaMotore())
        return {};
    const Collegamento collegamento = TrovaCollegamento(controllo, dove);
    // A coloured link with empty text gives error 2170 before any lookup.
    if (collegamento.colore != ColoreCollegamento::Nessuno && collegamento.testo.isEmpty()) {
        Ipertesto fuori;
        fuori.errore = 2170;
        return fuori;
    }
    switch (collegamento.colore) {
    case ColoreCollegamento::Verde:
        return Verde(contesto, collegamento.testo);
    case ColoreCollegamento::Blu:
        return Blu(contesto, collegamento.testo, origine);
    case ColoreCollegamento::Rosso:
        return Rosso(contesto, collegamento.testo, origine);
    case ColoreCollegamento::Nessuno:
        break;
    }
    // Only text that is not a link reaches the word lookup.
    return Parola(contesto, controllo, dove.position());
}

QString GestisciIpertesto(ContestoApplicazione& contesto, const platform::RichTextView& controllo, int modo,
                          const OrigineIpertesto& origine)
{
    return GestisciIpertesto(contesto, controllo, controllo.textCursor(), modo, origine);
}

QString GestisciIpertesto(ContestoApplicazione& contesto, const platform::RichTextView& controllo,
                          const QTextCursor& dove, int modo, const OrigineIpertesto& origine)
{
    const Ipertesto link = LeggiIpertesto(contesto, controllo, dove, origine);
    // modo 0 only reads the link; any other value follows it.
    if (modo == 0)
        return link.descrizione;
    Segui(contesto, link, origine);
    return {};
}
