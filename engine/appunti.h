#pragma once

#include <string>

// The clipboard, as the engine's RTF builders copy to it. The window layer implements it; an
// engine without windows has none.
class TAppunti {
public:
    virtual ~TAppunti() = default;

    // Puts an RTF document on the clipboard, with its plain text beside it.
    virtual void CopiaRtf(const std::string& rtf) = 0;
};
