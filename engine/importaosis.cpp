// Reading an OSIS file: its verses become the lines of each book, in the 73-book order, and each
// book is handed to the book reader as it ends.

#include "engine/datitraduzione.h"
#include "engine/importaquorel.h"
#include "engine/libri.h"
#include "engine/libriosis.h"
#include "engine/utilita.h"
#include "platform/text/cp1252.h"
#include "platform/xml/xmlscanner.h"

#include <algorithm>
#include <charconv>

namespace {

using Parte = platform::XmlScanner::Part;

// Language codes of OSIS language texts; -2 for a text the table does not know.
int LinguaOsis(std::string_view testo)
{
    struct Voce {
        std::string_view testo;
        int codice;
    };
    static constexpr Voce tabella[] = {
        {"it", 0},  {"ita", 0}, {"itn", 0},  {"en", 1},  {"eng", 1},  {"es", 2},  {"spa", 2},  {"spn", 2},
        {"fr", 3},  {"fra", 3}, {"fre", 3},  {"frn", 3}, {"de", 4},   {"ger", 4}, {"deu", 4},  {"pt", 5},
        {"por", 5}, {"sq", 6},  {"alb", 6},  {"sqi", 6}, {"aln", 6},  {"als", 6}, {"he", 10},  {"heb", 10},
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

// UTF-8 text to Windows-1252 (191 for a character it has none for) with line ends and tabs as
// blanks and every run of white space as one blank; `taglia` also trims it.
std::string Normalizza(std::string_view utf8, bool taglia)
{
    const std::string testo = platform::utf8ToCp1252(utf8, '\xBF');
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

// Puts `segno` right after the last letter of `s` (at its start when it holds none).
void InserisciDopoUltimaLettera(std::string& s, char segno)
{
    std::size_t i = s.size();
    while (i > 0 && !ELetteraAnsi(s[i - 1]))
        --i;
    s.insert(i, 1, segno);
}

}  // namespace

void TImportaQuorel::LeggiOSIS()
{
    osis_ = true;
    cartellaIngresso_ = opzioni_.ingresso.parent_path();
    const auto documento = Dati::LeggiFile(opzioni_.ingresso);
    if (!documento || documento->empty()) {
        Rapporto.push_back({TestoRapporto::FileIlleggibile, platform::utf8ToCp1252(opzioni_.ingresso.string())});
        return;
    }

    std::string versetto;
    std::string titolo;
    bool modoTitolo = false;
    bool modoVersetto = false;
    bool modoNota = false;
    bool normalizza = true;
    bool linguaDaElemento = false;
    bool titoloNelVersetto = false;
    std::string libroCorrente;
    int b = 0;
    int k = 0;
    int capitoloAtteso = 1;
    int ultimoVersetto = 0;
    std::string_view tagPrecedente;
    // For each open quotation or added words: whether its start tag opened special words.
    std::vector<bool> speciali;

    const auto aggiungiSegno = [&](char segno) {
        if (modoTitolo)
            titolo += segno;
        else if (modoVersetto)
            versetto += segno;
    };
    const auto segnala = [&](std::string_view id) {
        Rapporto.push_back({TestoRapporto::OsisFuoriOrdine, std::string(id)});
    };
    const auto fineVersetto = [&] {
        SostituisciDollaroSpazio(versetto);
        SostituisciSpazioDopoTitolo(versetto);
        TogliSpazi(versetto);
        if (b >= 1)
            Righe.push_back(versetto.empty() ? std::string(".") : versetto);
        versetto.clear();
        titolo.clear();
        modoVersetto = false;
    };
    const auto chiudiTitolo = [&] {
        TogliSpazi(titolo);
        if (!titolo.empty())
            versetto += "|" + titolo + "|";
        titolo.clear();
        modoTitolo = false;
    };
    const auto chiudiLibro = [&] {
        if (b >= 1)
            ElaboraLibro(b);
        Righe.clear();
    };

    platform::XmlScanner xml(*documento);
    for (Parte parte = xml.next(); parte != Parte::End; parte = xml.next()) {
        if (parte == Parte::Text) {
            if (modoNota)
                continue;
            std::string testo = Normalizza(xml.text(), normalizza);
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
            } else if (modoTitolo) {
                titolo += TestoLetterale(std::move(testo));
            } else if (modoVersetto) {
                versetto += TestoLetterale(std::move(testo));
            }
            continue;
        }
        tagPrecedente = xml.name();
        const std::string_view nome = xml.name();
        if (parte == Parte::EndTag) {
            if (nome == "head" || (nome == "title" && titoloNelVersetto)) {
                chiudiTitolo();
                titoloNelVersetto = false;
            } else if (nome == "q" || nome == "transChange") {
                const bool aperte = !speciali.empty() && speciali.back();
                if (!speciali.empty())
                    speciali.pop_back();
                if (aperte && modoTitolo)
                    InserisciDopoUltimaLettera(titolo, '%');
                else if (aperte && modoVersetto)
                    InserisciDopoUltimaLettera(versetto, '\xA3');
            } else if (nome == "verse" || nome == "v") {
                fineVersetto();
            } else if (nome == "header") {
                normalizza = false;
            } else if (nome == "note") {
                modoNota = false;
            }
            continue;
        }

        // Start and empty tags.
        if (nome == "osisText") {
            // The language of the whole text, unless a language element names one.
            const std::string_view lang = xml.attribute("xml:lang");
            const int codice = LinguaOsis(lang.substr(0, lang.find('-')));
            if (codice != -2 && !linguaDaElemento) {
                CodiceLingua = codice;
                Lingua = NomeLinguaImportazione(codice);
            }
        } else if (nome == "head" || nome == "chapter") {
            modoTitolo = true;
        } else if (nome == "title" && parte == Parte::StartTag && modoVersetto && !modoNota && !normalizza) {
            // A title inside a verse (a Psalm's superscription) is the verse's section title.
            modoTitolo = true;
            titoloNelVersetto = true;
        } else if (nome == "note") {
            modoNota = parte == Parte::StartTag;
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
            const bool paragrafo = nome == "l" || (nome == "p" && (!xml.attribute("eID").empty() || xml.attributeCount() == 0))
                || (nome == "milestone" && xml.attribute("type") == "x-p");
            if (paragrafo && (modoTitolo || !versetto.empty()))
                aggiungiSegno('/');
        } else if (nome == "verse" || nome == "v") {
            if (!titolo.empty()) {
                TogliSpazi(titolo);
                if (!titolo.empty())
                    versetto += "|" + titolo + "|";
                titolo.clear();
            }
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
                    chiudiLibro();
                    b = PosizioneOsis73(libro);
                    if (b >= k) {
                        libroCorrente = b == 0 ? std::string() : libro;
                        if (PosizioneDeuterocanonica(b))
                            NumeroLibri = LibriConDeuterocanonici;
                        k = b;
                        capitoloAtteso = 1;
                        ultimoVersetto = 0;
                        if (Annullata)
                            break;
                    } else {
                        segnala(id);
                        b = 0;
                    }
                }
                if (b >= 1) {
                    if (capitolo >= capitoloAtteso) {
                        for (; capitoloAtteso < capitolo; ++capitoloAtteso) {
                            Righe.emplace_back();
                            ultimoVersetto = 0;
                        }
                        if (numero < ultimoVersetto) {
                            segnala(id);
                        } else {
                            for (int v = ultimoVersetto + 1; v < numero; ++v)
                                Righe.emplace_back(".");
                            ultimoVersetto = numero;
                        }
                    } else {
                        segnala(id);
                    }
                }
                modoVersetto = true;
            } else if (id.empty() && !xml.attribute("eID").empty()) {
                fineVersetto();
            } else {
                segnala(id);
                // The verses read so far stay with their book; the rest of it is left out.
                chiudiLibro();
                b = 0;
            }
        }
    }
    if (!Annullata)
        chiudiLibro();
}
