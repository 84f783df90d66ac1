/*
 * Each function reads through a string_view and returns a new string, except SostituisciTutti,
 * which rebuilds t in place; the character tests compare raw byte values.
 */
#include "engine/utilita.h"

#include <utility>

std::string TogliFine(std::string_view s, int n)
{
    if (n <= 0)
        return std::string(s);
    // n is positive here, so the cast keeps its value; "abc" with n 3 gives "".
    if (static_cast<std::size_t>(n) >= s.size())
        return {};
    return std::string(s.substr(0, s.size() - n));
}

std::string DopoCarattere(std::string_view s, char c)
{
    const auto i = s.find(c);
    // i + 1 skips c itself: "a=b" with '=' gives "b".
    return std::string(i == std::string_view::npos ? s : s.substr(i + 1));
}

std::string PrimaDiCarattere(std::string_view s, char c)
{
    // find gives npos when c is absent, and substr clamps that count to the length.
    return std::string(s.substr(0, s.find(c)));
}

std::string TogliSuffisso(std::string_view s, std::string_view suffisso)
{
    if (!suffisso.empty() && s.ends_with(suffisso))
        s.remove_suffix(suffisso.size());
    return std::string(s);
}

void SostituisciTutti(std::string& t, std::string_view cosa, std::string_view con)
{
    std::size_t p = t.find(cosa);
    // An empty `cosa` would match at every position without advancing, so t is left as it is.
    if (cosa.empty() || p == std::string::npos)
        return;
    std::string out;
    std::size_t da = 0;
    // Each search starts after the previous match: "aaa" with "aa" replaced by "b" gives "ba".
    for (; p != std::string::npos; p = t.find(cosa, da)) {
        out.append(t, da, p - da);
        out += con;
        da = p + cosa.size();
    }
    out.append(t, da);
    t = std::move(out);
}

std::string RifilaSpazi(std::string_view s)
{
    const size_t inizio = s.find_first_not_of(' ');
    if (inizio == std::string_view::npos)
        return {};
    // Only ' ' counts as blank; "  ab " gives start 2, last 3, length 2.
    return std::string(s.substr(inizio, s.find_last_not_of(' ') - inizio + 1));
}

bool ECifra(char c)
{
    return c >= '0' && c <= '9';
}

bool ELettera(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool ELetteraAnsi(char c)
{
    // Read as unsigned so that bytes above 127 compare as 128 to 255.
    const auto u = static_cast<unsigned char>(c);
    return ELettera(c) || (u >= 192 && u != 215 && u != 247);
}
