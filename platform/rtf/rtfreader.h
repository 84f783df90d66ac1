#pragma once

#include "platform/rtf/rtfdocument.h"

#include <string_view>

namespace platform {

// True when the text is an RTF document: it begins with "{\rtf".
bool isRtf(std::string_view text);

// Reads an RTF document. Any input gives a document: malformed RTF is read as far as it goes,
// in time linear in its length.
RtfDocument readRtf(std::string_view rtf);

// Reads as above; `whole` tells whether the text closes every group it opens, as a document that
// was not cut short does.
RtfDocument readRtf(std::string_view rtf, bool& whole);

// Reads RTF, or plain text (lines ended by CR LF, CR or LF) when the text is not RTF.
RtfDocument readRtfOrText(std::string_view text);

}  // namespace platform
