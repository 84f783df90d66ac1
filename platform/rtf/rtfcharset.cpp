#include "platform/rtf/rtfcharset.h"

namespace platform {

bool isSymbolFontName(std::string_view name)
{
    constexpr std::string_view kSymbol = "symbol";
    if (name.size() != kSymbol.size())
        return false;
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i] >= 'A' && name[i] <= 'Z' ? static_cast<char>(name[i] - 'A' + 'a') : name[i];
        if (c != kSymbol[i])
            return false;
    }
    return true;
}

namespace {

// The single-byte Windows code pages of Greek, Turkish, Vietnamese, Hebrew, Arabic, Baltic, Cyrillic,
// Thai and Central European fonts: their bytes are kept and shown in the code page.
bool isSingleByteCharset(int charset)
{
    switch (charset) {
    case 161:
    case 162:
    case 163:
    case 177:
    case 178:
    case 186:
    case 204:
    case 222:
    case 238:
        return true;
    default:
        return false;
    }
}

}  // namespace

int rtfCharsetCodePage(int charset)
{
    switch (charset) {
    case 77:
        return 10000;  // the Mac's Roman
    case 78:
        return 10001;  // the Mac's Japanese
    case 79:
        return 10003;
    case 80:
        return 10008;
    case 81:
        return 10002;
    case 88:
        return 10029;
    case 89:
        return 10007;
    case 128:
        return 932;  // Shift-JIS
    case 129:
        return 949;
    case 130:
        return 1361;
    case 134:
        return 936;  // GBK
    case 136:
        return 950;  // Big5
    case 254:
        return 437;
    case 255:
        return 850;
    default:
        return 0;
    }
}

int rtfReadCharset(int charset)
{
    const bool known = charset == 0 || charset == 1 || charset == 2 || isSingleByteCharset(charset) ||
        rtfCharsetCodePage(charset) != 0;
    return known ? charset : 1;
}

}  // namespace platform
