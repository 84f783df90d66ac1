/*
 * Builds the addresses of the server's pages from a base folder, putting every value through
 * CodificaValoreUrl so it stays one query value.
 */
#include "engine/onlineurl.h"

#include "engine/suffissoonline.h"

#include <cstring>

std::string CodificaValoreUrl(const std::string& valore)
{
    static const char cifre[] = "0123456789ABCDEF";
    std::string codificato;
    codificato.reserve(valore.size());
    for (const char c : valore) {
        const auto b = static_cast<unsigned char>(c);
        // The byte 0 is below the blank, so strchr never meets its terminator. "Gv 3,16" becomes
        // "Gv%203,16", "=" becomes "%3D", and byte 0xE8 becomes "%E8".
        if (b > ' ' && b < 127 && !std::strchr("%&+#=", c)) {
            codificato += c;
            continue;
        }
        codificato += '%';
        codificato += cifre[b >> 4];
        codificato += cifre[b & 15];
    }
    return codificato;
}

std::string IndirizzoBase(const std::string& url)
{
    // "a/b/versioni.txt" gives "a/b/"; an address without "/" gives "".
    const auto barra = url.rfind('/');
    return barra == std::string::npos ? std::string() : url.substr(0, barra + 1);
}

std::string NomeSulServer(const std::string& nomeLista)
{
    // The last bytes are cut by length alone, without checking that they are the suffix; a name
    // shorter than the suffix gives "".
    return nomeLista.size() < kSuffissoOnline.size() ? std::string()
                                                     : nomeLista.substr(0, nomeLista.size() - kSuffissoOnline.size());
}

std::string UrlTestoOnline(const std::string& base, const std::string& riferimento, const std::string& nomeServer)
{
    return base + "testoprg.php?riferimento=" + CodificaValoreUrl(riferimento) +
        "&versioni[]=" + CodificaValoreUrl(nomeServer);
}

std::string UrlRicercaOnline(const std::string& base, const std::string& frase, const std::string& nomeServer,
                             const std::string& brano)
{
    std::string url =
        base + "ricercaprg.php?frase=" + CodificaValoreUrl(frase) + "&versione=" + CodificaValoreUrl(nomeServer);
    if (!brano.empty())
        url += "&brano=" + CodificaValoreUrl(brano);
    return url;
}

std::string UrlConteggioOnline(const std::string& base, const std::string& comando)
{
    return base + "sqlprg.php?comando=" + CodificaValoreUrl(comando);
}
