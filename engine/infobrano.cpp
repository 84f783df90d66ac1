/*
 * Builds the information report for what the user typed. Text holding a digit from 1 to 9 is taken
 * as a passage, and anything else as a word. For a passage, Rapporto shows it in each requested
 * translation. When the passage is long it adds its roots, then each collection's notes. For a
 * word, it shows the search result, then the notes on the word. Each step advances a shared
 * progress bar and stops on cancellation. CreaInfoBrano keeps a SessioneMotore and a
 * CollezioneTemporanea alive for the run; the latter puts the notes' collection back when it ends.
 */
#include "engine/infobrano.h"

#include "engine/fontenote.h"
#include "engine/rtfstream.h"
#include "engine/sessione.h"
#include "engine/testo.h"
#include "engine/utilita.h"
#include "platform/text/case1252.h"
#include "platform/text/programfonts.h"

#include <algorithm>

namespace {

// An RTF over this size in any translation drops the whole text section.
constexpr size_t kTestiTroppoLunghi = 120000;
// A current-translation passage over this size also gets the roots section.
constexpr size_t kBranoLungo = 5400;
// Stripped from each note so notes can be joined inside one report.
constexpr std::string_view kFineNota = "\r\n\\par }";

// The notes' collection, which the session does not keep, put back on leaving.
class CollezioneTemporanea {
public:
    // Copies the collection now and writes it back in the destructor, also when an exception
    // leaves the scope.
    explicit CollezioneTemporanea(TTesto& testo) : testo_(testo), collezione_(testo.CollezioneNote) { }
    ~CollezioneTemporanea() { testo_.CollezioneNote = collezione_; }
    CollezioneTemporanea(const CollezioneTemporanea&) = delete;
    CollezioneTemporanea& operator=(const CollezioneTemporanea&) = delete;

private:
    TTesto& testo_;
    std::string collezione_;
};

class ProgressoAperto {
public:
    // Starts the bar with the given number of steps and ends it on every way out.
    ProgressoAperto(TProgressoInfo& progresso, int massimo) : progresso_(progresso) { progresso_.Inizia(massimo); }
    ~ProgressoAperto() { progresso_.Termina(); }
    ProgressoAperto(const ProgressoAperto&) = delete;
    ProgressoAperto& operator=(const ProgressoAperto&) = delete;

private:
    TProgressoInfo& progresso_;
};

class Rapporto {
public:
    Rapporto(TTesto& testo, const TRichiestaInfo& richiesta, TProgressoInfo& progresso)
        : testo_(testo), r_(richiesta), progresso_(progresso)
    {
    }

    TRapportoInfo Brano()
    {
        // This conversion happens before the switch to the current translation and is the one the
        // roots use; the titles use a conversion made after it.
        const ElencoBrani brani = testo_.ConverteRiferimento(r_.testo);
        // One step per translation and per collection, plus 2 for the two steps of the roots.
        ProgressoAperto aperto(progresso_, static_cast<int>(r_.collezioni.size() + r_.traduzioni.size()) + 2);
        testo_.CambiaVersione(r_.traduzioneCorrente, r_.collezionePredefinita);
        Titoli(testo_.ConverteRiferimento(r_.testo));
        const bool lungo = Testi();
        // Roots only for a long passage; Testi also answers true when the texts were dropped as
        // too long.
        if (lungo && !annullato_)
            Radici(brani);
        if (!annullato_)
            NoteDelBrano();
        return {trovato_, Testo(9220) + " " + titoloBreve_, rapporto_.GetTesto()};
    }

    TRapportoInfo Parola()
    {
        const std::string parola = ParolaInfo(r_.testo);
        // The extra step is the search.
        ProgressoAperto aperto(progresso_, static_cast<int>(r_.collezioni.size()) + 1);
        testo_.CambiaVersione(r_.traduzioneCorrente, r_.collezionePredefinita);
        if (!parola.empty()) {
            Ricerca(parola);
            if (!annullato_)
                NoteDellaParola(parola);
        }
        return {trovato_, Testo(9220) + " " + parola, rapporto_.GetTesto()};
    }

private:
    std::string Testo(int numero) const { return r_.testoInterfaccia ? r_.testoInterfaccia(numero) : std::string(); }
    std::string SenzaUltimo(int numero) const { return TogliFine(Testo(numero), 1); }

    void Passo()
    {
        progresso_.Passo();
        // Latched: once cancelled, it stays cancelled for the rest of the report.
        annullato_ = annullato_ || progresso_.Annullato();
    }

    void Titoli(const ElencoBrani& brani)
    {
        titoloBreve_ = testo_.FormattaRiferimento(brani, 1);
        titoloLungo_ = testo_.FormattaRiferimento(brani, 2);
    }

