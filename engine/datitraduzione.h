#pragma once

// The translation data folder: the names of its files, their byte layouts, the header nocc.ind and
// the check that a folder is whole before anyone reads it. Every reader and writer of a data folder
// takes the layout from here.
//
// Conventions of every file: numbers are unsigned big-endian (2 or 3 bytes); words, roots,
// punctuation strings and verses are numbered from 1; the absolute verse number counts every verse
// of the translation (empty ones too) book by book in the translation's own book order.
//
//   nocc.ind     text, CR LF lines: words, roots (0 none), punctuation strings, language word,
//                display name, and "73" on a sixth line only for a 73-book translation
//   vincinl.bin  one byte per book (its chapters), then one byte per chapter (its verses)
//   quorel.bin   the tokens of all verses back to back (see AggiungiToken)
//   quorel.ind   3 bytes per verse: offset in quorel.bin just after the verse
//   puntegg.lst  the punctuation strings, each followed by NUL
//   parole.lst   the word texts concatenated, no separator
//   parole.ind   3 bytes per word: offset in parole.lst just after the word
//   posti.bin    2 bytes per token: the absolute verse of each occurrence, grouped by word
//   nvoltep.bin  3 bytes per word: posti.bin entries of the words up to this one
//   titoli.bin   optional: 3 bytes per verse (1-based offset of its title in this file, 0 none),
//                then the titles, each followed by NUL, in verse order; a verse whose punctuation
//                holds the title byte 14 may still have entry 0, or no titoli.bin at all: no title
//   radici.lst, radici.ind (2 bytes per root, see FineRadice), pararad.bin (2 bytes per word: its
//                root), radapar.bin (2 bytes per word: words grouped by root), nvolter.bin (2 bytes
//                per root: cumulative radapar.bin entries) -- only when the header has roots
//   interlin.bin, interlin.ind (3 bytes per verse: 1-based start in interlin.bin, 0 none) --
//                shipped interlinear text, optional

#include "engine/fileinmemoria.h"
#include "engine/libri.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Dati {

inline constexpr std::string_view Nocc = "nocc.ind";
inline constexpr std::string_view Vincinl = "vincinl.bin";
inline constexpr std::string_view QuorelBin = "quorel.bin";
inline constexpr std::string_view QuorelInd = "quorel.ind";
inline constexpr std::string_view Puntegg = "puntegg.lst";
inline constexpr std::string_view ParoleLst = "parole.lst";
inline constexpr std::string_view ParoleInd = "parole.ind";
inline constexpr std::string_view Posti = "posti.bin";
inline constexpr std::string_view Nvoltep = "nvoltep.bin";
inline constexpr std::string_view Titoli = "titoli.bin";
inline constexpr std::string_view RadiciLst = "radici.lst";
inline constexpr std::string_view RadiciInd = "radici.ind";
inline constexpr std::string_view Pararad = "pararad.bin";
inline constexpr std::string_view Radapar = "radapar.bin";
inline constexpr std::string_view Nvolter = "nvolter.bin";
inline constexpr std::string_view InterlinBin = "interlin.bin";
inline constexpr std::string_view InterlinInd = "interlin.ind";

// Files every usable folder holds, and the five more of a translation with roots.
inline constexpr std::string_view FileSempre[] = {Nocc,      Vincinl,   QuorelBin, QuorelInd, Puntegg,
                                                  ParoleLst, ParoleInd, Posti,     Nvoltep};
inline constexpr std::string_view FileRadici[] = {RadiciLst, RadiciInd, Pararad, Radapar, Nvolter};

