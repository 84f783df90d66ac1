/*
 * Keeps the names of the 73 books in one language in three vectors indexed by book number, with
 * slot 0 for the unknown book, plus an index of every recognised abbreviation sorted for binary
 * search. Carica fills the vectors from a table file and the setters change single entries. Any
 * change to the recognised abbreviations must be followed by CreaIndiceAbbreviazioni, because
 * LibroDiAbbreviazione searches only the index. The constructor, Carica and
 * SetAbbreviazioniRiconosciute all rebuild it. OrdineLibri73 maps a book position in a 73-book
 * translation to the program's book number.
 */
#include "engine/nomilibri.h"

#include "platform/text/case1252.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>

namespace {

const std::string kSconosciuto = "Sconosciuto";

bool Valido(int n)
{
    // Slot 0 counts as valid, so the unknown book can be read and renamed like any other.
    return n >= 0 && n <= TNomiLibri::nLibri;
}

std::string Trim(const std::string& s)
{
    const auto inizio = s.find_first_not_of(' ');
    if (inizio == std::string::npos)
        return {};
    // Only blanks are trimmed, not tabs: "  ab c " gives inizio 2 and last 5, so substr(2, 4) is
    // "ab c".
    return s.substr(inizio, s.find_last_not_of(' ') - inizio + 1);
}

std::vector<std::string> Righe(const std::string& testo)
{
    // Empty lines in the middle are kept, so line k still belongs to book k. Every CR is dropped,
    // not only one before LF. "a\r\n\r\nb" gives {"a", "", "b"}, and a final line without LF is
    // kept only when it is not empty.
    std::vector<std::string> righe;
    std::string riga;
    for (char c : testo) {
        if (c == '\n') {
            righe.push_back(riga);
            riga.clear();
        } else if (c != '\r') {
            riga += c;
        }
    }
    if (!riga.empty())
        righe.push_back(riga);
    return righe;
}

}  // namespace

TNomiLibri::TNomiLibri() : titoli_(nLibri + 1), abbreviazioni_(nLibri + 1), riconosciute_(nLibri + 1)
{
    // Carica and its clearing loop start at book 1, so this slot keeps "Sconosciuto" across every
    // load.
    titoli_[0] = abbreviazioni_[0] = riconosciute_[0] = kSconosciuto;
    CreaIndiceAbbreviazioni();
}

std::string TNomiLibri::NomeFile(int lingua)
{
    static constexpr std::array<const char*, 5> kSuffissi = {"it", "en", "es", "fr", "ro"};
    // A language outside 0..4 falls back to Italian, e.g. 7 gives "nomilibri_it.txt".
    if (lingua < 0 || lingua >= static_cast<int>(kSuffissi.size()))
        lingua = 0;
    return std::string("nomilibri_") + kSuffissi[lingua] + ".txt";
}

