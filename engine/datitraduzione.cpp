/*
 * Encodes and decodes the small pieces of the data folder's layout: big-endian numbers, quorel.bin
 * tokens, radici.ind end offsets, the nocc.ind header and language words. It also reads whole
 * files under a size bound. AggiungiToken is the writing side of LeggiToken, and ValoreFineRadice
 * inverts FineRadice by checking the round trip.
 */
#include "engine/datitraduzione.h"

#include "engine/libri.h"
#include "engine/righetesto.h"
#include "platform/text/case1252.h"
#include "platform/text/findnocase.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <vector>

namespace Dati {

// Writes only the low 16 bits, high byte first, so any higher bits of n are lost.
void Aggiungi2(std::string& s, std::uint32_t n)
{
    s += static_cast<char>((n >> 8) & 0xFF);
    s += static_cast<char>(n & 0xFF);
}

void Aggiungi3(std::string& s, std::uint32_t n)
{
    s += static_cast<char>((n >> 16) & 0xFF);
    Aggiungi2(s, n);
}

void AggiungiToken(std::string& s, Token t)
{
    std::uint32_t parola = t.parola;
    // The loop uses '>', so word 65535 stays FF FF. Word 65536 gives one 00 00 pair, then 00 01.
    // Word 131070 gives 00 00 FF FF.
    while (parola > 65535) {
        s.append(2, '\0');
        parola -= 65535;
    }
    Aggiungi2(s, parola);
    std::uint32_t punteggiatura = t.punteggiatura;
    // Punctuation 256 gives 00 01. Punctuation 255 stays the single byte FF.
    while (punteggiatura > 255) {
        s += '\0';
        punteggiatura -= 255;
    }
    s += static_cast<char>(punteggiatura);
}

std::uint32_t FineRadice(int radice, std::uint32_t valore)
{
    // Root 8001 stored as 100 reads 65636. Root 8000 stored as 100 reads 100. Root 8001 stored as
    // 40000 reads 40000.
    if (radice >= PrimaRadiceOltre64K && valore < LimiteRadiciInd)
        return valore + 65536;
    return valore;
}

std::optional<std::uint32_t> ValoreFineRadice(int radice, std::uint32_t fine)
{
    // The round trip rejects offsets the rule cannot express. Root 9000 with end 500 gives 66036
    // back, not 500, so nothing. Root 10 with end 70000 gives 4464, not 70000, so nothing.
    const std::uint32_t valore = fine > 65535 ? fine - 65536 : fine;
    if (valore > 65535 || FineRadice(radice, valore) != fine)
        return std::nullopt;
    return valore;
}

namespace {

struct Lingua {
    std::string_view nome;
    int codice;
};

// Two words share code 111; NomeLingua stops at the first match, so it names "romeno".
constexpr std::array<Lingua, 15> Lingue = {{
    {"italiano", 0},
    {"inglese", 1},
    {"spagnolo", 2},
    {"francese", 3},
    {"tedesco", 4},
    {"portoghese", 5},
    {"albanese", 6},
    {"ebraico traslitterato", 10},
    {"greco traslitterato", 11},
    {"latino", 20},
    {"ebraico", 100},
    {"greco", 101},
    {"mongolo", 110},
    {"romeno", 111},
    {"dezedo", 111},
}};

std::string_view Rifila(std::string_view s)
{
    // Trims every byte up to and including space, control characters too.
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ')
        s.remove_prefix(1);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ')
        s.remove_suffix(1);
    return s;
}

int Numero(std::string_view s, int seNonNumero)
{
    // from_chars rejects a leading '+', so one is removed first.
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    int valore = 0;
    const auto [fine, errore] = std::from_chars(s.data(), s.data() + s.size(), valore);
    // Empty text, trailing characters such as "12a", and overflow all give the fallback.
    if (s.empty() || errore != std::errc() || fine != s.data() + s.size())
        return seNonNumero;
    return valore;
}

}  // namespace

int CodiceLingua(std::string_view parola)
{
    // Compared trimmed and lower-cased, so " Latino " gives 20.
    const std::string minuscola = platform::lower1252(Rifila(parola));
    for (const Lingua& lingua : Lingue) {
        if (lingua.nome == minuscola)
            return lingua.codice;
    }
    return LinguaSconosciuta;
}

std::string_view NomeLingua(int codice)
{
    for (const Lingua& lingua : Lingue) {
        if (lingua.codice == codice)
            return lingua.nome;
    }
    return "sconosciuta";
}

std::optional<Intestazione> AnalizzaIntestazione(std::string_view testo)
{
    const std::vector<std::string> righe = RigheTesto(testo);
    if (righe.size() < 5)
        return std::nullopt;
    Intestazione i;
    i.nParole = Numero(Rifila(righe[0]), 0);
    i.nRadici = Numero(Rifila(righe[1]), -1);
    i.nPunteggiature = Numero(Rifila(righe[2]), 0);
    i.lingua = Rifila(righe[3]);
    i.codiceLingua = CodiceLingua(i.lingua);
    i.nome = Rifila(righe[4]);
    i.nLibri = righe.size() > 5 ? Numero(Rifila(righe[5]), 0) : LibriSenzaDeuterocanonici;
    return i;
}

std::string TestoIntestazione(const Intestazione& intestazione)
{
    std::string testo;
    // Every value stays on its own line: a line end inside one would shift the lines after it.
    auto riga = [&testo](std::string_view s) {
        for (char c : s)
            testo += c == '\r' || c == '\n' ? ' ' : c;
        testo += "\r\n";
    };
    riga(std::to_string(intestazione.nParole));
    riga(std::to_string(intestazione.nRadici));
    riga(std::to_string(intestazione.nPunteggiature));
    riga(intestazione.lingua);
    riga(intestazione.nome);
    // Any book count other than 73 is written as no sixth line, which reads back as 66.
    if (intestazione.nLibri == LibriConDeuterocanonici)
        riga(std::to_string(LibriConDeuterocanonici));
    return testo;
}

std::filesystem::path PercorsoFile(const std::filesystem::path& cartella, std::string_view nome)
{
    if (auto trovato = platform::findNoCase(cartella, nome))
        return *trovato;
    return cartella / nome;
}

std::optional<std::string> LeggiFile(const std::filesystem::path& percorso, std::size_t massimo, bool* troppoGrande)
{
    if (troppoGrande)
        *troppoGrande = false;
    std::error_code ec;
    // A missing or non-regular path gives nothing with troppoGrande left false.
    if (!std::filesystem::is_regular_file(percorso, ec))
        return std::nullopt;
    const auto dimensione = std::filesystem::file_size(percorso, ec);
    // When the size cannot be read, reading starts from an empty buffer and the loop below
    // enforces the bound.
    if (!ec && dimensione > massimo) {
        if (troppoGrande)
            *troppoGrande = true;
        return std::nullopt;
    }
    std::FILE* file = std::fopen(percorso.c_str(), "rb");
    if (!file)
        return std::nullopt;
    // One read of the size the file has; a file that grew meanwhile is read on to its end, or to
    // its bound.
    std::string contenuto(ec ? 0 : static_cast<std::size_t>(dimensione), '\0');
    contenuto.resize(std::fread(contenuto.data(), 1, contenuto.size(), file));
    char resto[4096];
    bool oltre = false;
    // Stops as soon as the content passes massimo, so at most 4096 bytes beyond the bound are
    // held.
    for (std::size_t letti; !oltre && (letti = std::fread(resto, 1, sizeof resto, file)) > 0;) {
        contenuto.append(resto, letti);
        oltre = contenuto.size() > massimo;
    }
    if (oltre) {
        std::fclose(file);
        if (troppoGrande)
            *troppoGrande = true;
        return std::nullopt;
    }
    // A read error gives nothing rather than a shortened file.
    const bool errore = std::ferror(file) != 0;
    std::fclose(file);
    if (errore)
        return std::nullopt;
    return contenuto;
}

}  // namespace Dati
