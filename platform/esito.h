#pragma once

namespace platform {

// The outcome of an operation that can fail: a code of the operation's family, whose zero value
// says the work was done, and, for a fault found in the caller's text, the 1-based position of
// that fault (0 for none). A family's codes are an enumeration of their own, so a code of one
// family is never read as another's, and no caller compares bare numbers. The numbers scripts and
// the automation server give are made from these where the value leaves the program.
template <typename Codice>
struct Esito {
    Codice codice{};
    int posizione = 0;

    constexpr Esito() = default;
    constexpr Esito(Codice codice, int posizione = 0) : codice(codice), posizione(posizione) { }

    constexpr bool ok() const { return codice == Codice{}; }
    constexpr bool operator==(const Esito&) const = default;
};

}  // namespace platform
