#pragma once

#include "platform/rtf/rtfdocument.h"

#include <string>

namespace platform {

// Writes the document as RTF that reads back to the same document. Formatting changes are
// written as control words in the document's outermost group, never as groups, so RTF added
// before the closing brace continues in the formatting in force at the end. Bytes from 0x80 up
// are written as they are where every reader takes them as they are; in a font whose charset has a
// reader take them in another code page (Shift-JIS, GBK, the Mac's, the default charset, one the
// reader does not know, ...) they are Windows-1252 and go as \uN. The optional and the non-breaking hyphen go as \- and
// \_. Text in the default font is under its \f too, for readers that take text without one in the header's code page.
std::string writeRtf(const RtfDocument& document);

// Writes as above, with `endFormat` in force at the closing brace: what is added there continues
// in it, whatever the format of the last run.
std::string writeRtf(const RtfDocument& document, const RtfCharFormat& endFormat);

}  // namespace platform
