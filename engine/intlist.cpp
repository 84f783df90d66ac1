/*
 * Out-of-line members of TIntList: Reserve refuses more than MaxCapacita and ignores a count of
 * zero or less, while Put, Delete and Exchange skip any index outside 0 to Count()-1.
 */
#include "engine/intlist.h"

#include <stdexcept>
#include <utility>

void TIntList::Reserve(std::int32_t n)
{
    if (n > MaxCapacita)
        throw std::length_error("TIntList::Reserve: too many values");
    if (n > 0)
        valori_.reserve(static_cast<std::size_t>(n));
}

void TIntList::Put(std::int32_t i, std::int32_t valore)
{
    if (InRange(i))
        valori_[i] = valore;
}

void TIntList::Delete(std::int32_t i)
{
    if (InRange(i))
        valori_.erase(valori_.begin() + i);
}

void TIntList::Exchange(std::int32_t i, std::int32_t j)
{
    if (InRange(i) && InRange(j))
        std::swap(valori_[i], valori_[j]);
}
