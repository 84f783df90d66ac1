/*
 * Writes a translation out as plain-text files, one per book, or as one OSIS document, and then,
 * if the translation has roots, a word-to-root list. EsportaTraduzione creates the folder and
 * builds one Esportazione that both phases share, so progress runs as one percentage from the
 * first chapter to the last hundred words. Each phase builds a whole file in memory and hands it
 * to Salva. A cancel during the text or OSIS phase still saves what was built and turns a
 * successful save into Annullata.
 */
#include "engine/esporta.h"

#include "engine/esportaversetto.h"
#include "engine/espressione.h"
#include "engine/libriosis.h"
#include "engine/salvatesto.h"
#include "platform/text/cp1252.h"

#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view FineRiga = "\r\n";

// Windows-1252 bytes with no character of their own.
bool ByteNonDefinito(unsigned char c)
{
    return c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
}

class Esportazione {
public:
    // One step per chapter, plus one per hundred words when there are roots: 1189 chapters and
    // 25000 words make 1439 steps.
    Esportazione(const SorgenteEsportazione& s, const FunzioneProgresso& progresso) : s_(s), progresso_(progresso)
    {
        for (int p = 1; p <= s_.nLibri; ++p)
            totale_ += s_.nCapitoli(p);
        if (s_.nRadici > 0)
            totale_ += s_.nParole / 100;
    }

    // Progress after one more step; false when the user cancels.
    bool Avanza()
    {
        ++fatti_;
        // 720 steps out of 1439 show 50. With no steps at all, the percentage is 100.
        const int percento = totale_ > 0 ? static_cast<int>(fatti_ * 100LL / totale_) : 100;
        // With no callback the export never cancels. Otherwise only the low eight bits of the
        // callback's result count, and zero there means cancel.
        return !progresso_ || (progresso_(percento) & 0xFF) != 0;
    }

    // A counter of -1 selects the plain-text form. From 1 up it is the OSIS paragraph number,
    // which the converter may advance.
    std::string Versetto(int p, int c, int v, int& contatore) const
    {
        return ConverteVersettoRTF(s_.rtfVersetto(p, c, v), contatore, s_.letteraLingua);
    }

    // The plain-text line of a verse; a verse whose text the form cannot hold is noted in `esito`.
    std::string RigaDiTesto(int p, int c, int v, int& contatore, EsitoEsportazione& esito) const
    {
        // For Hebrew transliteration, "|" is not counted as a mark.
        const std::string rtf = s_.rtfVersetto(p, c, v);
        if (SegniNelTesto(rtf, s_.lingua == LinguaEbraicoTraslitterato))
            esito.nonRileggibili.push_back(Capitolo(p, c) + ":" + std::to_string(v));
        return ConverteVersettoRTF(rtf, contatore, s_.letteraLingua);
    }

    // Returns false when the source gives no function.
    bool VuotoSenzaSegno(int p, int c, int v) const { return s_.vuotoSenzaSegno && s_.vuotoSenzaSegno(p, c, v); }

    // Chapter c of the book at position p, as the messages name it ("Exodus 3").
    std::string Capitolo(int p, int c) const
    {
        const auto& nome = s_.nomeLibroMessaggi ? s_.nomeLibroMessaggi : s_.nomeLibro;
        return nome(s_.libroDiPosizione(p)) + " " + std::to_string(c);
    }

    // Files are always named in the book language, whatever nomeLibroMessaggi holds.
    std::string NomeFileLibro(int p) const { return NomeFileSicuro(s_.nomeLibro(s_.libroDiPosizione(p)) + ".txt"); }

    // Public so that the export functions read the source through the same object.
    const SorgenteEsportazione& s_;

private:
    // Held by reference: the callback must outlive this object, as it does inside
    // EsportaTraduzione.
    const FunzioneProgresso& progresso_;
    long long totale_ = 0;
    long long fatti_ = 0;
};