    // The passage in every translation; true when it is long in the current one (or was in some
    // translation too long to show at all).
    bool Testi()
    {
        bool lungo = false;
        bool troppoLunghi = false;
        for (const std::string& nome : r_.traduzioni) {
            progresso_.Stato(nome);
            // Interlinear translations are not shown, but they still take their progress step.
            const bool interlineare = nome.starts_with("Interlineare a ") || nome.starts_with("Interlineare da ");
            if (!interlineare && !troppoLunghi && testo_.CambiaVersione(nome, r_.collezionePredefinita)) {
                const ElencoBrani brani = testo_.ConverteRiferimento(r_.testo);
                // The titles come from the first translation that gives non-empty ones.
                if (titoloBreve_.empty() || titoloLungo_.empty())
                    Titoli(brani);
                if (!brani.empty()) {
                    trovato_ = true;
                    std::string rtf;
                    {
                        const TFormatoTemporaneo formato(testo_.Formato);
                        testo_.Formato.SetNote(1);
                        rtf = testo_.Brano(r_.testo);
                    }
                    // After one translation is too long, the later ones are skipped, and after the
                    // loop every text already added is discarded and found is reset. The roots and
                    // notes can then still fill the report.
                    if (rtf.size() > kTestiTroppoLunghi) {
                        troppoLunghi = true;
                    } else {
                        AggiungiTesto(nome, rtf);
                        lungo = lungo || (nome == r_.traduzioneCorrente && rtf.size() > kBranoLungo);
                    }
                }
            }
            Passo();
            if (annullato_)
                break;
        }
        if (troppoLunghi) {
            trovato_ = false;
            rapporto_ = TRTFStream();
            return true;
        }
        return lungo;
    }

    void AggiungiTesto(const std::string& nome, const std::string& rtf)
    {
        // With a single translation the text goes in without a heading; with more, each gets its
        // name line.
        if (r_.traduzioni.size() < 2) {
            rapporto_.Aggiungi(rtf);
        } else {
            TRTFStream temporaneo;
            temporaneo.SetTesto(rtf);
            temporaneo.InserisceRiga(nome + ":");
            rapporto_.AggiungiStream(temporaneo);
        }
        rapporto_.AggiungiRiga("");
        rapporto_.AggiungiRiga("");
    }

    std::string Intestazione(const std::string& testo) const
    {
        // Only when the interface language name is Romanian is the heading wrapped in a font
        // switch to \f6 and back to \f2.
        return Testo(10) == platform::romanianLanguageName ? "\\f6 " + testo + "\\f2 " : testo;
    }

    void Radici(const ElencoBrani& brani)
    {
        if (!r_.chiaveRadici || !r_.ordinaChiave)
            return;
        progresso_.Stato(SenzaUltimo(952));
        testo_.CambiaVersione(r_.traduzioneCorrente);
        const int lingua = testo_.VersioneLingua();
        // The scope passed is 4 when every passage lies in one book, else 2.
        const std::string elenco = r_.chiaveRadici(brani, UnLibro(brani) ? 4 : 2);
        std::string raccolto;
        if (!elenco.empty()) {
            trovato_ = true;
            raccolto = "\\i\\qc " + Intestazione(Testo(5300) + Testo(5320)) + titoloLungo_ + " (" +
                r_.traduzioneCorrente + ")\\i0" + "\\par\\pard " + (lingua == 101 ? "\\f3 " : "\\f2 ") + elenco +
                "\\par";
        }
        Passo();
        if (annullato_)
            return;
        progresso_.Stato(SenzaUltimo(953));
        // The list is split into lines for ordering; an empty list still passes one empty line.
        const std::string ordinato = r_.ordinaChiave(Righe(elenco), 2, lingua);
        if (!ordinato.empty()) {
            trovato_ = true;
            raccolto += "\\i\\qc " + Intestazione(Testo(5800)) + "\\i0" + "\\par\\pard " + ordinato + "\\par\\par";
        }
        if (!raccolto.empty())
            rapporto_.Aggiungi(raccolto);
        Passo();
    }

    static bool UnLibro(const ElencoBrani& brani)
    {
        // The list comes in groups of 6 values. Fields 0 and 3 of every group must equal the first
        // value, and an empty list counts as one book. {5,1,1,5,2,3} gives true.
        for (size_t i = 0; i + 6 <= brani.size(); i += 6) {
            if (brani[i] != brani[0] || brani[i + 3] != brani[0])
                return false;
        }
        return true;
    }