// Marker bytes inside punctuation strings.
namespace Segno {
inline constexpr char TestoPrima = 5;             // 5 text 5: text before a verse's first word
inline constexpr char ParentesiApertaDentro = 7;  // then 32 + k: "[" after k letters of the word
inline constexpr char ParentesiChiusaDentro = 8;  // then 32 + k: "]"
inline constexpr char SpecialiInizioDentro = 9;   // then 32 + k: "$" after k letters of the word
inline constexpr char SpecialiFineDentro = 10;    // then 32 + k: "%"
inline constexpr char VersettiVuoti = 11;         // k of them: the next k + 1 verses are empty
inline constexpr char VersettoVuoto = 12;         // the next verse is empty
inline constexpr char FineVersetto = 13;          // 13 13: end of verse and chapter
inline constexpr char Titolo = 14;                // the verse has a title in titoli.bin
inline constexpr char ACapo = 16;                 // line break inside the verse
inline constexpr char SpecialiInizio = '$';
inline constexpr char SpecialiFine = '%';
// Case flags: how the stored lower-case word is written.
inline constexpr char MaiuscolaIniziale = 1;       // "Dio"
inline constexpr char Maiuscolo = 2;               // "GESÙ", and "AB-cd": capitals up to the hyphen
inline constexpr char MaiuscoleParti = 3;          // "Gesù-Cristo"
inline constexpr char MaiuscoloOltreTrattino = 6;  // "AB-Cd": capitals up to the letter after the hyphen
}  // namespace Segno

// Limits the layouts set.
inline constexpr int MaxCapitoliLibro = 255;
inline constexpr int MaxVersettiCapitolo = 255;
inline constexpr int MaxVersetti = 65535;  // 2-byte verse numbers in posti.bin
inline constexpr std::uint32_t Max3Byte = 16777215;
inline constexpr int MaxParoleConRadici = 65535;  // 2-byte numbers in pararad.bin, radapar.bin
inline constexpr int MaxRadici = 65535;
inline constexpr std::size_t LunghezzaRadice = 40;  // a root text is shorter than this
inline constexpr int PrimaRadiceOltre64K = 8001;    // see FineRadice
inline constexpr std::uint32_t LimiteRadiciInd = 32000;
inline constexpr std::size_t MaxRadiciLst = 65536 + LimiteRadiciInd - 2;  // 97,534 bytes
inline constexpr std::size_t MaxInterlineareVersetto = 5999;

// Big-endian numbers. The readers take `s` at byte `pos`; the caller has checked the length.
// Inline: the check of a folder and the search read them once for every byte pair of a Bible.
inline std::uint32_t Leggi2(std::string_view s, std::size_t pos)
{
    return static_cast<unsigned char>(s[pos]) * 256u + static_cast<unsigned char>(s[pos + 1]);
}
inline std::uint32_t Leggi3(std::string_view s, std::size_t pos)
{
    return static_cast<unsigned char>(s[pos]) * 65536u + Leggi2(s, pos + 1);
}
void Aggiungi2(std::string& s, std::uint32_t n);
void Aggiungi3(std::string& s, std::uint32_t n);

// A token of quorel.bin: a word part, pairs 00 00 each worth 65535 then two bytes not both 0, and a
// punctuation part, bytes 00 each worth 255 then one byte not 0. Word 65536 is 00 00 00 01, word
// 65535 FF FF; punctuation 256 is 00 01.
struct Token {
    std::uint32_t parola = 0;
    std::uint32_t punteggiatura = 0;
};
// Appends the token with the fewest bytes; both numbers must be at least 1.
void AggiungiToken(std::string& s, Token t);
// Reads the token at `pos` and moves `pos` past it; false (with `pos` unchanged) when the bytes
// end before the token does.
inline bool LeggiToken(std::string_view s, std::size_t& pos, Token& t)
{
    // Nearly every token is three bytes, a word number and a punctuation number, neither 0.
    if (pos + 3 <= s.size()) {
        const auto* b = reinterpret_cast<const unsigned char*>(s.data() + pos);
        const std::uint32_t parola = b[0] * 256u + b[1];
        if (parola != 0 && b[2] != 0) {
            t = {parola, b[2]};
            pos += 3;
            return true;
        }
    }
    std::size_t i = pos;
    std::uint32_t parola = 0;
    for (;;) {
        if (i + 2 > s.size())
            return false;
        const std::uint32_t valore = Leggi2(s, i);
        i += 2;
        if (valore != 0) {
            parola += valore;
            break;
        }
        parola += 65535;
    }
    std::uint32_t punteggiatura = 0;
    for (;;) {
        if (i >= s.size())
            return false;
        const auto p = static_cast<unsigned char>(s[i++]);
        if (p != 0) {
            punteggiatura += p;
            break;
        }
        punteggiatura += 255;
    }
    t = {parola, punteggiatura};
    pos = i;
    return true;
}

