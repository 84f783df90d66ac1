/*
 * Tests that turn Greek text to lower and upper case. Marks written as separate characters next to
 * a letter may be joined into one byte, or split back out, depending on the boolean argument. B
 * builds strings from byte values so that expected bytes can be written as numbers.
 */
#include "engine/greco.h"

#include <gtest/gtest.h>

namespace {

std::string B(std::initializer_list<int> valori)
{
    // Each value is stored as one char, one byte per value.
    std::string s;
    for (int v : valori)
        s += static_cast<char>(v);
    return s;
}

TEST(Greco, Minuscolo)
{
    struct Caso {
        std::string parola;
        bool unisci;
        std::string atteso;
    };
    const Caso casi[] = {
        {"'A", true, B({162})},
        {"'A", false, "'a"},
        {"A'", true, "a'"},
        {"`Ihsou", true, B({131}) + "hsou"},
        {B({160}) + "O", true, B({207 + 14})},
        {B({149}) + "A", true, B({149}) + "a"},  // 149 is not read as a mark
        {"'L", true, B({2})},                    // a mark before a letter without marks
        {"JVAv", true, "JVav"},
        {"'v'V'J", true, B({173, 198, 242})},
        {"\xC9", true, "\xC9"},
        {"\xC9", false, "\xE9"},
        {"", true, ""},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(GrecoMinuscolo(c.parola, c.unisci), c.atteso) << c.parola;
}

TEST(Greco, Maiuscolo)
{
    struct Caso {
        std::string parola;
        bool separa;
        std::string atteso;
    };
    const Caso casi[] = {
        {B({162}), true, "'A"},
        {B({162}), false, B({162})},
        {B({175}) + "bc", true, B({175}) + "BC"},
        {B({131}) + "hsou", true, "`IHSOU"},
        {B({144}), true, "I"},  // mark 14: nothing written in front
        {B({160 + 7}) + "b", true, B({149}) + "AB"},
        {B({230}), true, "`W"},
        {B({240}), true, B({146}) + "W"},
        {B({183}), true, "`R"},
        {"a\xF7\xE9", false, "A\xD7\xC9"},
        {"a\xF7", true, "A\xF7"},
        {"", true, ""},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(GrecoMaiuscolo(c.parola, c.separa), c.atteso) << c.parola;
}

}  // namespace
