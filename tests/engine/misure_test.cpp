/*
 * Checks that misure::Converti turns a quantity from one unit to another within a category, and
 * that misure::Formatta writes the result with either decimal separator. It also checks that a
 * category or unit out of range, or a value that is not finite, gives an empty result.
 */
#include "engine/misure.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(Misure, ConvertsAndFormatsInBothSeparators)
{
    struct Caso {
        double quantita;
        int categoria, da, a;
        const char* punto;
        const char* virgola;
    } casi[] = {
        {1, 0, 2, 1, "10", "10"},
        {1, 0, 1, 3, "0.075", "0,075"},  // 0.0750000000000002 kept to three digits
        {3, 3, 10, 0, "360000", "360000"},
        {0, 2, 4, 1, "0", "0"},
        {1, 1, 0, 0, "1", "1"},
        {2, 2, 1, 0, "0.972", "0,972"},
        {1234.6, 0, 0, 0, "1235", "1235"},  // as many digits as before the point
        {1, 1, 6, 1, "48000", "48000"},     // 889 / 0.018520833333333 rounded to 5 digits
    };
    // Every case must convert. The string with a point also serves as the failure message, and
    // both separators are checked on the same value, so the two outputs differ only in the
    // separator.
    for (const Caso& c : casi) {
        const std::optional<double> r = misure::Converti(c.quantita, c.categoria, c.da, c.a);
        ASSERT_TRUE(r) << c.punto;
        EXPECT_EQ(misure::Formatta(*r, '.'), c.punto);
        EXPECT_EQ(misure::Formatta(*r, ','), c.virgola);
    }
}

TEST(Misure, OutOfRangeAndNonFiniteGiveNothing)
{
    // Units are counted from 0, so 8 is one past the last unit of category 0. A negative target
    // unit is refused just like a unit that is too large.
    EXPECT_FALSE(misure::Converti(1, 0, 8, 0));  // category 0 has 8 units
    EXPECT_FALSE(misure::Converti(1, 4, 0, 0));
    EXPECT_FALSE(misure::Converti(1, 3, 0, -1));
    // Category 3 has 11 units, so 10 is its last valid unit, and converting a unit to itself is
    // allowed.
    EXPECT_TRUE(misure::Converti(1, 3, 10, 10));
    EXPECT_FALSE(misure::Formatta(std::numeric_limits<double>::infinity(), '.'));
    EXPECT_FALSE(misure::Formatta(std::numeric_limits<double>::quiet_NaN(), '.'));
    // A large value is written in full, with no exponent.
    EXPECT_EQ(misure::Formatta(1e20, '.'), "100000000000000000000");
    const int unita[] = {8, 10, 9, 11};
    for (int c = 0; c < misure::nCategorie; ++c)
        EXPECT_EQ(misure::NumeroUnita(c), unita[c]);
    // A category past the last one gives 0 units instead of failing.
    EXPECT_EQ(misure::NumeroUnita(4), 0);
}

}  // namespace
