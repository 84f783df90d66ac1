// Reading an OSIS file: its verses become the lines of each book, in the 73-book order, and each
// book is handed to the book reader as it ends.

#include "engine/datitraduzione.h"
#include "engine/importaquorel.h"
#include "engine/libri.h"
#include "engine/libriosis.h"
#include "engine/utilita.h"
#include "platform/text/cp1252.h"
#include "platform/text/utf8.h"
#include "platform/xml/mappedfile.h"
#include "platform/xml/utf16.h"
#include "platform/xml/xmlscanner.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

using Parte = platform::XmlScanner::Part;

// The fewest words a verse line can hold: every group of characters between blanks that has an
// ASCII letter is at least one word. Titles, between bars, are left out.
std::size_t ParoleAlmeno(std::string_view riga)
{
    std::size_t parole = 0;
    bool inTitolo = false;
    bool contata = false;
    for (char c : riga) {
        if (c == '|') {
            inTitolo = !inTitolo;
            contata = false;
        } else if (c == ' ') {
            contata = false;
        } else if (!inTitolo && !contata && ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) {
            ++parole;
            contata = true;
        }
    }
    return parole;
}

// The memory of the file read so far goes in steps of this size, keeping the last part read.
constexpr std::size_t DaRilasciare = 32u << 20;
constexpr std::size_t Margine = 1u << 20;
// The share of the progress bar the reading of the file takes; the book reader takes the rest.
constexpr int ProgressoLettura = 35;
// The position of Matthew in the 73-book order: the New Testament is the last 27 books.
constexpr int PrimoNuovoTestamento = LibriConDeuterocanonici - 26;

// Language codes of OSIS language texts; -2 for a text the table does not know.
int LinguaOsis(std::string_view testo)
{
    struct Voce {
        std::string_view testo;
        int codice;
    };
    static constexpr Voce tabella[] = {
        {"it", 0},   {"ita", 0}, {"itn", 0},  {"en", 1},   {"eng", 1}, {"es", 2},   {"spa", 2}, {"spn", 2},
        {"fr", 3},   {"fra", 3}, {"fre", 3},  {"frn", 3},  {"de", 4},  {"ger", 4},  {"deu", 4}, {"pt", 5},
        {"por", 5},  {"sq", 6},  {"alb", 6},  {"sqi", 6},  {"aln", 6}, {"als", 6},  {"he", 10}, {"heb", 10},
        {"hbo", 10}, {"el", 11}, {"grc", 11}, {"gko", 11}, {"la", 20}, {"lat", 20}, {"ltn", 20}};
    for (const Voce& v : tabella) {
        if (v.testo == testo)
            return v.codice;
    }
    return -2;
}

int Numero(std::string_view s)
{
    int n = 0;
    const auto [fine, errore] = std::from_chars(s.data(), s.data() + s.size(), n);
    return errore == std::errc() && fine == s.data() + s.size() ? n : 0;
}

// UTF-8 text to Windows-1252 (191 for a character it has none for, which goes into `sostituiti`,
// U+FFFD for a malformed sequence) with line ends and tabs as blanks and every run of white space
// as one blank; `taglia` also trims it.
std::string Normalizza(std::string_view utf8, bool taglia, std::vector<char32_t>& sostituiti)
{
    std::string testo;
    testo.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const long cp = platform::decodeUtf8(utf8, i);
        const int byte = cp < 0 ? -1 : platform::unicodeToCp1252(static_cast<char32_t>(cp));
        if (byte < 0) {
            sostituiti.push_back(cp < 0 ? char32_t(0xFFFD) : static_cast<char32_t>(cp));
            testo += '\xBF';
        } else {
            testo += static_cast<char>(byte);
        }
    }
    std::string out;
    out.reserve(testo.size());
    for (char c : testo) {
        const bool spazio = c == ' ' || c == '\t' || c == '\n' || c == '\r';
        if (!spazio)
            out += c;
        else if (out.empty() ? !taglia : out.back() != ' ')
            out += ' ';
    }
    if (taglia && !out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

void TogliSpazi(std::string& s)
{
    const std::size_t inizio = s.find_first_not_of(' ');
    if (inizio == std::string::npos) {
        s.clear();
        return;
    }
    s.erase(0, inizio);
    s.erase(s.find_last_not_of(' ') + 1);
}

// "$" opens special words at the next word: the blank after it goes.
void SostituisciDollaroSpazio(std::string& s)
{
    std::size_t scritti = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == ' ' && scritti > 0 && s[scritti - 1] == '$' && (i == 0 || s[i - 1] == '$'))
            continue;
        s[scritti++] = s[i];
    }
    s.resize(scritti);
}

