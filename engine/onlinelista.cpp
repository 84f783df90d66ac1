/*
 * Turns the server's list text into TVoceOnline entries and picks the translations still to add.
 * LeggiElencoOnline splits the text into lines with RigheLista, cuts each line at its first three
 * commas and reads the book count with LibriDelCampo. VersioniOnlineDaAggiungere then filters that
 * result against the installed names.
 */
#include "engine/onlinelista.h"

#include "engine/libri.h"

#include <algorithm>
#include <charconv>

namespace {

std::vector<std::string> RigheLista(const std::string& testo)
{
    // CR LF, a lone CR and a lone LF each end one line. "a\r\n\r\nb" gives {"a", "", "b"}, and a
    // final line end adds no empty line.
    std::vector<std::string> righe;
    std::size_t inizio = 0;
    while (inizio < testo.size()) {
        const auto fine = testo.find_first_of("\r\n", inizio);
        if (fine == std::string::npos) {
            righe.push_back(testo.substr(inizio));
            break;
        }
        righe.push_back(testo.substr(inizio, fine - inizio));
        inizio = fine + (testo.compare(fine, 2, "\r\n") == 0 ? 2 : 1);
    }
    return righe;
}

// The book count of a translation line: 0 when the field is not a number; -1 when it is a number
// no translation can have (negative, or more books than the format holds).
int LibriDelCampo(const std::string& testo)
{
    // from_chars takes a leading "-" but no blank or "+". So "66" gives 66, "99" and "-3" give -1,
    // and " 5" or "abc" give 0.
    long long n = 0;
    const auto [fine, errore] = std::from_chars(testo.data(), testo.data() + testo.size(), n);
    // A run of digits too long for long long is a number all the same, so it counts as impossible,
    // not unreadable.
    if (errore == std::errc::result_out_of_range && fine == testo.data() + testo.size())
        return -1;
    if (errore != std::errc() || fine != testo.data() + testo.size())
        return 0;
    return n < 0 || n > LibriConDeuterocanonici ? -1 : static_cast<int>(n);
}

}  // namespace

std::vector<TVoceOnline> LeggiElencoOnline(const std::string& testo, std::vector<std::string>* scartate)
{
    std::vector<TVoceOnline> elenco;
    for (const auto& riga : RigheLista(testo)) {
        const auto v1 = riga.find(',');
        const auto v2 = v1 == std::string::npos ? v1 : riga.find(',', v1 + 1);
        const auto v3 = v2 == std::string::npos ? v2 : riga.find(',', v2 + 1);
        if (v3 == std::string::npos)
            continue;
        // "NR,v,66,Nuova" gives v1 2, v2 4 and v3 7, so the name is "NR", the kind "v", the count
        // "66" and the installed name "Nuova". A "c" line never has its count read.
        const std::string tipo = riga.substr(v1 + 1, v2 - v1 - 1);
        if (tipo != "v" && tipo != "c")
            continue;
        const int libri = tipo == "v" ? LibriDelCampo(riga.substr(v2 + 1, v3 - v2 - 1)) : 0;
        if (libri < 0) {
            if (scartate)
                scartate->push_back(riga);
            continue;
        }
        elenco.push_back({riga.substr(0, v1), tipo[0], libri, riga.substr(v3 + 1)});
    }
    return elenco;
}

std::vector<TVoceOnline> VersioniOnlineDaAggiungere(const std::vector<TVoceOnline>& elenco,
                                                    std::vector<std::string> installate)
{
    std::vector<TVoceOnline> nuove;
    for (const auto& voce : elenco) {
        if (voce.Tipo != 'v')
            continue;
        // Names are compared byte for byte, as the list and the program write them.
        if (std::find(installate.begin(), installate.end(), voce.NomeSostituto()) != installate.end())
            continue;
        // The added entry's program name joins `installate`, so a later entry whose fourth field
        // names it is skipped.
        installate.push_back(voce.NomeLista());
        nuove.push_back(voce);
    }
    return nuove;
}
