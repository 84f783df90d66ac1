#include "notes/parole.h"

#include "platform/text/case1252.h"

namespace {

// The letters of the word index: ASCII letters and the accented ones (0xC0 to 0xFF), without the
// multiplication and division signs.
bool Lettera(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}

bool LetteraOCifra(unsigned char c)
{
    return Lettera(c) || (c >= '0' && c <= '9');
}

bool CarattereDiParola(unsigned char c)
{
    return LetteraOCifra(c) || c == '-';
}

}  // namespace

std::vector<std::string> ParoleDelTesto(const std::string& testo)
{
    const std::string minuscolo = platform::lower1252(testo);
    const auto* t = reinterpret_cast<const unsigned char*>(minuscolo.data());
    size_t inizio = 0, fine = minuscolo.size();
    // Leading and trailing characters that are neither letters nor digits do not count.
    auto pulisci = [&] {
        while (inizio < fine && !LetteraOCifra(t[inizio]))
            ++inizio;
        while (fine > inizio && !LetteraOCifra(t[fine - 1]))
            --fine;
    };
    std::vector<std::string> parole;
    pulisci();
    while (inizio < fine) {
        size_t dopo = inizio;
        while (dopo < fine && CarattereDiParola(t[dopo]))
            ++dopo;
        std::string parola = minuscolo.substr(inizio, dopo - inizio);
        if (fine - dopo > 1 && t[dopo] == '\'' && (Lettera(t[dopo + 1]) || t[dopo + 1] == '\\')) {
            parola += '\'';
            ++dopo;
        }
        parole.push_back(std::move(parola));
        inizio = dopo;
        pulisci();
    }
    return parole;
}