// A title is kept trimmed, so a bar followed by a blank closes one: the text after it starts at
// its first word.
void SostituisciSpazioDopoTitolo(std::string& s)
{
    for (std::size_t i = s.find("| "); i != std::string::npos; i = s.find("| ", i + 1))
        s.erase(i + 1, 1);
}

// The text of the document as it goes into a line. "/", "|" and "£" would be read there as a line
// break, a title and the end of special words: they travel as bytes the book reader stores back as
// themselves. "$" and "%" mark special words in the data files too, so no translation can hold
// them: they are left out. Brackets stay as they are: a line reads them as marks only inside a
// transliterated-Greek word, where they are kept as that word's brackets. Control bytes, which a
// character reference can give, are blanks as in a book file.
std::string TestoLetterale(std::string testo)
{
    std::erase_if(testo, [](char c) { return c == '$' || c == '%'; });
    for (char& c : testo) {
        if (c == '/')
            c = LetteraleOsis::Barra;
        else if (c == '|')
            c = LetteraleOsis::Verticale;
        else if (c == '\xA3')
            c = LetteraleOsis::Sterlina;
        else if (static_cast<unsigned char>(c) < 32)
            c = ' ';
    }
    return testo;
}

// An opening bracket or quotation mark: no blank follows it.
bool Apertura(char c)
{
    return c == '(' || c == '[' || c == '\x91' || c == '\x93';
}

// What a word starts with, opening marks included.
bool ApreParola(char c)
{
    return ELetteraAnsi(c) || (c >= '0' && c <= '9') || Apertura(c);
}

// A verse or heading text that takes end-of-quotation marks right after its last letter (at its
// start when it holds none). The marks wait beside the text until a letter follows, and go in
// together then: a long run of marks without letters is not inserted one by one at the same place.
class TestoConSegni {
public:
    void Aggiungi(std::string_view s)
    {
        std::size_t lettera = s.size();
        while (lettera > 0 && !ELetteraAnsi(s[lettera - 1]))
            --lettera;
        if (lettera > 0) {
            Inserisci();
            dopoLettera_ = testo_.size() + lettera;
        }
        testo_ += s;
    }
    void Aggiungi(char c) { Aggiungi(std::string_view(&c, 1)); }
    // A heading right after another, with nothing but blanks and empty paragraphs between, joins
    // it a line below: a verse has one title, and the two stay apart in it.
    void AggiungiTitolo(const std::string& titolo)
    {
        const std::size_t fine = testo_.find_last_not_of(" /");
        if (inAttesa_.empty() && fine != std::string::npos && testo_[fine] == '|') {
            testo_.erase(fine);
            testo_ += '/' + titolo + '|';
        } else {
            Aggiungi('|' + titolo + '|');
        }
    }
    // A later mark goes in front of the earlier ones waiting at the same place.
    void SegnoDopoUltimaLettera(char segno) { inAttesa_ += segno; }
    bool Vuoto() const { return testo_.empty() && inAttesa_.empty(); }
    bool FinisceConSpazio() const { return !testo_.empty() && testo_.back() == ' '; }
    // Whether a word that follows must be parted from the text by a blank.
    bool ChiedeSpazio() const { return !testo_.empty() && testo_.back() != ' ' && !Apertura(testo_.back()); }
    std::string Prendi()
    {
        Inserisci();
        dopoLettera_ = 0;
        return std::exchange(testo_, {});
    }

private:
    void Inserisci()
    {
        testo_.insert(dopoLettera_, std::string(inAttesa_.rbegin(), inAttesa_.rend()));
        inAttesa_.clear();
    }

