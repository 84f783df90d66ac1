#pragma once

#include "engine/elencofont.h"

// The screen fonts the desktop has installed.
class ElencoFontDesktop : public TElencoFont {
public:
    bool Installato(const std::string& nome) const override;
};
