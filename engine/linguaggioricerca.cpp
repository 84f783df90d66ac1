/*
 * Reads and describes search expressions. SimboliRicerca::Di picks the bracket, prefix and
 * operator characters by language, and LinguaggioRicerca reads a prefix, an operator or a term off
 * the front of a string_view, trimming leading spaces before and after. DescriviEspressione drives
 * these readers in a loop, reading an operator before every term but the first, and builds an RTF
 * fragment with italic interface texts between the escaped terms. Which bytes are word characters
 * is decided per language by Parola.
 */
#include "engine/linguaggioricerca.h"

#include <array>
#include <vector>

#include "engine/espressione.h"
#include "platform/text/case1252.h"

namespace {

using u8 = unsigned char;

// Roles follow the struct's field order, so '*' begins with, '#' contains, '/' root, '\' same
// root, ':' operator 8, '|' operator 2 and '~' operator 3.
constexpr SimboliRicerca SimboliNormali{'(', ')', '[', ']', '*', '#', ':', '/', '\\', '|', '~'};
// Inizia never matches a 0 role, so Hebrew has no contains prefix and no same-root prefix.
constexpr SimboliRicerca SimboliEbraici{0x84, 0x96, 0xD5, 0xC0, 0xA8, 0, 0xD4, 0xD6, 0, '{', 0xF4};

// The letters, vowel points and marks of the Hebrew font.
constexpr std::array<u8, 144> LettereEbraiche{
    0x41, 0x61, 0x81, 0x62, 0x42, 0x67, 0x47, 0x64, 0x44, 0x68, 0x48, 0x77, 0x57, 0x7A, 0x5A, 0x6A, 0x66, 0x46,
    0x79, 0x59, 0x5E, 0x2B, 0x6B, 0x4B, 0x26, 0x2A, 0x2F, 0x6C, 0x4C, 0x21, 0x6D, 0x4D, 0x40, 0x6E, 0x4E, 0x73,
    0x53, 0x5B, 0x23, 0x70, 0x50, 0x24, 0x78, 0x58, 0x71, 0x51, 0x72, 0x52, 0x63, 0x60, 0x43, 0x76, 0x56, 0x74,
    0x54, 0x22, 0x27, 0xBE, 0x2C, 0x3A, 0x3B, 0x3C, 0x3E, 0x3F, 0x45, 0x49, 0x4F, 0x55, 0x5D, 0x65, 0x69, 0x6F,
    0x75, 0x7D, 0x80, 0x85, 0x86, 0x9E, 0xAB, 0xAC, 0xB2, 0xBF, 0xC9, 0xD2, 0x25, 0x3D, 0x4A, 0x5C, 0x7C, 0x7E,
    0x83, 0x8D, 0x8E, 0x8F, 0x90, 0x99, 0x9F, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xAA, 0xAE, 0xAF, 0xB0, 0xB1,
    0xB5, 0xB8, 0xB9, 0xBB, 0xBC, 0xC1, 0xC5, 0xC7, 0xC8, 0xD0, 0xD3, 0xD8, 0xD9, 0xDA, 0xDB, 0xDC, 0xDD, 0xDE,
    0xDF, 0xE0, 0xE1, 0xE8, 0xE9, 0xEB, 0xEF, 0xF0, 0xF2, 0xF6, 0xFB, 0x87, 0x88, 0x89, 0x8A, 0x9A, 0xCA, 0xFD};

constexpr std::string_view TraslitterateEbraiche{"-\x91\x92\x9A\xE2\xE4\xE6\xEA\xEB\xF4\xF6"};

bool Ascii(u8 c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Only spaces are dropped, not tabs; an all-space view becomes empty because npos is turned into
// the whole size.
void TogliSpazi(std::string_view& s)
{
    const auto primo = s.find_first_not_of(' ');
    s.remove_prefix(primo == std::string_view::npos ? s.size() : primo);
}

// A role byte of 0 never matches, so a script without that role never reads it.
bool Inizia(std::string_view s, u8 c)
{
    return c != 0 && !s.empty() && static_cast<u8>(s.front()) == c;
}

// A term goes into the heading's RTF as text: the Hebrew font's letters include the RTF specials.
std::string Protetto(std::string_view termine)
{
    // Each backslash or brace gets a backslash before it, so "a{b" becomes "a\{b"; the result is
    // never shorter than the term.
    std::string fuori;
    fuori.reserve(termine.size());
    for (const char c : termine) {
        if (c == '\\' || c == '{' || c == '}')
            fuori += '\\';
        fuori += c;
    }
    return fuori;
}

}  // namespace

const SimboliRicerca& SimboliRicerca::Di(int lingua)
{
    // Only Hebrew has its own set; every other language, transliterated Hebrew included, uses the
    // ASCII symbols.
    return lingua == LinguaEbraico ? SimboliEbraici : SimboliNormali;
}

// simboli_ refers to one of the two static sets, so it outlives every LinguaggioRicerca.
LinguaggioRicerca::LinguaggioRicerca(int lingua) : lingua_(lingua), simboli_(SimboliRicerca::Di(lingua)) { }

bool LinguaggioRicerca::Parola(u8 c) const
{
    switch (lingua_) {
    case LinguaEbraico: {
        // The lookup table is built once, on the first Hebrew call, from LettereEbraiche.
        static const auto tabella = [] {
            std::array<bool, 256> t{};
            for (const u8 l : LettereEbraiche)
                t[l] = true;
            return t;
        }();
        return tabella[c];
    }
    case LinguaEbraicoTraslitterato:
        return Ascii(c) || (c != 0 && TraslitterateEbraiche.find(static_cast<char>(c)) != std::string_view::npos);
    case LinguaGreco:
        // In Greek every byte from 0x81 up counts as a word character.
        return Ascii(c) || c == '\'' || c == '-' || c == '`' || c >= 0x81;
    default:
        // The typographic apostrophe stands inside words as the plain one does.
        return Ascii(c) || (c >= 0xC0 && c != 0xD7 && c != 0xF7) || c == '\'' || c == 0x92 || c == '-' || c == '`';
    }
}

// Reads at most one prefix character, root first; when none matches only the leading spaces are
// removed and 0 is returned.
int LinguaggioRicerca::EstraiPrefisso(std::string_view& s) const
{
    TogliSpazi(s);
    int prefisso = 0;
    if (Inizia(s, simboli_.radice))
        prefisso = 1;
    else if (Inizia(s, simboli_.stessaRadice))
        prefisso = 2;
    else if (Inizia(s, simboli_.comincia))
        prefisso = 3;
    else if (Inizia(s, simboli_.contiene))
        prefisso = 4;
    if (prefisso == 0)
        return 0;
    s.remove_prefix(1);
    TogliSpazi(s);
    return prefisso;
}

int LinguaggioRicerca::EstraiOperatore(std::string_view& s) const
{
    TogliSpazi(s);
    if (s.empty())
        return 1;
    const u8 c = s.front();
    int operatore = 0;
    // Digits are tested by byte: '0' gives 1, '1' gives 4, '2' gives 5, '3' to '8' give 6 and '9'
    // gives 7; only the one character is consumed.
    if (c == '0')
        operatore = 1;
    else if (Inizia(s, simboli_.o))
        operatore = 2;
    else if (Inizia(s, simboli_.non))
        operatore = 3;
    else if (c == '1')
        operatore = 4;
    else if (c == '2')
        operatore = 5;
    else if (c >= '3' && c <= '8')
        operatore = 6;
    else if (c == '9')
        operatore = 7;
    else if (Inizia(s, simboli_.salta))
        operatore = 8;
    else if (c == '!' && lingua_ != LinguaEbraico)
        operatore = 2;
    else if (c == '^' && lingua_ != LinguaEbraico)
        operatore = 3;
    if (operatore == 0)
        return 1;
    s.remove_prefix(1);
    TogliSpazi(s);
    return operatore;
}

std::string LinguaggioRicerca::EstraiTermine(std::string_view& s) const
{
    TogliSpazi(s);
    std::size_t lunghezza = 0;
    // The closer is searched from index 1, so the opener itself never counts as its closer; with
    // no closer the term takes the whole rest, else it ends with the closer included.
    auto finoA = [&s](u8 chiusura) {
        const auto p = s.find(static_cast<char>(chiusura), 1);
        return p == std::string_view::npos ? s.size() : p + 1;
    };
    if (Inizia(s, simboli_.apriGruppo))
        lunghezza = finoA(simboli_.chiudiGruppo);
    else if (Inizia(s, simboli_.apriFrase))
        lunghezza = finoA(simboli_.chiudiFrase);
    else
        while (lunghezza < s.size() && Parola(static_cast<u8>(s[lunghezza])))
            ++lunghezza;
    std::string termine(s.substr(0, lunghezza));
    s.remove_prefix(lunghezza);
    TogliSpazi(s);
    return termine;
}

std::string LinguaggioRicerca::DescriviEspressione(std::string_view e,
                                                   const std::function<std::string(int)>& testo) const
{
    // The copy lets byte 0xA0 become a space outside Greek; in Greek Parola counts 0xA0 a word
    // character, so it stays.
    std::string espressione(e);
    if (lingua_ != LinguaGreco)
        for (char& c : espressione)
            if (static_cast<u8>(c) == 0xA0)
                c = ' ';
    std::string_view s = espressione;
    TogliSpazi(s);
    // For an empty view find_last_not_of gives npos, and npos + 1 wraps to 0, so the view stays
    // empty.
    s = s.substr(0, s.find_last_not_of(' ') + 1);

    std::string fuori;
    bool primo = true;
    bool inFrase = false;
    while (!s.empty()) {
        // Size before this round, used below to find a round that consumed nothing.
        const std::size_t prima = s.size();
        if (!primo) {
            TogliSpazi(s);
            // The character the operator is read from, kept before EstraiOperatore consumes it;
            // when operator 1 is defaulted it is the next term's first character.
            const char op = s.empty() ? ' ' : s.front();
            // Operators 1 to 8 pick interface texts 3830 to 3837.
            std::string t = testo(3829 + EstraiOperatore(s));
            // A text ending in a digit 1 to 9 has that digit replaced by the typed character and
            // gets text 6200 inside a phrase, 6100 outside, appended in lower case.
            if (!t.empty() && t.back() >= '1' && t.back() <= '9') {
                t.back() = op;
                t += ' ';
                t += platform::lower1252(testo(inFrase ? 6200 : 6100));
            }
            // \i and \i0 set italics on and off; the space after a control word ends it, so the
            // double space leaves one space as text.
            fuori += " \\i " + t + "\\i0  ";
        }
        primo = false;
        // The opener is consumed here, so EstraiTermine never sees it and the group is described
        // term by term, not as one bracketed term.
        if (Inizia(s, simboli_.apriGruppo)) {
            s.remove_prefix(1);
            if (!fuori.empty())
                fuori += ' ';
            fuori += '(';
        }
        // inFrase changes the operator text, stops the Italian joining below and keeps split words
        // unbracketed until the phrase closer is read.
        if (Inizia(s, simboli_.apriFrase)) {
            s.remove_prefix(1);
            if (!fuori.empty())
                fuori += ' ';
            fuori += "\\i " + testo(3843) + " \\i0(";
            inFrase = true;
        }
        const int prefisso = EstraiPrefisso(s);
        // Prefix 1 to 4 shows interface text 3821 to 3824.
        if (prefisso > 0)
            fuori += "\\i " + testo(3820 + prefisso) + "\\i0  ";
        // A space parts the term from earlier output unless it follows '(' or a space.
        if (!fuori.empty() && fuori.back() != '(' && fuori.back() != ' ')
            fuori += ' ';
        std::string termine = EstraiTermine(s);
        // A character that no rule reads would leave the rest as it was for ever: it stands as a
        // term of its own, so the description always reaches the end.
        if (s.size() == prima) {
            // s is not empty here, since the loop runs only on a non-empty rest and nothing was
            // consumed; a stray '@' in English thus becomes a one-character term.
            termine.assign(1, s.front());
            s.remove_prefix(1);
            TogliSpazi(s);
        }
        // A word the import stored in pieces is searched as their phrase, and told as one.
        std::vector<std::string> pezzi = prefisso == 0 ? PezziElisi(lingua_, termine) : std::vector<std::string>{};
        // In Italian, outside a phrase, while the last piece ends in an apostrophe and a word
        // character follows, the next term is read and added, so a word typed with a space after
        // its apostrophe joins its next word.
        while (lingua_ == LinguaItaliano && !inFrase && !pezzi.empty() && pezzi.back().ends_with('\'') && !s.empty() &&
               Parola(static_cast<u8>(s.front())))
            pezzi.push_back(EstraiTermine(s));
        // The pieces are escaped and joined with text 3830, the text operator 1 gets, and outside
        // a phrase are wrapped in text 3843 and brackets as a typed phrase is.
        if (pezzi.size() > 1) {
            const std::string e = " \\i " + testo(3830) + "\\i0  ";
            termine = Protetto(pezzi[0]);
            for (std::size_t i = 1; i < pezzi.size(); ++i)
                termine += e + Protetto(pezzi[i]);
            if (!inFrase)
                termine = "\\i " + testo(3843) + " \\i0(" + termine + ")";
        } else {
            termine = Protetto(termine);
            // A Hebrew term goes into its own RTF group opened with the \febraico control word.
            if (lingua_ == LinguaEbraico)
                termine = "{\\febraico" + termine + "}";
            // Prefixes 2 to 4 quote the term; a root prefix leaves it bare.
            if (prefisso >= 2)
                termine = "'" + termine + "'";
        }
        fuori += termine;
        if (Inizia(s, simboli_.chiudiGruppo)) {
            s.remove_prefix(1);
            fuori += ')';
        }
        if (s.empty())
            break;
        // The phrase closer is written as ')' and clears inFrase, so later operators use text 6100
        // again.
        if (Inizia(s, simboli_.chiudiFrase)) {
            s.remove_prefix(1);
            fuori += ')';
            inFrase = false;
        }
    }
    return fuori;
}
