/*
 * Builds a 256-entry UTF-16 table for each program font, once, indexed by the ProgramFont value.
 * Each font function records in a Builder the bytes whose character it knows. build then gives
 * every other byte its Windows-1252 character, unless that byte is marked unknown or a known byte
 * already shows the character; in those cases the byte gets a private-use character. programFont
 * maps a family name to the enum value that selects a table.
 */
#include "platform/text/programfonts.h"

#include "platform/text/cp1252.h"
#include "platform/text/hebrewfont.h"

#include <cctype>
#include <initializer_list>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace platform {
namespace {

using Characters = std::array<char16_t, 256>;
// Base of the private-use characters: a byte b without a character of its own gets 0xF000 + b.
constexpr char16_t kPrivate = 0xF000;

// Builds a table from the bytes whose character is known; every other byte keeps its
// Windows-1252 character unless `unknown` holds it or another byte already shows it.
class Builder {
public:
    // Setting the same byte again replaces the earlier character.
    void set(unsigned char byte, char16_t c) { known_[byte] = c; }
    void set(std::string_view bytes, std::u16string_view characters)
    {
        // Both sides count code units, so they must pair one to one. A mismatch throws while the
        // tables are first built, which is on the first call to programFontCharacters.
        if (bytes.size() != characters.size())
            throw std::logic_error("font table: bytes and characters differ in number");
        for (size_t i = 0; i < bytes.size(); ++i)
            set(static_cast<unsigned char>(bytes[i]), characters[i]);
    }
    void unknown(unsigned char byte) { unknown_.insert(byte); }

