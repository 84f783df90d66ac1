/*
 * Tests TIntList's bounds rules. Get outside 0..Count-1 gives 0, and Put, Delete or Exchange with
 * an index out of range leaves the list as it was. Reserve keeps the contents, accepts -1, and
 * throws length_error past MaxCapacita.
 */
#include "engine/intlist.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(TIntList, IndiciFuoriIntervalloNonFannoNulla)
{
    TIntList l;
    EXPECT_EQ(l.Count(), 0);
    EXPECT_EQ(l.Get(0), 0);
    l.Put(0, 5);
    l.Delete(0);
    l.Exchange(0, 0);
    EXPECT_EQ(l.Count(), 0);

    for (int v : {10, 20, 30, 40})
        l.Add(v);
    l.Put(-1, 99);
    l.Put(4, 99);
    l.Delete(4);
    l.Delete(-1);
    l.Exchange(0, 4);
    l.Exchange(-1, 2);
    EXPECT_EQ(l.Count(), 4);
    EXPECT_EQ(l.Get(-1), 0);
    EXPECT_EQ(l.Get(4), 0);
    EXPECT_EQ(l.Get(3), 40);

    // Trace: 10,20,30,40 becomes 10,-7,30,40, then 40,-7,30,10, then 40,-7,10.
    l.Put(1, -7);
    l.Exchange(0, 3);
    l.Delete(2);
    EXPECT_EQ(l.Count(), 3);
    EXPECT_EQ(l.Get(0), 40);
    EXPECT_EQ(l.Get(1), -7);
    EXPECT_EQ(l.Get(2), 10);
    l.Clear();
    EXPECT_EQ(l.Count(), 0);
}

TEST(TIntList, Reserve)
{
    TIntList l;
    l.Add(3);
    l.Reserve(1000);
    EXPECT_EQ(l.Count(), 1);
    EXPECT_EQ(l.Get(0), 3);
    l.Reserve(-1);
    EXPECT_THROW(l.Reserve(TIntList::MaxCapacita + 1), std::length_error);
}

}  // namespace
