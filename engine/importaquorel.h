#pragma once

// The import of a translation: a folder of plain-text book files or one OSIS file becomes a
// translation data folder. The reading fills the working state book by book (ElaboraLibro turns
// the lines of one book into tokens, words, punctuation strings, titles and counts); the writing
// numbers the words in sorted order and writes every file. The new folder is assembled beside the
// output folder and put in place only when every file was written, so a failed or cancelled run
// never leaves a half-written translation behind.

#include "engine/funzioneprogresso.h"
#include "engine/libri.h"
#include "engine/rapportoimportazione.h"
#include "platform/esito.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct OpzioniImportazione {
    // The folder of the book files, or the OSIS file.
    std::filesystem::path ingresso;
    // The data folder to write (created when missing, with its parents).
    std::filesystem::path uscita;
    // Plain-text import only: the display name and the language code (VLingua; -1 unknown).
    std::string nome;
    int codiceLingua = -1;
    // The full name of a program book 1 to 73 in the current book language (Windows-1252): book
    // files are named after it and, unless nomeLibroRapporto is given, the report names books with it.
    std::function<std::string(int libro)> nomeLibro;
    // The full name the report gives a program book, in the language of the report's texts.
    std::function<std::string(int libro)> nomeLibroRapporto;
    // Percent done; returning 0 cancels the run. May be empty.
    FunzioneProgresso progresso;
};

// What became of an import.
enum class CodiceImportazione {
    Fatta,
    // The user cancelled while the data folder was being written: the translation is in place all
    // the same, without roots when they were not written yet.
    AnnullataInScrittura,
    Annullata,   // the user cancelled before the writing: nothing was written
    NonScritta,  // the input or the disk refused it (the report says why): nothing was written
};

// The outcome of an import and the report shown to the user.
struct EsitoImportazione {
    platform::Esito<CodiceImportazione> stato;
    std::vector<RigaRapporto> rapporto;

    // The translation is in place.
    bool Scritta() const { return stato.ok() || stato.codice == CodiceImportazione::AnnullataInScrittura; }
    bool Annullata() const
    {
        return stato.codice == CodiceImportazione::Annullata ||
            stato.codice == CodiceImportazione::AnnullataInScrittura;
    }
};

EsitoImportazione ImportaTesto(const OpzioniImportazione& opzioni);
EsitoImportazione ImportaOSIS(const OpzioniImportazione& opzioni);

// The language word of nocc.ind for a language code; "sconosciuta" for any other code.
std::string_view NomeLinguaImportazione(int codice);

// Characters of OSIS text that a line would read as markers travel in the lines as these bytes,
// which the book reader stores back as the characters themselves.
namespace LetteraleOsis {
inline constexpr char Barra = 0x1C;      // "/"
inline constexpr char Verticale = 0x1D;  // "|"
inline constexpr char Sterlina = 0x1E;   // "£"
}  // namespace LetteraleOsis

// The working state of one run; ImportaTesto and ImportaOSIS drive it.
class TImportaQuorel {
public:
    explicit TImportaQuorel(const OpzioniImportazione& opzioni);

    // Reading (plain-text books or OSIS) into the working state.
    void LeggiLibriTesto();
    void LeggiOSIS();
    // Turns the lines in Righe into the book at position a (in the translation's order for a
    // plain-text import, in the 73-book order for an OSIS import).
    void ElaboraLibro(int a);
    // Writes the data folder; false when nothing was put in place.
    bool Scrivi();

    std::vector<std::string> Righe;
    std::vector<RigaRapporto> Rapporto;
    int NumeroLibri = LibriSenzaDeuterocanonici;
    int CodiceLingua = -1;
    std::string Nome;
    std::string Lingua = "sconosciuta";
    bool Annullata = false;
    // The OSIS file ends inside its document (cut short): nothing may be written from it.
    bool Incompleto = false;

private:
    struct Parola {
        std::string testo;          // lower case
        std::vector<int> versetti;  // absolute verse of each occurrence, in text order
    };

    bool Progresso(int percentuale);
    void ProgressoLibro(int a);
    std::string NomeLibroPosizione(int a) const;
    void ScandisciVersetto(const std::string& t, int a, int capitolo, int versetto, bool& titolo, int& token);
    void ChiudiParola(std::string& w, std::string& p, int& token);
    int IdParola(const std::string& l);
    void RegistraPunteggiatura(std::string& p);
    std::string CapitoliPerLibro() const;
    bool ControllaLimiti();
    bool ScriviDati(const std::filesystem::path& cartella, int& nRadici);
    int ScriviRadici(const std::filesystem::path& cartella, const std::vector<int>& ordine);
    bool ScriviFile(const std::filesystem::path& cartella, std::string_view nome, const std::string& dati);
    bool MettiAlPosto(const std::filesystem::path& nuova, const std::filesystem::path& uscita);
    std::filesystem::path CartellaUscita() const;

    OpzioniImportazione opzioni_;
    std::filesystem::path cartellaIngresso_;  // where parole_radici.txt is looked for
    bool osis_ = false;

    std::vector<Parola> parole_;                     // by id - 1
    std::unordered_map<std::string, int> idParole_;  // lower-case word -> id
    std::vector<std::string> punteggiature_;         // in the order first met
    std::unordered_map<std::string, int> indicePunteggiature_;
    std::vector<int> tokenId_;
    std::vector<int> tokenPunteggiatura_;
    std::vector<int> tokenPerVersetto_;
    std::vector<int> titoloVersetto_;
    std::string titoli_;
    std::string versettiPerCapitolo_;
    // Chapters of each book position read (index = position, from 1), in the reading's order.
    std::vector<int> capitoli_;
    int versettoCorrente_ = 1;
    // Where the book reader's share of the progress bar starts.
    int progressoDa_ = 0;
    bool limitiSuperati_ = false;
};
