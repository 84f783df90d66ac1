#pragma once

#include <string>

namespace platform {

// The outcome of an operation that can fail: whether it did its work and, when not, why. It
// reads as failed until the operation says otherwise, so a path that forgets to set it never
// reports success.
struct Esito {
    bool ok = false;
    std::string errore;  // what went wrong, for a message or a log; empty when ok
};

}  // namespace platform