CodiceEsportazione Salva(std::string& testo, const fs::path& percorso, EsitoEsportazione& esito)
{
    if (SalvaTesto(testo, percorso, &esito.motivo))
        return CodiceEsportazione::Fatta;
    // On failure the path goes to esito.file; the reason is whatever SalvaTesto put in
    // esito.motivo.
    esito.file = percorso;
    return CodiceEsportazione::FileNonScritto;
}

CodiceEsportazione EsportaTesto(Esportazione& e, const fs::path& cartella, EsitoEsportazione& esito)
{
    const SorgenteEsportazione& s = e.s_;
    // One file per book position; a book with no chapters writes no file.
    for (int p = 1; p <= s.nLibri; ++p) {
        const int capitoli = s.nCapitoli(p);
        if (capitoli <= 0)
            continue;
        std::string libro;
        for (int c = 1; c <= capitoli; ++c) {
            const int versetti = s.nVersetti(p, c);
            for (int v = 1; v <= versetti; ++v) {
                // Reset for each verse, since the plain form carries no paragraph count from one
                // verse to the next.
                int contatore = -1;
                std::string riga = e.RigaDiTesto(p, c, v, contatore, esito);
                // "..." stands for a verse with no text. It becomes a "." line, or the mark "/"
                // when the verse is flagged as empty without a mark.
                if (riga == "...")
                    riga = e.VuotoSenzaSegno(p, c, v) ? VuotoSenzaSegno(contatore) : std::string(".");
                // On a chapter's last verse, a trailing "/" is doubled.
                if (v == versetti)
                    FineDelCapitolo(riga, contatore);
                libro += riga;
                libro += FineRiga;
            }
            // Chapters are separated by a blank line, with none after the last.
            if (c < capitoli)
                libro += FineRiga;
            if (!e.Avanza()) {
                // The chapters done are kept, the book's file ending with the last of them.
                if (c < capitoli)
                    libro.resize(libro.size() - FineRiga.size());
                // The chapter is named in the language of the messages.
                esito.finoA = e.Capitolo(p, c);
                const auto stato = Salva(libro, cartella / e.NomeFileLibro(p), esito);
                // A saved partial file reports Annullata; a failed write reports its own code
                // instead.
                return stato == CodiceEsportazione::Fatta ? CodiceEsportazione::Annullata : stato;
            }
        }
        // The first book that fails ends the export, and the books already written stay.
        if (const auto stato = Salva(libro, cartella / e.NomeFileLibro(p), esito); stato != CodiceEsportazione::Fatta)
            return stato;
    }
    return CodiceEsportazione::Fatta;
}

