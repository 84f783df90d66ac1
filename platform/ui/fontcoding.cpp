/*
 * Builds, for a font family and charset, a table that turns each of the 256 bytes into the
 * character shown for it, and that character back into its byte. A program font takes its
 * characters from programFontCharacters. Charset 2 is read as symbols: the Symbol family gets its
 * own table, and other families use the private-use block. A charset with a known single-byte
 * Windows code page gets a table decoded from that page, and anything else stays Windows-1252.
 * Tables are built once and shared: the code page ones under a lock, the others by static
 * initialisation.
 */
#include "platform/ui/fontcoding.h"

#include "platform/text/cp1252.h"
#include "platform/text/programfonts.h"
#include "platform/text/symbolfont.h"

#include <QFont>
#include <QStringDecoder>

#include <map>
#include <mutex>

namespace platform {
namespace {

// Start of a 256-character block in Unicode's private use area. A byte b with no usable character
// shows as kPrivate + b, and encode maps that range back to b.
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
    // Tables are cached per charset. std::map keeps element addresses stable, so the pointers
    // returned stay valid as more tables are added.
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
        // Each byte is decoded on its own; resetState keeps one byte's result from carrying into
        // the next.
        const QString c = decoder.decode(QByteArray(1, static_cast<char>(b)));
        decoder.resetState();
        const char16_t u = c.size() == 1 ? c[0].unicode() : 0xFFFD;
        // A byte falls back to kPrivate + b when the page has no character for it, when its
        // character lies in the private block, or when an earlier byte already took that
        // character. So characters and bytes stay one-to-one.
        const bool usable = u != 0xFFFD && (u < kPrivate || u > kPrivate + 0xFF) && !table.bytes.contains(u);
        const char16_t shown = usable ? u : static_cast<char16_t>(kPrivate + b);
        table.characters[static_cast<size_t>(b)] = shown;
        table.bytes[shown] = static_cast<unsigned char>(b);
    }
    return &tables.emplace(charset, std::move(table)).first->second;
}

const FontCoding::Table* programFontTable(ProgramFont font)
{
    static const auto tables = [] {
        // Slot 0 is left unfilled; only fonts 1 to 4 get tables. A character two bytes share
        // encodes to the later byte.
        std::array<FontCoding::Table, 5> t;
        for (int f = 1; f < 5; ++f) {
            auto& table = t[static_cast<size_t>(f)];
            table.characters = programFontCharacters(static_cast<ProgramFont>(f));
            for (int b = 0; b < 256; ++b)
                table.bytes[table.characters[static_cast<size_t>(b)]] = static_cast<unsigned char>(b);
        }
        return t;
    }();
    return &tables[static_cast<size_t>(font)];
}

// The Symbol font's letters and signs; its other bytes as the other symbol fonts have them.
const FontCoding::Table* symbolFontTable()
{
    static const FontCoding::Table table = [] {
        FontCoding::Table t;
        for (int b = 0; b < 256; ++b) {
            const char16_t shown = symbolFontCharacter(static_cast<unsigned char>(b));
            // A byte the Symbol table leaves at 0 shows as kPrivate + b above 0x20 and as itself
            // at or below, as decode does for other symbol fonts.
            const char16_t c = shown != 0 ? shown : static_cast<char16_t>(b > 0x20 ? kPrivate + b : b);
            t.characters[static_cast<size_t>(b)] = c;
            t.bytes[c] = static_cast<unsigned char>(b);
        }
        return t;
    }();
    return &table;
}

}  // namespace

FontCoding::FontCoding(const QString& family, int charset)
{
    const ProgramFont font = programFont(family.toLatin1().toStdString());
    if (font != ProgramFont::None) {
        kind_ = Kind::ProgramFont;
        table_ = programFontTable(font);
        symbol_ = font == ProgramFont::Vodevedu || font == ProgramFont::Dezedo;
        return;
    }
    if (charset == 2) {
        kind_ = Kind::Symbol;
        symbol_ = true;
        // Other symbol families keep a null table, so decode and encode work from the private
        // block alone.
        if (family.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0)
            table_ = symbolFontTable();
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
            out += table_ ? QChar(table_->characters[b]) : QChar(static_cast<char16_t>(b > 0x20 ? kPrivate + b : b));
            break;
        case Kind::CodePage:
        case Kind::ProgramFont:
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
        if (table_) {
            if (const auto found = table_->bytes.find(u); found != table_->bytes.end())
                return found->second;
        }
        // A private-block character gives back its byte, and any other character below 0x100 is
        // its own byte. Above that, -1 means no byte.
        if (u >= kPrivate && u <= kPrivate + 0xFF)
            return u - kPrivate;
        return u < 0x100 ? u : -1;
    case Kind::CodePage: {
        const auto found = table_->bytes.find(u);
        return found != table_->bytes.end() ? found->second : -1;
    }
    case Kind::ProgramFont: {
        const auto found = table_->bytes.find(u);
        if (found != table_->bytes.end())
            return found->second;
        // Typed in the font: a key gives the byte of its Windows-1252 code, whatever the font shows.
        if (u >= kPrivate && u <= kPrivate + 0xFF)
            return u - kPrivate;
        return unicodeToCp1252(u);
    }
    }
    return -1;
}

QStringList FontCoding::families(const QString& family) const
{
    // A Symbol-family font names two DejaVu families after its own; every other coding names only
    // its own family.
    if (kind_ == Kind::Symbol && table_)
        return {family, QStringLiteral("DejaVu Serif"), QStringLiteral("DejaVu Sans")};
    return {family};
}

void substituteProgramFonts()
{
    // Families Qt tries, in order, when a program font's family is not installed.
    const QStringList latin{QStringLiteral("Gentium Plus"), QStringLiteral("DejaVu Serif")};
    QFont::insertSubstitutions(QStringLiteral("Greek"), latin);
    QFont::insertSubstitutions(QStringLiteral("Saihan95"), latin);
    QFont::insertSubstitutions(QStringLiteral("Dezedo"), latin);
    QFont::insertSubstitutions(
        QStringLiteral("Vodevedu"),
        {QStringLiteral("Ezra SIL"), QStringLiteral("Taamey Frank CLM"), QStringLiteral("DejaVu Sans")});
}

}  // namespace platform