    // The list less its font prefix, one line per paragraph.
    static std::vector<std::string> Righe(std::string elenco)
    {
        if (elenco.starts_with('\\'))
            elenco = RifilaSpazi(DopoCarattere(elenco, ' '));
        std::vector<std::string> righe;
        size_t da = 0;
        // Splitting at each "\par" gives one more line than there are markers, the last one even
        // if empty.
        for (size_t p = elenco.find("\\par", da); p != std::string::npos; p = elenco.find("\\par", da)) {
            righe.push_back(RifilaSpazi(elenco.substr(da, p - da)));
            da = p + 4;
        }
        righe.push_back(RifilaSpazi(elenco.substr(da)));
        return righe;
    }

    void NoteDelBrano()
    {
        testo_.CambiaVersione(r_.traduzioneCorrente);
        std::string traduzione = r_.traduzioneCorrente;
        // When the reference has no key in the current translation, the notes are read through the
        // default translation if one is named.
        if (testo_.ChiaveRiferimento(r_.testo).empty() && !r_.traduzionePredefinita.empty())
            traduzione = r_.traduzionePredefinita;
        for (const std::string& collezione : r_.collezioni) {
            if (collezione.empty())
                continue;
            progresso_.Stato(collezione);
            testo_.CambiaVersione(traduzione, collezione);
            const std::string note = TogliSuffisso(testo_.NoteBrano(r_.testo), kFineNota);
            if (!note.empty()) {
                trovato_ = true;
                TRTFStream temporaneo;
                temporaneo.SetTesto(note);
                temporaneo.InserisceRiga(SenzaUltimo(6160) + " (" + collezione + ")");
                rapporto_.AggiungiStream(temporaneo);
                rapporto_.AggiungiRiga("");
                rapporto_.AggiungiRiga("");
            }
            Passo();
            if (annullato_)
                break;
        }
    }

    void Ricerca(const std::string& parola)
    {
        progresso_.Stato(SenzaUltimo(950));
        EsitoRicerca stato;
        std::string documento = testo_.Ricerca(parola, "", {}, stato);
        // Removes the text from the first "; " up to the next ';', and the quotes before it. For
        // example, "dio"; 12 x; y becomes dio; y. A result that still shows "; 0." counts as
        // nothing found.
        const size_t inizio = documento.find("; ");
        if (inizio != std::string::npos) {
            const size_t fine = documento.find(';', inizio + 2);
            if (fine != std::string::npos)
                documento.erase(inizio, fine - inizio);
            std::string prima = documento.substr(0, inizio);
            std::erase(prima, '"');
            documento = prima + documento.substr(inizio);
        }
        if (documento.find("; 0.") != std::string::npos)
            documento.clear();
        else if (!documento.empty())
            trovato_ = true;
        rapporto_.SetTesto(documento);
        Passo();
    }

    void NoteDellaParola(const std::string& parola)
    {
        testo_.CambiaVersione(r_.traduzioneCorrente, "");
        // Only std::exception is caught here; other exceptions pass to the caller.
        try {
            for (const std::string& collezione : r_.collezioni) {
                if (collezione.empty())
                    continue;
                if (annullato_)
                    break;
                progresso_.Stato(collezione);
                NotaDellaParola(collezione, parola);
                Passo();
            }
        } catch (const std::exception&) {
            // A collection that fails ends the notes; the report keeps what it holds.
        }
    }

    // The note is sought under the word, then under its root, then under each word of that root in
    // turn. Failing all of these, the notes containing the word are used without a label. The
    // label shows the key that matched, starting as the user's typed text.
    void NotaDellaParola(const std::string& collezione, const std::string& parola)
    {
        TFonteNote* fonte = testo_.Nota;
        if (!fonte)
            return;
        std::string etichetta = r_.testo;
        std::string nota = fonte->Nota(collezione, parola);
        if (nota.empty() && testo_.nRadici() != 0) {
            const std::string radice = testo_.RadiceDiVocaro(parola);
            etichetta = radice;
            nota = fonte->Nota(collezione, radice);
            if (nota.empty() && !radice.empty()) {
                // The added space lets the loop take the last word of the space-separated list
                // too.
                std::string parole = testo_.ParoleDiRadice(radice) + " ";
                while (nota.empty() && !parole.empty()) {
                    etichetta = PrimaDiCarattere(parole, ' ');
                    parole = DopoCarattere(parole, ' ');
                    if (!etichetta.empty())
                        nota = fonte->Nota(collezione, etichetta);
                }
            }
        }
        if (nota.empty()) {
            nota = NoteConLaParola(*fonte, collezione, parola);
            etichetta.clear();
        }
        nota = TogliSuffisso(nota, kFineNota);
        if (nota.empty())
            return;
        trovato_ = true;
        rapporto_.AggiungiRiga("");
        rapporto_.AggiungiRigaRTF("\\i\\qc " + SenzaUltimo(6160) + " (" + collezione + ")\\i0\\par\\pard");
        rapporto_.AggiungiRiga("");
        if (!etichetta.empty()) {
            rapporto_.AggiungiRigaRTF("\\pard\\ql ");
            rapporto_.AggiungiRiga(etichetta + ":");
        }
        rapporto_.Aggiungi(nota);
        rapporto_.AggiungiRiga("");
    }