std::string IntestazioneOsis(const SorgenteEsportazione& s, int anno)
{
    // Escaped once here, since the short name appears three times.
    const std::string abbreviazione = TestoXml(s.abbreviazione);
    std::string x;
    const auto riga = [&x](std::string_view rientro, std::string_view testo) {
        x.append(rientro);
        x.append(testo);
        x.append(FineRiga);
    };
    riga("", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    riga("",
         "<osis xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
         "xsi:noNamespaceSchemaLocation=\"http://www.bibletechnologies.net/osisCore.2.0.1.xsd\">");
    riga("", "<osisText osisIDWork=\"" + abbreviazione + "\" osisRefWork=\"Bible\">");
    riga("", "<header>");
    riga("  ", "<work osisWork=\"" + abbreviazione + "\">");
    riga("    ", "<title>" + TestoXml(s.nome) + "</title>");
    riga("    ", "<identifier type=\"OSIS\">Bible." + abbreviazione + "</identifier>");
    // An unknown language code leaves the element out.
    if (const std::string_view lingua = LinguaOsisEsportazione(s.lingua); !lingua.empty())
        riga("    ", "<language type=\"ISO-639\">" + std::string(lingua) + "</language>");
    riga("    ", "<refSystem>Bible</refSystem>");
    riga("    ", "<creator>(unknown)</creator>");
    riga("    ", "<publisher></publisher>");
    riga("    ", "<date type=\"original\"></date>");
    riga("    ", "<date type=\"eversion\">" + std::to_string(anno) + "</date>");
    riga("    ", "<identifier type=\"ISBN\"></identifier>");
    riga("    ", "<rights type=\"copyright\"></rights>");
    riga("    ", "<description></description>");
    riga("  ", "</work>");
    riga("  ", "<work osisWork=\"Bible\">");
    riga("    ", "<refSystem>Bible</refSystem>");
    riga("  ", "</work>");
    riga("", "</header>");
    // Opens paragraph 1, which matches the counter EsportaOsis starts from and the "eID" it writes
    // at the end.
    x += "<p sID=\"1\" />";
    return x;
}

// Bytes of 128 or more in verse text become character references and control bytes, which XML
// cannot hold, are left out; the markup is the converter's.
std::string RiferimentiCaratteri(const std::string& testo)
{
    std::string out;
    for (char c : testo) {
        const auto u = static_cast<unsigned char>(c);
        // ASCII text, tab and the converter's markup pass as they are. Other bytes under 32 are
        // dropped, and byte 0xE9 becomes "&#233;".
        if (u < 128 && (u >= 32 || c == '\t'))
            out += c;
        else if (u >= 128)
            out += TestoXml(std::string_view(&c, 1));
    }
    return out;
}

CodiceEsportazione EsportaOsis(Esportazione& e, const fs::path& file, int anno, EsitoEsportazione& esito)
{
    const SorgenteEsportazione& s = e.s_;
    const int B = s.nLibri;
    std::string x = IntestazioneOsis(s, anno);
    // The paragraph number runs across all verses, and each verse's conversion may advance it.
    int contatore = 1;
    int testamentiAperti = 0;
    bool annullata = false;
    for (int p = 1; p <= B && !annullata; ++p) {
        // The last 27 positions form the second testament. With B = 66, testaments open at
        // positions 1 and 40 and close after 39 and 66.
        if (p == 1 || p == B - 26) {
            x += "<div type=\"testament\">\r\n";
            ++testamentiAperti;
        }
        const std::string id(IdOsis(s.libroDiPosizione(p)));
        const int capitoli = s.nCapitoli(p);
        if (capitoli > 0)
            x += "<div type=\"book\" osisID=\"" + id + "\">\r\n";
        for (int c = 1; c <= capitoli; ++c) {
            const std::string capitolo = id + "." + std::to_string(c);
            x += "  <chapter osisID=\"" + capitolo + "\">\r\n";
            const int versetti = s.nVersetti(p, c);
            for (int v = 1; v <= versetti; ++v) {
                // An empty verse stays as an empty element: left out, a chapter's last verses
                // would be lost to whoever reads the file back.
                std::string testo = e.Versetto(p, c, v, contatore);
                // An empty verse becomes an empty element, or a paragraph break when it is flagged
                // as empty without a mark.
                if (testo == "...")
                    testo = e.VuotoSenzaSegno(p, c, v) ? VuotoSenzaSegno(contatore) : std::string();
                if (v == versetti)
                    FineDelCapitolo(testo, contatore);
                x += "    <verse osisID=\"" + capitolo + "." + std::to_string(v) + "\">" + RiferimentiCaratteri(testo) +
                    "</verse>\r\n";
            }
            x += "  </chapter>\r\n";
            // Stops after the chapter just closed; the outer loop's condition then ends the books
            // as well.
            if (!e.Avanza()) {
                esito.finoA = e.Capitolo(p, c);
                annullata = true;
                break;
            }
        }
        // The book's div closes before its testament's.
        if (capitoli > 0)
            x += "</div>\r\n";
        // A cancelled export closes the testament it stopped in too: the file it keeps is whole XML.
        if ((p == B - 27 || p == B || annullata) && testamentiAperti > 0) {
            x += "</div>\r\n";
            --testamentiAperti;
        }
    }
    // Closes the last paragraph opened, whatever number the verses have brought it to.
    x += "<p eID=\"" + std::to_string(contatore) + "\" />";
    x += "</osisText>\r\n</osis>\r\n";
    const auto stato = Salva(x, file, esito);
    return annullata && stato == CodiceEsportazione::Fatta ? CodiceEsportazione::Annullata : stato;
}

CodiceEsportazione EsportaRadici(Esportazione& e, const fs::path& file, EsitoEsportazione& esito)
{
    const SorgenteEsportazione& s = e.s_;
    std::string lista;
    for (int n = 1; n <= s.nParole; ++n) {
        const std::string parola = s.vocaro(n);
        // One "word=root" line per word, with words numbered from 1.
        lista += parola + "=" + s.radiceDiVocaro(parola);
        lista += FineRiga;
        // Every hundredth word is a step, matching nParole / 100 in the total. A cancel here
        // writes no list and leaves finoA empty.
        if (n % 100 == 0 && !e.Avanza())
            return CodiceEsportazione::Annullata;
    }
    return Salva(lista, file, esito);
}

}  // namespace

