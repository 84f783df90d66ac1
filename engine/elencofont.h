#pragma once

#include <string>

// The fonts installed for the screen, as the engine needs to know them: the window side
// implements it over the desktop's font list.
class TElencoFont {
public:
    virtual ~TElencoFont() = default;

    // True when a screen font of that name is installed, the name compared ignoring case.
    virtual bool Installato(const std::string& nome) const = 0;
};
