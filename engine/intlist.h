#pragma once

#include <cstdint>
#include <vector>

// A growable list of 32-bit integers that never fails on an index: a read out of range gives 0,
// a write, delete or exchange out of range does nothing.
class TIntList {
public:
    // Room for more than this many values is refused with std::length_error.
    static constexpr std::int32_t MaxCapacita = 1073741823;

    void Add(std::int32_t valore) { valori_.push_back(valore); }
    void Reserve(std::int32_t n);
    void Clear() { valori_.clear(); }
    std::int32_t Count() const { return static_cast<std::int32_t>(valori_.size()); }
    std::int32_t Get(std::int32_t i) const { return InRange(i) ? valori_[i] : 0; }
    void Put(std::int32_t i, std::int32_t valore);
    void Delete(std::int32_t i);
    void Exchange(std::int32_t i, std::int32_t j);

private:
    bool InRange(std::int32_t i) const { return i >= 0 && i < Count(); }

    std::vector<std::int32_t> valori_;
};
