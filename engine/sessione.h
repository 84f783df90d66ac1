#pragma once

#include "engine/formato.h"
#include "engine/testo.h"

#include <algorithm>
#include <cstddef>
#include <string>

// One piece of work on the engine with its own translation and output options: the current
// translation and the options are remembered when the session starts and put back when it ends,
// also when the work ends with an exception. The only way a window or a tool works on a
// translation other than the current one, or with other options.
class SessioneMotore {
public:
    // Keeps the current translation; the options may be changed through Formato().
    explicit SessioneMotore(TTesto& testo);
    // Makes `versione` current for the session; Aperta() tells whether it is.
    SessioneMotore(TTesto& testo, const std::string& versione);
    ~SessioneMotore();
    SessioneMotore(const SessioneMotore&) = delete;
    SessioneMotore& operator=(const SessioneMotore&) = delete;

    bool Aperta() const { return aperta_; }
    TTesto& Testo() { return testo_; }
    TFormato& Formato() { return testo_.Formato; }

private:
    TTesto& testo_;
    std::string versione_;  // "" when no translation was current
    TFormatoTemporaneo formato_;
    bool aperta_ = true;
};

// Lowers the most bytes the engine's documents may take (TTesto::LimiteByte) for a piece of work,
// and puts back the bound of before when it ends, also with an exception.
class LimiteByteTemporaneo {
public:
    LimiteByteTemporaneo(TTesto& testo, std::size_t byte) : testo_(testo), prima_(testo.LimiteByte)
    {
        testo.LimiteByte = std::min(prima_, byte);
    }
    ~LimiteByteTemporaneo() { testo_.LimiteByte = prima_; }
    LimiteByteTemporaneo(const LimiteByteTemporaneo&) = delete;
    LimiteByteTemporaneo& operator=(const LimiteByteTemporaneo&) = delete;

private:
    TTesto& testo_;
    std::size_t prima_;
};
