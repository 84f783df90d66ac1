#include "platform/ui/fontcoding.h"

#include "platform/text/cp1252.h"

#include <QStringDecoder>

#include <map>
#include <mutex>

namespace platform {
namespace {

constexpr char16_t kPrivate = 0xF000;

// The single-byte Windows code page of a font charset, or null.
const char* codePage(int charset)
{
    switch (charset) {
    case 161:
        return "windows-1253";
    case 162:
        return "windows-1254";
    case 163:
        return "windows-1258";
    case 177:
        return "windows-1255";
    case 178:
        return "windows-1256";
    case 186:
        return "windows-1257";
    case 204:
        return "windows-1251";
    case 222:
        return "windows-874";
    case 238:
        return "windows-1250";
    default:
        return nullptr;
    }
}

// The characters of the 256 bytes, each character used once, so that it reads back.
const FontCoding::Table* codePageTable(int charset)
{
    static std::mutex lock;
    static std::map<int, FontCoding::Table> tables;
    const char* name = codePage(charset);
    if (!name)
        return nullptr;
    const std::lock_guard guard(lock);
    const auto found = tables.find(charset);
    if (found != tables.end())
        return &found->second;
    QStringDecoder decoder(name);
    if (!decoder.isValid())
        return nullptr;
    FontCoding::Table table;
    for (int b = 0; b < 256; ++b) {
        const QString c = decoder.decode(QByteArray(1, static_cast<char>(b)));
        decoder.resetState();
        const char16_t u = c.size() == 1 ? c[0].unicode() : 0xFFFD;
        const bool usable = u != 0xFFFD && (u < kPrivate || u > kPrivate + 0xFF) && !table.bytes.contains(u);
        const char16_t shown = usable ? u : static_cast<char16_t>(kPrivate + b);
        table.characters[static_cast<size_t>(b)] = shown;
        table.bytes[shown] = static_cast<unsigned char>(b);
    }
    return &tables.emplace(charset, std::move(table)).first->second;
}

}  // namespace

FontCoding::FontCoding(const QString& family, int charset)
{
    if (charset == 2 || family.compare(QLatin1String("Vodevedu"), Qt::CaseInsensitive) == 0 ||
        family.compare(QLatin1String("Dezedo"), Qt::CaseInsensitive) == 0) {
        kind_ = Kind::Symbol;
        return;
    }
    table_ = codePageTable(charset);
    if (table_)
        kind_ = Kind::CodePage;
}

QString FontCoding::decode(std::string_view bytes) const
{
    QString out;
    out.reserve(static_cast<qsizetype>(bytes.size()));
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        switch (kind_) {
        case Kind::Windows1252:
            out += QChar(static_cast<char16_t>(cp1252ToUnicode(b)));
            break;
        case Kind::Symbol:
            // Blanks and control bytes stay themselves, so that lines still break between words.
            out += QChar(static_cast<char16_t>(b > 0x20 ? kPrivate + b : b));
            break;
        case Kind::CodePage:
            out += QChar(table_->characters[b]);
            break;
        }
    }
    return out;
}

int FontCoding::encode(QChar c) const
{
    const char16_t u = c.unicode();
    switch (kind_) {
    case Kind::Windows1252:
        return unicodeToCp1252(u);
    case Kind::Symbol:
        if (u >= kPrivate && u <= kPrivate + 0xFF)
            return u - kPrivate;
        return u < 0x100 ? u : -1;
    case Kind::CodePage: {
        const auto found = table_->bytes.find(u);
        return found != table_->bytes.end() ? found->second : -1;
    }
    }
    return -1;
}

}  // namespace platform