std::string NomeFileSicuro(std::string_view nome1252)
{
    std::string nome;
    for (char c : nome1252) {
        const auto u = static_cast<unsigned char>(c);
        // Control bytes and both slashes become "_", so "Genesi/1" gives "Genesi_1".
        nome += u < 32 || c == '/' || c == '\\' ? '_' : c;
    }
    // ".." becomes "_..", and an empty name becomes "_".
    if (nome.empty() || nome == "." || nome == "..")
        nome.insert(0, 1, '_');
    return platform::cp1252ToUtf8(nome);
}

std::string TestoXml(std::string_view testo1252)
{
    std::string out;
    for (char c : testo1252) {
        const auto u = static_cast<unsigned char>(c);
        // The apostrophe passes as it is, since every attribute this export writes is in double
        // quotes.
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            // The five undefined bytes become "?", and byte 0x80 becomes "&#8364;".
            if (u >= 128)
                out += ByteNonDefinito(u)
                    ? std::string("?")
                    : "&#" + std::to_string(static_cast<std::uint32_t>(platform::cp1252ToUnicode(u))) + ";";
            else if (u >= 32 || c == '\t')
                out += c;
        }
    }
    return out;
}

std::string_view LinguaOsisEsportazione(int lingua)
{
    // Two codes each map to "he" and to "el"; any code not listed gives "".
    switch (lingua) {
    case 0:
        return "it";
    case 1:
        return "en";
    case 2:
        return "es";
    case 3:
        return "fr";
    case 4:
        return "de";
    case 5:
        return "pt";
    case 6:
        return "sq";
    case 10:
    case 100:
        return "he";
    case 11:
    case 101:
        return "el";
    case 20:
        return "la";
    case 110:
        return "mn";
    case 111:
        return "ro";
    default:
        return "";
    }
}

EsitoEsportazione EsportaTraduzione(const SorgenteEsportazione& sorgente, FormaEsportazione forma, const fs::path& base,
                                    int anno, const FunzioneProgresso& progresso)
{
    EsitoEsportazione esito;
    // The safe name is used for the folder, the OSIS file and the word list.
    const std::string nome = NomeFileSicuro(sorgente.nome);
    esito.cartella = base / ("Testo" + nome);
    std::error_code ec;
    // Errors go into ec and are not thrown. The directory test that follows decides, and it also
    // passes for a folder that already exists.
    fs::create_directories(esito.cartella, ec);
    if (!fs::is_directory(esito.cartella, ec)) {
        esito.stato = CodiceEsportazione::CartellaNonCreata;
        return esito;
    }
    // One Esportazione serves both phases, so progress runs on from the text into the word list.
    Esportazione e(sorgente, progresso);
    if (forma == FormaEsportazione::Testo) {
        esito.stato = EsportaTesto(e, esito.cartella, esito);
    } else {
        esito.file = esito.cartella / (nome + ".xml");
        esito.stato = EsportaOsis(e, esito.file, anno, esito);
    }
    // The word list follows only an export whose status is ok, and its outcome replaces that
    // status.
    if (esito.stato.ok() && sorgente.nRadici > 0)
        esito.stato = EsportaRadici(e, esito.cartella / (nome + ".parole_radici"), esito);
    return esito;
}