    // Up to nine notes that contain the word, each under its label; none from ten on.
    std::string NoteConLaParola(TFonteNote& fonte, const std::string& collezione, const std::string& parola)
    {
        std::vector<std::string> chiavi;
        const std::string elenco = fonte.NoteConParole(collezione, parola);
        for (size_t da = 0; da < elenco.size();) {
            size_t fine = elenco.find('\n', da);
            if (fine == std::string::npos)
                fine = elenco.size();
            std::string chiave = elenco.substr(da, fine - da);
            if (!chiave.empty() && chiave.back() == '\r')
                chiave.pop_back();
            if (!chiave.empty())
                chiavi.push_back(std::move(chiave));
            da = fine + 1;
        }
        // Ten or more matching notes give nothing.
        if (chiavi.empty() || chiavi.size() >= 10)
            return {};
        TRTFStream temporaneo;
        for (size_t i = 0; i < chiavi.size(); ++i) {
            if (i > 0)
                temporaneo.AggiungiRiga("");
            temporaneo.AggiungiRiga(Etichetta(chiavi[i]) + ":");
            temporaneo.Aggiungi(fonte.Nota(collezione, chiavi[i]));
        }
        return temporaneo.GetTesto();
    }

    // A verse key "BBCCCVVV" as a reference; any other key as it stands.
    std::string Etichetta(const std::string& chiave) const
    {
        // Digits 0-1 are the book, 2-4 the chapter and 5-7 the verse. "43003016" gives book 43's
        // abbreviation then "3:16", "3,16" for type 2, or ", 3, 16" for type 3.
        if (chiave.size() != 8 || !std::all_of(chiave.begin(), chiave.end(), [](char c) { return ECifra(c); }))
            return chiave;
        const int tipo = testo_.TipoRiferimento();
        return testo_.Abbreviazione(std::stoi(chiave.substr(0, 2))) + (tipo == 3 ? ", " : " ") +
            std::to_string(std::stoi(chiave.substr(2, 3))) +
            (tipo == 2       ? ","
                 : tipo == 3 ? ", "
                             : ":") +
            std::to_string(std::stoi(chiave.substr(5, 3)));
    }

    TTesto& testo_;
    const TRichiestaInfo& r_;
    TProgressoInfo& progresso_;
    TRTFStream rapporto_;
    std::string titoloBreve_;
    std::string titoloLungo_;
    bool trovato_ = false;
    bool annullato_ = false;
};

}  // namespace

bool InfoDiBrano(const std::string& testo)
{
    // A lone "0" holds no digit from 1 to 9, so it is read as a word.
    return testo.find_first_of("123456789") != std::string::npos;
}

// After lower-casing, skips to the first letter (a to z, or a byte from 0xE0 up) and takes the run
// of letters there; "«Dio»!" gives "dio".
std::string ParolaInfo(const std::string& testo)
{
    const std::string minuscolo = platform::lower1252(testo);
    auto lettera = [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return (b >= 'a' && b <= 'z') || b >= 0xE0;
    };
    size_t inizio = 0;
    while (inizio < minuscolo.size()) {
        const auto b = static_cast<unsigned char>(minuscolo[inizio]);
        if (b >= 'a' && !(b > 'z' && b < 0xE0))
            break;
        ++inizio;
    }
    size_t fine = inizio;
    while (fine < minuscolo.size() && lettera(minuscolo[fine]))
        ++fine;
    return minuscolo.substr(inizio, fine - inizio);
}

TRapportoInfo CreaInfoBrano(TTesto& testo, const TRichiestaInfo& richiesta, TProgressoInfo& progresso)
{
    // An empty request returns an empty report without touching the session or the collection.
    if (richiesta.testo.empty())
        return {};
    const SessioneMotore sessione(testo);
    const CollezioneTemporanea collezione(testo);
    // Built after the guards, so it is destroyed first and the collection is put back before the
    // session object ends.
    Rapporto rapporto(testo, richiesta, progresso);
    return InfoDiBrano(richiesta.testo) ? rapporto.Brano() : rapporto.Parola();
}