// A table file holds, in Windows-1252 (Romanian in the coding of the font "Dezedo"), one line per
// book in program order 1 to 73: the full name, ",", the display abbreviation, ";", then the
// recognised abbreviations in lower case separated by ",". Lines end in LF or CR LF.
bool TNomiLibri::Carica(const std::filesystem::path& cartellaDati, int lingua)
{
    // Cleared first, so a failed load leaves empty names rather than those of the previous
    // language.
    for (int n = 1; n <= nLibri; ++n)
        titoli_[n].clear(), abbreviazioni_[n].clear(), riconosciute_[n].clear();

    std::ifstream file(cartellaDati / NomeFile(lingua), std::ios::binary);
    // The whole file is read as raw bytes; a file that cannot be opened gives empty text.
    const std::string testo((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const auto righe = Righe(testo);
    // Lines after the 73rd are ignored; fewer lines leave every name empty.
    const bool completo = file && righe.size() >= static_cast<std::size_t>(nLibri);
    for (int n = 1; completo && n <= nLibri; ++n) {
        const std::string& riga = righe[n - 1];
        // "Genesi,Gn;gen,gn" gives virgola 6 and puntoEVirgola 9, so the title is "Genesi", the
        // abbreviation substr(7, 2) is "Gn" and the recognised list is "gen,gn". The ";" is
        // searched from the comma, so one inside the title is not taken. With no ";", npos makes
        // the abbreviation the rest of the line.
        const auto virgola = riga.find(',');
        const auto puntoEVirgola = riga.find(';', virgola == std::string::npos ? 0 : virgola);
        titoli_[n] = riga.substr(0, virgola);
        if (virgola != std::string::npos)
            abbreviazioni_[n] = riga.substr(virgola + 1, puntoEVirgola - std::min(puntoEVirgola, virgola + 1));
        if (puntoEVirgola != std::string::npos)
            riconosciute_[n] = riga.substr(puntoEVirgola + 1);
    }
    // Rebuilt even when the file was incomplete, so a failed load leaves only the leading entry. A
    // repeat found here is not reported.
    CreaIndiceAbbreviazioni();
    return completo;
}

std::string TNomiLibri::Libro(int n) const
{
    return Valido(n) ? titoli_[n] : std::string();
}

void TNomiLibri::SetLibro(int n, const std::string& testo)
{
    // Empty text is ignored, so a name can never be blanked through the setter.
    if (Valido(n) && !testo.empty())
        titoli_[n] = testo;
}

std::string TNomiLibri::Abbreviazione(int n) const
{
    return Valido(n) ? abbreviazioni_[n] : std::string();
}

void TNomiLibri::SetAbbreviazione(int n, const std::string& testo)
{
    if (Valido(n) && !testo.empty())
        abbreviazioni_[n] = testo;
}

std::string TNomiLibri::AbbreviazioniRiconosciute(int n) const
{
    return Valido(n) ? riconosciute_[n] : std::string();
}

void TNomiLibri::SetAbbreviazioniRiconosciute(int n, const std::string& testo, bool controlloAmbiguita)
{
    if (!Valido(n))
        return;
    std::string nuovo = Trim(testo);
    // Each pass removes one blank after a comma, so "a,  b" becomes "a, b" and then "a,b". Blanks
    // before a comma stay, but the index trims each piece.
    for (auto pos = nuovo.find(", "); pos != std::string::npos; pos = nuovo.find(", "))
        nuovo.erase(pos + 1, 1);
    // An empty entry names nothing; a list of nothing else is no list, as an empty one is not.
    std::string voci;
    // The bound inizio <= size lets the last piece be read. Empty pieces are dropped, so
    // "gn,,gen," becomes "gn,gen".
    for (std::size_t inizio = 0; inizio <= nuovo.size();) {
        const std::size_t fine = std::min(nuovo.find(',', inizio), nuovo.size());
        if (fine > inizio)
            voci.append(voci.empty() ? "" : ",").append(nuovo, inizio, fine - inizio);
        inizio = fine + 1;
    }
    nuovo = voci;
    // An empty result keeps the old list, so the recognised abbreviations of a book can never be
    // cleared here.
    if (nuovo.empty() || nuovo == riconosciute_[n])
        return;
    const std::string vecchio = riconosciute_[n];
    riconosciute_[n] = nuovo;
    // Without controlloAmbiguita an ambiguous index is kept. The stable sort leaves the lower book
    // number first among equal keys, and the look-up finds that one.
    if (!CreaIndiceAbbreviazioni() && controlloAmbiguita) {
        // Rebuilding after the restore brings the index back in line with the vectors.
        riconosciute_[n] = vecchio;
        CreaIndiceAbbreviazioni();
    }
}

std::string TNomiLibri::PrimaAbbreviazioneRiconosciuta(int n) const
{
    const std::string tutte = AbbreviazioniRiconosciute(n);
    // With no comma, find gives npos and substr returns the whole list; an empty list gives "".
    return tutte.substr(0, tutte.find(','));
}

// The pairs are sorted on the abbreviation alone, by the same comparison the look-up uses, so a
// user's abbreviation holding a blank ("x y") can never hide "x" from the binary search. "Ge" and
// "ge" count as a repeat: the look-up cannot tell them apart.
bool TNomiLibri::CreaIndiceAbbreviazioni()
{
    indice_.clear();
    for (int n = 1; n <= nLibri; ++n) {
        const std::string& tutte = riconosciute_[n];
        std::size_t inizio = 0;
        while (inizio <= tutte.size()) {
            auto fine = tutte.find(',', inizio);
            if (fine == std::string::npos)
                fine = tutte.size();
            std::string pezzo = Trim(tutte.substr(inizio, fine - inizio));
            if (!pezzo.empty())
                indice_.emplace_back(std::move(pezzo), n);
            inizio = fine + 1;
        }
    }
    // The sort is stable so pieces that compare equal stay in book order.
    std::stable_sort(indice_.begin(), indice_.end(),
                     [](const auto& a, const auto& b) { return platform::compareNoCase1252(a.first, b.first) < 0; });
    bool senzaRipetizioni = true;
    // After the sort, repeats are neighbours, so comparing each entry with the one before finds
    // them all.
    for (std::size_t k = 1; k < indice_.size(); ++k) {
        if (platform::equalNoCase1252(indice_[k].first, indice_[k - 1].first))
            senzaRipetizioni = false;
    }
    // The leading entry is inserted after the sort and the repeat check, so it is never compared
    // and can never count as a repeat.
    indice_.insert(indice_.begin(), {kSconosciuto, 1});
    return senzaRipetizioni;
}

int TNomiLibri::LibroDiAbbreviazione(const std::string& abbreviazione) const
{
    // The search starts past the leading entry, which is outside the sorted order.
    const auto primo = indice_.begin() + 1;
    const auto trovato =
        std::lower_bound(primo, indice_.end(), abbreviazione, [](const auto& voce, const std::string& cercata) {
            return platform::compareNoCase1252(voce.first, cercata) < 0;
        });
    // Only a case-insensitive exact match counts; a prefix of an abbreviation gives 0.
    if (trovato == indice_.end() || platform::compareNoCase1252(trovato->first, abbreviazione) != 0)
        return 0;
    return trovato->second;
}

int OrdineLibri73(int p)
{
    // For example, position 17 gives book 67 and position 19 gives book 17; anything outside 1..73
    // gives 0.
    static constexpr int kOrdine[TNomiLibri::nLibri + 1] = {
        0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 67, 68, 17, 69, 70, 18, 19, 20,
        21, 22, 71, 72, 23, 24, 25, 73, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42,
        43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66};
    return p >= 1 && p <= TNomiLibri::nLibri ? kOrdine[p] : 0;
}