// radici.ind stores an end offset above 65535 less 65536; the reader adds it back only for roots
// numbered PrimaRadiceOltre64K and above whose stored value is below LimiteRadiciInd.
std::uint32_t FineRadice(int radice, std::uint32_t valore);
// The stored value for the end offset of a root, or nothing when the rule cannot express it.
std::optional<std::uint32_t> ValoreFineRadice(int radice, std::uint32_t fine);

// Language words of nocc.ind line 4 and their codes (VLingua); unknown words give 255.
inline constexpr int LinguaSconosciuta = 255;
int CodiceLingua(std::string_view parola);
// The word for a code: "sconosciuta" for a code without one; 111 gives "romeno".
std::string_view NomeLingua(int codice);

// nocc.ind, with the reader's rules: each line trimmed of blanks; a count that is not a number
// reads 0 (roots: -1); no sixth line means 66 books.
struct Intestazione {
    int nParole = 0;
    int nRadici = 0;
    int nPunteggiature = 0;
    std::string lingua;  // line 4 as written (trimmed)
    int codiceLingua = LinguaSconosciuta;
    std::string nome;  // line 5, the display name
    int nLibri = LibriSenzaDeuterocanonici;
};
// Nothing when the text has fewer than five lines. Lines may end in CR LF, LF or CR.
std::optional<Intestazione> AnalizzaIntestazione(std::string_view testo);
// The header's text as the import writes it: CR LF lines, line 6 only for 73 books.
std::string TestoIntestazione(const Intestazione& intestazione);

// A file of the folder, its name matched ignoring case (folders copied from Windows); the plain
// path `cartella / nome` when no such file exists.
std::filesystem::path PercorsoFile(const std::filesystem::path& cartella, std::string_view nome);
// The most bytes of a data folder's header, and of any other file of the layout (no file can be
// larger than posti.bin at its largest); the import reads no larger text, whose words would not
// fit either.
inline constexpr std::size_t MassimoIntestazione = 65536;
inline constexpr std::size_t MassimoFileDati = 2u * Max3Byte;
// The whole file, or nothing when it cannot be read or holds more than `massimo` bytes (then
// `troppoGrande` tells so).
std::optional<std::string> LeggiFile(const std::filesystem::path& percorso, std::size_t massimo,
                                     bool* troppoGrande = nullptr);

// What is wrong with a folder that cannot be read, for whoever tells the user: the file at fault
// (none when the fault lies between files) and, for a file of the wrong size, its size and the
// size its header or the other files ask for.
enum class Difetto { Nessuno, FileIlleggibile, FileTroppoGrande, DimensioneErrata, ContenutoErrato };
struct MotivoDifetto {
    Difetto difetto = Difetto::Nessuno;
    std::string file;
    std::uint64_t dimensione = 0;
    std::uint64_t attesa = 0;
};

// Whether a folder can be read without ever going out of range: every needed file present, sizes
// and offsets consistent with the header and with each other, every token whole inside its verse
// with word and punctuation numbers in range, every occurrence and title inside its file.
// It reads as failed until the check passes, so a path that forgets to set it never reports a
// sound folder; `errore` names the file that is wrong, and `motivo` says what is wrong with it.
struct EsitoControllo {
    bool ok = false;
    std::string errore;
    MotivoDifetto motivo;
    Intestazione intestazione;
    int nCapitoli = 0;
    int nVersetti = 0;
    bool titoli = false;             // titoli.bin present and whole
    bool treByte = false;            // every token of quorel.bin is three bytes long
    bool interlineare = false;       // interlin.bin and interlin.ind present and whole
    std::string erroreInterlineare;  // why the interlinear pair is not usable, when present
    // The bytes of every file the check read, by name, so that whoever opens the folder reads it
    // once; the interlinear pair is not kept (it is read a verse at a time).
    std::map<std::string, FileInMemoria, std::less<>> byte;
};
EsitoControllo ControllaCartella(const std::filesystem::path& cartella);

}  // namespace Dati
