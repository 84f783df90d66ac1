#pragma once

#include <string>
#include <utility>
#include <vector>

// A line of the report of an import run: interface texts (by number) and literal texts, in order.
// The engine never formats interface texts; the window or the command that shows the report does.
struct ParteRapporto {
    ParteRapporto(int numero) : testo(numero) { }
    ParteRapporto(std::string letterale) : parola(std::move(letterale)) { }
    ParteRapporto(const char* letterale) : parola(letterale) { }

    int testo = 0;       // interface text number; 0 for a literal text
    std::string parola;  // the literal text (Windows-1252)

    bool operator==(const ParteRapporto&) const = default;
};
using RigaRapporto = std::vector<ParteRapporto>;

// Interface texts of the report.
namespace TestoRapporto {
inline constexpr int OsisFuoriOrdine = 2788;    // + the osisID
inline constexpr int SecondoTitolo = 2870;      // + book, " ", chapter, ":", verse, "."
inline constexpr int VersettiTroppi = 2871;     // + book, " ", chapter: more than 255 verses
inline constexpr int TitoloAperto = 2872;       // + book, " ", chapter, ":", verse, "."
inline constexpr int CapitoliTroppi = 2873;     // + book: more than 255 chapters
inline constexpr int FileLibroMancante = 2874;  // + folder + file name + " " + 2875
inline constexpr int FileLibroMancanteFine = 2875;
inline constexpr int TestoTroppoLungo = 2876;   // more than 65,535 verses
inline constexpr int FileNonScritto = 2877;     // + folder + file name + "."
inline constexpr int FileTroppoGrande = 2878;   // + file name: beyond 16,777,215 bytes or entries
inline constexpr int FileIlleggibile = 2879;    // + path: unreadable, or a book file with no line
inline constexpr int ParoleSenzaRadice = 2880;  // + count + 2881 [+ 2882] + ":" + words + "."
inline constexpr int ParoleSenzaRadice2 = 2881;
inline constexpr int ParoleSenzaRadiceAltre = 2882;
inline constexpr int RadiceTroppoLunga = 2883;  // + root: 40 bytes or more; no root file written
inline constexpr int RadiciTroppoLunghe = 2884;
inline constexpr int ParoleTroppeRadici = 2885;  // more than 65,535 words for 2-byte root files
inline constexpr int NessunaRadice = 2886;
inline constexpr int NessunTesto = 2887;  // no verse or no word: nothing written
inline constexpr int TitoloRapporto = 2888;
inline constexpr int FileIncompleto = 2890;  // + path: the file ends inside its document
// Characters of an OSIS text with no Windows-1252 form, each read as "¿": + count + 2893 + the
// characters (U+hhhh) + 2894 + the first verses where they stood (osisIDs) + ".".
inline constexpr int CaratteriSostituiti = 2892;
inline constexpr int CaratteriSostituitiQuali = 2893;
inline constexpr int CaratteriSostituitiDove = 2894;
inline constexpr int OsisVersettiMancanti = 2895;  // + book, " ", chapter, ":", verse[-verse]: left empty
inline constexpr int OsisCapitoloMancante = 2896;  // + book, " ", chapter: left empty
inline constexpr int OsisLibroMancante = 2897;     // + book: no chapters
// The OSIS file holds no book of a Testament: one line for its books, all without chapters.
inline constexpr int NessunAnticoTestamento = 30720;
inline constexpr int NessunNuovoTestamento = 30721;
}  // namespace TestoRapporto
