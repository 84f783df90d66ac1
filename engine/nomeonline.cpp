/*
 * Screens names in an online list: NomeOnlineSicuro rejects an empty name, a name over 64 bytes,
 * any "..", control bytes, slashes, quotes and '%', and LeggiElencoOnlineSicuro parses only the
 * first lines of the text and drops each entry whose names fail.
 */
#include "engine/nomeonline.h"

#include <algorithm>

bool NomeOnlineSicuro(const std::string& nome)
{
    if (nome.empty() || nome.size() > 64 || nome.find("..") != std::string::npos)
        return false;
    return std::none_of(nome.begin(), nome.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7f || c == '/' || c == '\\' || c == '"' || c == '\'' || c == '%';
    });
}

std::vector<TVoceOnline> LeggiElencoOnlineSicuro(const std::string& testo, std::size_t maxRighe,
                                                 std::vector<std::string>* scartate)
{
    std::size_t fine = 0;
    // fine moves line by line, counting "\r\n" as one break: maxRighe 2 on "a\r\nb\nc" keeps
    // "a\r\nb\n", and maxRighe 0 keeps nothing.
    for (std::size_t righe = 0; righe < maxRighe && fine < testo.size(); ++righe) {
        fine = testo.find_first_of("\r\n", fine);
        if (fine == std::string::npos)
            fine = testo.size();
        else
            fine += testo.compare(fine, 2, "\r\n") == 0 ? 2 : 1;
    }
    std::vector<TVoceOnline> elenco = LeggiElencoOnline(testo.substr(0, fine), scartate);
    std::erase_if(elenco, [](const TVoceOnline& voce) {
        // An empty NomeInstallato is not checked and does not drop the entry.
        return !NomeOnlineSicuro(voce.Nome) || (!voce.NomeInstallato.empty() && !NomeOnlineSicuro(voce.NomeInstallato));
    });
    return elenco;
}