    std::string testo_;
    std::string inAttesa_;
    std::size_t dopoLettera_ = 0;
};

// The characters of the verses and headings read as "¿", for the report: how many, which ones and
// the first verses that held them.
class Sostituzioni {
public:
    // Characters of the text of the verse `id`, or ("") of a heading, which counts for the verse
    // that follows it.
    void Aggiungi(const std::vector<char32_t>& caratteri, std::string_view id)
    {
        if (caratteri.empty())
            return;
        totale_ += caratteri.size();
        for (const char32_t c : caratteri) {
            if (visti_.insert(c).second && elencati_.size() < MassimoCaratteri)
                elencati_.push_back(c);
        }
        if (id.empty())
            inAttesa_ = true;
        else
            Versetto(id);
    }
    void VersettoIniziato(std::string_view id)
    {
        if (std::exchange(inAttesa_, false))
            Versetto(id);
    }
    void Riporta(std::vector<RigaRapporto>& rapporto) const
    {
        if (totale_ == 0)
            return;
        std::string caratteri;
        for (const char32_t c : elencati_) {
            char codice[16];
            std::snprintf(codice, sizeof codice, "U+%04X", static_cast<unsigned>(c));
            caratteri += (caratteri.empty() ? "" : ", ") + std::string(codice);
        }
        if (visti_.size() > elencati_.size())
            caratteri += ", ...";
        std::string dove;
        for (const std::string& id : versetti_)
            dove += (dove.empty() ? "" : ", ") + id;
        if (altriVersetti_)
            dove += ", ...";
        rapporto.push_back({TestoRapporto::CaratteriSostituiti, std::to_string(totale_),
                            TestoRapporto::CaratteriSostituitiQuali, caratteri, TestoRapporto::CaratteriSostituitiDove,
                            dove, "."});
    }

private:
    static constexpr std::size_t MassimoCaratteri = 20;
    static constexpr std::size_t MassimoVersetti = 5;

    void Versetto(std::string_view id)
    {
        if (!versetti_.empty() && versetti_.back() == id)
            return;
        if (versetti_.size() < MassimoVersetti)
            versetti_.emplace_back(id);
        else
            altriVersetti_ = true;
    }

    std::size_t totale_ = 0;
    std::unordered_set<char32_t> visti_;
    std::vector<char32_t> elencati_;
    std::vector<std::string> versetti_;
    bool altriVersetti_ = false;
    bool inAttesa_ = false;
};

}  // namespace

