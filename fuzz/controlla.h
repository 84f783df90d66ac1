#pragma once

#include <cstdlib>

// A property a target checks: when it fails, the run stops there, where the fuzzer reports it.
inline void Controlla(bool condizione)
{
    if (!condizione)
        std::abort();
}