    Characters build() const
    {
        // Every character shown by a known byte, so that no byte left to Windows-1252 repeats it.
        // In dezedo "+" shows î, so byte 0xEE, whose Windows-1252 character is î, gets 0xF0EE
        // instead.
        std::unordered_set<char16_t> taken;
        for (const auto& [byte, c] : known_)
            taken.insert(c);
        Characters out{};
        for (int b = 0; b < 256; ++b) {
            const auto byte = static_cast<unsigned char>(b);
            // Known bytes come first: a byte that is both set and marked unknown keeps the
            // character it was set to.
            if (const auto found = known_.find(byte); found != known_.end()) {
                out[byte] = found->second;
                continue;
            }
            const auto own = static_cast<char16_t>(cp1252ToUnicode(byte));
            out[byte] = unknown_.contains(byte) || taken.contains(own) ? static_cast<char16_t>(kPrivate + b) : own;
        }
        return out;
    }

private:
    std::unordered_map<unsigned char, char16_t> known_;
    std::unordered_set<unsigned char> unknown_;
};

// Marks 1 to 14 of a vowel, for as many marks as it takes.
void vowel(Builder& b, int base, std::initializer_list<char16_t> marked)
{
    // byte is incremented before use, so the first mark goes to base + 1. vowel(b, 130, ...) with
    // 14 characters fills bytes 131-144.
    int byte = base;
    for (char16_t c : marked)
        b.set(static_cast<unsigned char>(++byte), c);
}

Characters greek()
{
    Builder b;
    // The n-th byte gets the n-th character.
    b.set("abgdezhqiklmnxoprjstufcywv", u"αβγδεζηθικλμνξοπρςστυφχψωᾳ");
    b.set("ABGDEZHQIKLMNXOPRSTUFCYWJV", u"ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩῳῃ");
    vowel(b, 130, {u'ἱ', u'ἰ', u'ί', u'ἵ', u'ἴ', u'ὶ', u'ἳ', u'ἲ', u'ῖ', u'ἷ', u'ἶ', u'ϊ', u'ΐ', u'ῒ'});
    vowel(b, 151, {u'ἑ', u'ἐ', u'έ', u'ἕ', u'ἔ', u'ὲ', u'ἓ', u'ἒ'});
    // The ranges touch without overlapping: base 160 with 11 marks fills 161-171, and the next
    // base, 171, starts at 172. The base bytes themselves are left for other uses.
    vowel(b, 160, {u'ἁ', u'ἀ', u'ά', u'ἅ', u'ἄ', u'ὰ', u'ἃ', u'ἂ', u'ᾶ', u'ἇ', u'ἆ'});
    vowel(b, 171, {u'ᾁ', u'ᾀ', u'ᾴ', u'ᾅ', u'ᾄ', u'ᾲ', u'ᾃ', u'ᾂ', u'ᾷ', u'ᾇ', u'ᾆ'});
    vowel(b, 182, {u'ῥ', u'ῤ'});
    vowel(b, 184, {u'ἡ', u'ἠ', u'ή', u'ἥ', u'ἤ', u'ὴ', u'ἣ', u'ἢ', u'ῆ', u'ἧ', u'ἦ'});
    vowel(b, 196, {u'ᾑ', u'ᾐ', u'ῄ', u'ᾕ', u'ᾔ', u'ῂ', u'ᾓ', u'ᾒ', u'ῇ', u'ᾗ', u'ᾖ'});
    vowel(b, 207, {u'ὁ', u'ὀ', u'ό', u'ὅ', u'ὄ', u'ὸ', u'ὃ', u'ὂ'});
    vowel(b, 215, {u'ὑ', u'ὐ', u'ύ', u'ὕ', u'ὔ', u'ὺ', u'ὓ', u'ὒ', u'ῦ', u'ὗ', u'ὖ', u'ϋ', u'ΰ', u'ῢ'});
    vowel(b, 229, {u'ὡ', u'ὠ', u'ώ', u'ὥ', u'ὤ', u'ὼ', u'ὣ', u'ὢ', u'ῶ', u'ὧ', u'ὦ'});
    vowel(b, 240, {u'ᾡ', u'ᾠ', u'ῴ', u'ᾥ', u'ᾤ', u'ῲ', u'ᾣ', u'ᾢ', u'ῷ', u'ᾧ', u'ᾦ'});
    // The marks standing before a capital, by their mark numbers 1, 2, 4, 5, 7, 8, 10, 11, 13, 14.
    b.set("\x60\x27\x93\x94\x95\x96\x91\x92\x97\xA0", u"῾᾿῞῎῝῍῟῏΅῭");
    // Two more vowels with an acute that the comparison counts as epsilon and omicron.
    b.set(252, u'\u1F73');
    b.set(253, u'\u1F79');
    return b.build();
}

Characters vodevedu()
{
    Builder b;
    b.set("abgdhwzjfyklmnsx[pqrt`",
          u"\u05D0\u05D1\u05D2\u05D3\u05D4\u05D5\u05D6\u05D7\u05D8\u05D9\u05DB\u05DC\u05DE"
          u"\u05E0\u05E1\u05E6\u05E2\u05E4\u05E7\u05E8\u05EA\u05E9");
    b.set("BGDHWZFYLQRSTK&*M@NP$X",
          u"\uFB31\uFB32\uFB33\uFB34\uFB35\uFB36\uFB38\uFB39\uFB3C\uFB47\uFB48\uFB41"
          u"\uFB4A\u05DA\uFB3B\uFB3A\u05DD\uFB3E\u05DF\u05E3\uFB44\u05E5");
    b.set("\x81^+#cCvV", u"\uFB30\uFB1D\u05F2\uFB20\uFB2A\uFB2C\uFB2B\uFB2D");
    b.set("A.{", u"\u05BE\u05C3\u05C0");
    b.set(":;<>EeiOou]}\"'\xBE",
          u"\u05B0\u05B2\u05B1\u05B3\u05B5\u05B6\u05B4\u05B9\u05C7\u05BB\u05B8\u05B7\u05BC"
          u"\u05BF\u05BD");
    b.set("\x84\x96\xD5\xC0\xA8\xD4\xD6\xF4", u"()[]*:/~");
    // The rest of the font's letters, points and accents have no character we know.
    for (char c : kHebrewAlphabet)
        b.unknown(static_cast<unsigned char>(c));
    return b.build();
}

Characters saihan95()
{
    Builder b;
    // Letters are placed by keyboard position: the n-th key gets the n-th letter.
    b.set("gd.u;-crpna[lbykf'jvmeoqhwxi=]s,t/z", u"абвгдеёжзийклмноөпрстуүфхцчшщъыьэюя");
    b.set("GD>U:_CRPNA{LBYKF\"JVMEOQHWXI+}S<T?Z", u"АБВГДЕЁЖЗИЙКЛМНОӨПРСТУҮФХЦЧШЩЪЫЬЭЮЯ");
    return b.build();
}

Characters dezedo()
{
    Builder b;
    // Only these five bytes change; every other byte stays Windows-1252, except 0xEE, 0xE2 and
    // 0xC2, which go private-use because their characters are already taken.
    b.set("+\xE8\xC8\xF9\xD9", u"îăĂâÂ");
    return b.build();
}

}  // namespace

ProgramFont programFont(std::string_view family)
{
    static const std::pair<std::string_view, ProgramFont> names[] = {{"greek", ProgramFont::Greek},
                                                                     {"vodevedu", ProgramFont::Vodevedu},
                                                                     {"saihan95", ProgramFont::Saihan95},
                                                                     {"dezedo", ProgramFont::Dezedo}};
    // A name must match in length first. Only the family's characters are lower-cased, because the
    // table names are already lower case, so "GREEK" matches "greek".
    for (const auto& [name, font] : names) {
        if (family.size() != name.size())
            continue;
        bool same = true;
        for (size_t i = 0; i < name.size() && same; ++i)
            same = std::tolower(static_cast<unsigned char>(family[i])) == name[i];
        if (same)
            return font;
    }
    return ProgramFont::None;
}

const std::array<char16_t, 256>& programFontCharacters(ProgramFont font)
{
    // A function-local static, built on the first call and shared afterwards. Its order, None,
    // Greek, Vodevedu, Saihan95, Dezedo, must follow the enum, whose value indexes it. The None
    // table is plain Windows-1252.
    static const Characters tables[] = {[] {
                                            Characters t{};
                                            for (int b = 0; b < 256; ++b)
                                                t[static_cast<size_t>(b)] = static_cast<char16_t>(
                                                    cp1252ToUnicode(static_cast<unsigned char>(b)));
                                            return t;
                                        }(),
                                        greek(), vodevedu(), saihan95(), dezedo()};
    return tables[static_cast<int>(font)];
}

}  // namespace platform
