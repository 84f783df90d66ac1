#include "platform/text/codepage.h"

#include <cerrno>
#include <iconv.h>
#include <string>

namespace platform {
namespace {

const iconv_t kNone = reinterpret_cast<iconv_t>(-1);

// The converter's name of a Windows code page number; the Mac's by their Windows numbers.
std::string converterName(int codePage)
{
    switch (codePage) {
    case 10000:
        return "MACINTOSH";
    case 10001:
        return "CP932";  // the Mac's Japanese is Shift-JIS
    case 10002:
        return "BIG5";
    case 10003:
        return "EUC-KR";
    case 10007:
        return "MAC-CYRILLIC";
    case 10008:
        return "GB2312";
    case 10029:
        return "MAC-CENTRALEUROPE";
    case 10079:
        return "MAC-IS";
    default:
        return "CP" + std::to_string(codePage);
    }
}

}  // namespace

CodePageDecoder::CodePageDecoder(int codePage)
    : converter_(codePage > 0 ? iconv_open("UTF-32LE", converterName(codePage).c_str()) : kNone)
{
}

CodePageDecoder::~CodePageDecoder()
{
    if (valid())
        iconv_close(static_cast<iconv_t>(converter_));
}

bool CodePageDecoder::valid() const
{
    return static_cast<iconv_t>(converter_) != kNone;
}

CodePageDecoder::Result CodePageDecoder::decode(std::string_view bytes, std::u32string& out) const
{
    out.clear();
    if (!valid() || bytes.empty())
        return Result::Invalid;
    const auto cd = static_cast<iconv_t>(converter_);
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    std::string in(bytes);
    char* from = in.data();
    size_t fromLeft = in.size();
    // A converter may hold a letter back for a combining mark that could follow: the flush gives it.
    char buffer[64];
    char* to = buffer;
    size_t toLeft = sizeof buffer;
    if (iconv(cd, &from, &fromLeft, &to, &toLeft) == static_cast<size_t>(-1))
        return errno == EINVAL ? Result::Incomplete : Result::Invalid;
    if (iconv(cd, nullptr, nullptr, &to, &toLeft) == static_cast<size_t>(-1))
        return Result::Invalid;
    const auto* b = reinterpret_cast<const unsigned char*>(buffer);
    for (const auto* p = b; p + 4 <= reinterpret_cast<const unsigned char*>(to); p += 4)
        out += static_cast<char32_t>(p[0] | p[1] << 8 | p[2] << 16 | static_cast<char32_t>(p[3]) << 24);
    return out.empty() ? Result::Invalid : Result::Characters;
}

}  // namespace platform