void TImportaQuorel::LeggiOSIS()
{
    osis_ = true;
    cartellaIngresso_ = opzioni_.ingresso.parent_path();
    const std::string percorso = platform::utf8ToCp1252(opzioni_.ingresso.string());
    platform::MappedFile file(opzioni_.ingresso);
    if (!file.ok() || file.view().empty()) {
        Rapporto.push_back({TestoRapporto::FileIlleggibile, percorso});
        return;
    }
    // A file in UTF-16 is read whole as UTF-8; any other is read in place.
    const std::optional<std::string> utf16 = platform::utf16DocumentToUtf8(file.view());
    const std::string_view documento = utf16 ? std::string_view(*utf16) : file.view();
    const std::size_t dimensione = documento.size();

    TestoConSegni versetto;
    TestoConSegni titolo;
    bool modoTitolo = false;
    bool modoVersetto = false;
    bool modoNota = false;
    // A note has just ended inside a verse or heading, and nothing has followed it yet.
    bool dopoNota = false;
    bool normalizza = true;
    bool linguaDaElemento = false;
    // A title element opened a heading, which its end tag closes.
    bool titoloAperto = false;
    bool inIntestazione = false;
    std::string radice;
    bool radiceChiusa = false;
    // The lines of each book position: books are placed by their identifiers, whatever their
    // order in the file, and read in the program's order once the file is over.
    std::vector<std::vector<std::string>> righe(74);
    std::vector<int> capitoloAtteso(74, 1);
    std::vector<int> ultimoVersetto(74, 0);
    // Whether the chapter being read of each book has had a verse.
    std::vector<bool> capitoloLetto(74, false);
    std::vector<std::string> ignoti;  // books outside the 73, reported once each
    std::string libroCorrente;
    int b = 0;
    std::string_view tagPrecedente;
    std::size_t rilasciato = 0;
    // For each open quotation or added words: whether its start tag opened special words.
    std::vector<bool> speciali;
    std::vector<char32_t> sostituiti;
    Sostituzioni sostituzioni;
    std::string idVersetto;

    // Sources leave out the blank after a note that stands between two words
    // ("God</w><note>...</note><w>created"): the note parts them, and its words stay apart. What
    // closes the text before it (a punctuation mark, a closing quotation mark) still follows that
    // text directly.
    const auto separaDopoNota = [&](TestoConSegni& destinazione, bool parola) {
        if (std::exchange(dopoNota, false) && parola && destinazione.ChiedeSpazio())
            destinazione.Aggiungi(' ');
    };
    const auto aggiungiSegno = [&](char segno) {
        if (!modoTitolo && !modoVersetto)
            return;
        TestoConSegni& destinazione = modoTitolo ? titolo : versetto;
        separaDopoNota(destinazione, segno == '$');  // special words open at the next word
        destinazione.Aggiungi(segno);
    };
    const auto segnala = [&](std::string_view id) {
        Rapporto.push_back({TestoRapporto::OsisFuoriOrdine, std::string(id)});
    };
    const auto chiudiTitolo = [&] {
        std::string testo = titolo.Prendi();
        TogliSpazi(testo);
        if (!testo.empty())
            versetto.AggiungiTitolo(testo);
        modoTitolo = false;
        dopoNota = false;
    };
    // Each word takes at least three bytes of the verses' data file: once the words read are
    // sure to pass its limit, reading on would only fill memory with a text that cannot be kept.
    std::size_t paroleLette = 0;
    bool troppoTesto = false;
    const auto fineVersetto = [&] {
        std::string testo = versetto.Prendi();
        SostituisciDollaroSpazio(testo);
        SostituisciSpazioDopoTitolo(testo);
        TogliSpazi(testo);
        paroleLette += ParoleAlmeno(testo);
        troppoTesto = troppoTesto || 3 * paroleLette > Dati::Max3Byte;
        if (b >= 1)
            righe[b].push_back(testo.empty() ? std::string(".") : std::move(testo));
        titolo.Prendi();
        modoVersetto = false;
        dopoNota = false;
    };

    platform::XmlScanner xml(documento);
    for (Parte parte = xml.next(); parte != Parte::End && !troppoTesto; parte = xml.next()) {
        // What is behind is never read again: its memory goes, so a file of any size is read in
        // little more than what it holds of text.
        if (!utf16 && xml.offset() - rilasciato > DaRilasciare) {
            rilasciato = xml.offset() - Margine;
            file.release(rilasciato);
        }
        if (parte == Parte::Text) {
            if (modoNota)
                continue;
            sostituiti.clear();
            std::string testo = Normalizza(xml.text(), normalizza, sostituiti);
            if (normalizza && testo.empty())
                continue;
            if (tagPrecedente == "title" && Nome.empty()) {
                Nome = testo;
            } else if (tagPrecedente == "language") {
                if (const int codice = LinguaOsis(testo); codice != -2) {
                    CodiceLingua = codice;
                    linguaDaElemento = true;
                }
                Lingua = NomeLinguaImportazione(CodiceLingua);
            } else if (modoTitolo || modoVersetto) {
                // White space is one blank also where it runs over two texts ("Amen. <title>" then " ").
                TestoConSegni& destinazione = modoTitolo ? titolo : versetto;
                if (testo.starts_with(' ') && destinazione.FinisceConSpazio())
                    testo.erase(0, 1);
                separaDopoNota(destinazione, !testo.empty() && ApreParola(testo.front()));
                destinazione.Aggiungi(TestoLetterale(std::move(testo)));
                if (b >= 1 || !modoVersetto)
                    sostituzioni.Aggiungi(sostituiti, modoVersetto ? std::string_view(idVersetto) : std::string_view());
            }
            continue;
        }
        tagPrecedente = xml.name();
        const std::string_view nome = xml.name();
        if (parte == Parte::EndTag) {
            if (nome == radice)
                radiceChiusa = true;
            if (nome == "head" || (nome == "title" && titoloAperto)) {
                chiudiTitolo();
                titoloAperto = false;
            } else if (nome == "q" || nome == "transChange") {
                const bool aperte = !speciali.empty() && speciali.back();
                if (!speciali.empty())
                    speciali.pop_back();
                if (aperte && modoTitolo)
                    titolo.SegnoDopoUltimaLettera('%');
                else if (aperte && modoVersetto)
                    versetto.SegnoDopoUltimaLettera('\xA3');
            } else if (nome == "verse" || nome == "v") {
                fineVersetto();
            } else if (nome == "header") {
                normalizza = false;
                inIntestazione = false;
            } else if (nome == "note") {
                modoNota = false;
                dopoNota = modoTitolo || modoVersetto;
            }
            continue;
        }

        // Start and empty tags.
        if (radice.empty() && parte == Parte::StartTag)
            radice = nome;
        if (nome == "osisText") {
            // The language of the whole text, unless a language element names one.
            const std::string_view lang = xml.attribute("xml:lang");
            const int codice = LinguaOsis(lang.substr(0, lang.find('-')));
            if (codice != -2 && !linguaDaElemento) {
                CodiceLingua = codice;
                Lingua = NomeLinguaImportazione(codice);
            }
        } else if (nome == "header") {
            inIntestazione = parte == Parte::StartTag;
        } else if (nome == "head" || nome == "chapter") {
            modoTitolo = true;
        } else if (nome == "title" && parte == Parte::StartTag && !modoNota && !inIntestazione) {
            // A title of the text is a heading as a head element is: between verses (the section
            // titles of a file made from USFM) it heads the next verse; inside a verse it stays
            // where it stands, before the words as the verse's section title (a Psalm's
            // superscription), after them following them (the closing note of an epistle). The
            // header's title is the translation's name.
            modoTitolo = true;
            titoloAperto = true;
        } else if (nome == "note") {
            modoNota = parte == Parte::StartTag;
            // An empty note parts the words around it as a note with text does.
            if (!modoNota)
                dopoNota = modoTitolo || modoVersetto;
        } else if (modoNota) {
            // Markers inside a note belong to the note, which is not imported.
            if ((nome == "q" || nome == "transChange") && parte == Parte::StartTag)
                speciali.push_back(false);
        } else if (nome == "q" || nome == "transChange") {
            const bool apre = nome == "q" ? !xml.attribute("n").empty() : xml.attribute("type") == "added";
            if (apre)
                aggiungiSegno('$');
            if (parte == Parte::StartTag)
                speciali.push_back(apre);
        } else if (nome == "p" || nome == "l" || nome == "milestone") {
            const bool paragrafo = nome == "l" ||
                (nome == "p" && (!xml.attribute("eID").empty() || xml.attributeCount() == 0)) ||
                (nome == "milestone" && xml.attribute("type") == "x-p");
            if (paragrafo && (modoTitolo || !versetto.Vuoto()))
                aggiungiSegno('/');
        } else if (nome == "verse" || nome == "v") {
            if (!titolo.Vuoto())
                chiudiTitolo();
            modoTitolo = false;
            const std::string id(xml.attribute("osisID"));
            const std::size_t punto1 = id.find('.');
            const std::size_t punto2 = punto1 == std::string::npos ? std::string::npos : id.find('.', punto1 + 1);
            if (punto2 != std::string::npos) {
                std::string libro = id.substr(0, punto1);
                int capitolo = Numero(std::string_view(id).substr(punto1 + 1, punto2 - punto1 - 1));
                int numero = Numero(std::string_view(id).substr(punto2 + 1));
                // A number the files cannot hold would only be reached by empty lines without end:
                // one past the limit already makes the book too long for the book reader's check.
                capitolo = std::min(capitolo, Dati::MaxCapitoliLibro + 1);
                numero = std::min(numero, Dati::MaxVersettiCapitolo + 1);
                if (libro == "EpJer") {
                    libro = "Bar";
                    capitolo += 5;
                }
                if (libro != libroCorrente) {
                    libroCorrente = libro;
                    b = PosizioneOsis73(libro);
                    if (b == 0 && std::find(ignoti.begin(), ignoti.end(), libro) == ignoti.end()) {
                        ignoti.push_back(libro);
                        segnala(id);
                    }
                    if (PosizioneDeuterocanonica(b))
                        NumeroLibri = LibriConDeuterocanonici;
                    if (!Progresso(static_cast<int>(xml.offset() * double(ProgressoLettura) / dimensione)))
                        break;
                }
                if (b >= 1) {
                    int& atteso = capitoloAtteso[b];
                    int& ultimo = ultimoVersetto[b];
                    if (capitolo >= atteso) {
                        for (; atteso < capitolo; ++atteso) {
                            if (!capitoloLetto[b])
                                Rapporto.push_back({TestoRapporto::OsisCapitoloMancante, NomeLibroPosizione(b), " ",
                                                    std::to_string(atteso)});
                            righe[b].emplace_back();
                            ultimo = 0;
                            capitoloLetto[b] = false;
                        }
                        if (numero < ultimo) {
                            segnala(id);
                        } else {
                            if (numero > ultimo + 1) {
                                std::string versetti = std::to_string(ultimo + 1);
                                if (numero > ultimo + 2)
                                    versetti += "-" + std::to_string(numero - 1);
                                Rapporto.push_back({TestoRapporto::OsisVersettiMancanti, NomeLibroPosizione(b), " ",
                                                    std::to_string(capitolo), ":", versetti});
                            }
                            for (int v = ultimo + 1; v < numero; ++v)
                                righe[b].emplace_back(".");
                            ultimo = numero;
                        }
                    } else {
                        segnala(id);
                    }
                    capitoloLetto[b] = true;
                }
                modoVersetto = true;
                idVersetto = id;
                sostituzioni.VersettoIniziato(id);
            } else if (id.empty() && !xml.attribute("eID").empty()) {
                fineVersetto();
            } else {
                segnala(id);
                // The verses read so far stay with their book; the rest of it is left out.
                b = 0;
            }
        }
    }
    if (Annullata)
        return;
    if (troppoTesto) {
        Rapporto.push_back({TestoRapporto::FileTroppoGrande, std::string(Dati::QuorelBin)});
        limitiSuperati_ = true;
        return;
    }
    if (!radiceChiusa || modoVersetto) {
        // The file ends inside its document: it was cut short, and a translation made of its
        // first part would pass for the whole.
        Rapporto.push_back({TestoRapporto::FileIncompleto, percorso});
        Incompleto = true;
        return;
    }
    sostituzioni.Riporta(Rapporto);
    // A book the file lacks has no chapters, as a missing book file has in a text import. The user
    // is told of each one missing from a Testament the file holds; a Testament it holds nothing of
    // (a New Testament alone) is one line, after them, so that the real gaps are not lost among
    // its books.
    const auto tiene = [&righe](int da, int a) {
        return std::any_of(righe.begin() + da, righe.begin() + a + 1, [](const auto& r) { return !r.empty(); });
    };
    const bool antico = tiene(1, PrimoNuovoTestamento - 1);
    const bool nuovo = tiene(PrimoNuovoTestamento, LibriConDeuterocanonici);
    for (int p = 1; p <= LibriConDeuterocanonici; ++p) {
        if (righe[p].empty() && (NumeroLibri == LibriConDeuterocanonici || !PosizioneDeuterocanonica(p)) &&
            (p < PrimoNuovoTestamento ? antico : nuovo))
            Rapporto.push_back({TestoRapporto::OsisLibroMancante, NomeLibroPosizione(p)});
    }
    if (!antico)
        Rapporto.push_back({TestoRapporto::NessunAnticoTestamento});
    if (!nuovo)
        Rapporto.push_back({TestoRapporto::NessunNuovoTestamento});
    progressoDa_ = ProgressoLettura;
    for (int p = 1; p <= 73 && !Annullata; ++p) {
        if (righe[p].empty())
            continue;
        Righe = std::move(righe[p]);
        ElaboraLibro(p);
        Righe.clear();
    }
}
