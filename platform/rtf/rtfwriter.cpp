#include "platform/rtf/rtfwriter.h"

#include "platform/rtf/rtfcharset.h"
#include "platform/text/cp1252.h"
#include "platform/text/programfonts.h"
#include "platform/text/utf8.h"

#include <string_view>
#include <unordered_map>

namespace platform {
namespace {

// The bullet of a list item: Symbol's bullet, Windows-1252's middle dot.
constexpr unsigned char kBullet = 0xB7;

class Writer {
public:
    explicit Writer(const RtfDocument& doc) : doc_(doc)
    {
        chr_.font = doc.defaultFont;
        for (const RtfFont& f : doc.fonts) {
            if (f.name == "Symbol" && f.charset == 2 && symbolFont_ < 0)
                symbolFont_ = f.number;
            // A number given twice is read as the later font.
            fontBytes_[f.number] = bytesOf(f);
        }
    }

    std::string write(const RtfCharFormat* endFormat)
    {
        // Room for the text and a share of control words, so the output grows without copies.
        size_t testo = 0;
        for (const RtfParagraph& p : doc_.paragraphs)
            for (const RtfRun& r : p.runs)
                testo += r.text.size();
        out_.reserve(testo + testo / 4 + 4096);
        word("rtf", 1);
        word("ansi");
        word("ansicpg", 1252);
        word("deff", doc_.defaultFont);
        if (doc_.defaultTab > 0)
            word("deftab", doc_.defaultTab);
        fontTable();
        colorTable();
        if (doc_.defaultLanguage > 0)
            word("deflang", doc_.defaultLanguage);
        word("uc", 1);
        // A reader may leave \deff aside and take text without a \f in the header's code page
        // (LibreOffice does): the text starts under the default font's \f.
        if (doc_.font(doc_.defaultFont))
            word("f", doc_.defaultFont);
        const RtfParagraph* previous = nullptr;
        for (const RtfParagraph& p : doc_.paragraphs) {
            if (previous) {
                // The mark of the paragraph before, in its own format where it keeps one (an
                // empty paragraph), hidden or shown as the paragraph has it whatever its text.
                if (previous->mark) {
                    RtfCharFormat mark = *previous->mark;
                    mark.hidden = previous->format.hiddenMark;
                    charFormat(mark);
                } else if (previous->format.hiddenMark != chr_.hidden) {
                    chr_.hidden = previous->format.hiddenMark;
                    chr_.hidden ? word("v") : word("v", 0);
                }
                word("par");
            }
            if (!previous || !(p.format == previous->format))
                paragraphFormat(p.format);
            previous = &p;
            if (p.format.bullet)
                bulletText();
            for (const RtfRun& r : p.runs)
                run(r);
        }
        if (endFormat)
            charFormat(*endFormat);
        out_ += '}';
        return std::move(out_);
    }

private:
    // What the bytes of a run's text stand for, and so how they are written.
    enum class Bytes {
        Windows1252,  // Windows-1252, as the writer's \ansicpg1252 has the reader take them
        Decoded,      // Windows-1252, in a font whose charset has a reader take its bytes otherwise
        Font          // the font's own: a symbol font, the program's fonts, a single-byte Windows code page
    };

    // Bytes of the ANSI charset are Windows-1252 for every reader. Those of the default charset (1)
    // and of a charset the reader does not know are in the document's code page here, but LibreOffice
    // takes them as unknown or in a code page of its own: they go as \uN, as those of a charset of
    // another code page do.
    static Bytes bytesOf(const RtfFont& f)
    {
        if (programFont(f.name) != ProgramFont::None || isSymbolFontName(f.name))
            return Bytes::Font;
        if (f.charset == 0)
            return Bytes::Windows1252;
        const int charset = rtfReadCharset(f.charset);
        return charset == 1 || rtfCharsetCodePage(charset) != 0 ? Bytes::Decoded : Bytes::Font;
    }

    Bytes bytesOf(int font) const
    {
        const auto found = fontBytes_.find(font);
        return found != fontBytes_.end() ? found->second : Bytes::Windows1252;
    }

    void word(std::string_view w)
    {
        out_ += '\\';
        out_ += w;
        delimit_ = true;
    }

    void word(std::string_view w, int n)
    {
        word(w);
        out_ += std::to_string(n);
    }

    // A control symbol: no blank ends it, one after it would be text.
    void controlSymbol(char c)
    {
        out_ += '\\';
        out_ += c;
        delimit_ = false;
    }

    void open()
    {
        out_ += '{';
        delimit_ = false;
    }

    void close()
    {
        out_ += '}';
        delimit_ = false;
    }

    void text(unsigned char c)
    {
        // LibreOffice takes \{ \} \\ as those characters whatever the font: in a font of its own
        // bytes (a symbol font) they go as the bytes.
        if (c == '\\' || c == '{' || c == '}') {
            bytes_ == Bytes::Font ? hex(c) : controlSymbol(static_cast<char>(c));
            return;
        }
        if (c == '\t') {
            word("tab");
            return;
        }
        if (c == '\n') {
            word("line");
            return;
        }
        if (c < 0x20) {
            hex(c);
            return;
        }
        if (c >= 0x80 && bytes_ != Bytes::Font) {
            // The optional hyphen as it came; in a font whose bytes the reader would take as
            // the start of a character of another code page, the character itself.
            if (c == kSoftHyphen)
                controlSymbol('-');
            else if (bytes_ == Bytes::Decoded)
                unit(cp1252ToUnicode(c));
            else
                plain(c);
            return;
        }
        plain(c);
    }

    // A byte as it is.
    void plain(unsigned char c)
    {
        if (delimit_)
            out_ += ' ';
        delimit_ = false;
        out_ += static_cast<char>(c);
    }

    void hex(unsigned char c)
    {
        static constexpr char kHex[] = "0123456789abcdef";
        out_ += "\\'";
        out_ += kHex[c >> 4];
        out_ += kHex[c & 15];
        delimit_ = false;
    }

    void fontTable()
    {
        if (doc_.fonts.empty())
            return;
        open();
        word("fonttbl");
        for (const RtfFont& f : doc_.fonts) {
            open();
            word("f", f.number);
            word("f" + f.family);
            if (f.charset != 0)
                word("fcharset", f.charset);
            for (char c : f.name) {
                const auto b = static_cast<unsigned char>(c);
                if (b == ';' || b < 0x20)
                    hex(b);
                else if (b == '\\' || b == '{' || b == '}')
                    controlSymbol(c);
                else
                    plain(b);
            }
            out_ += ';';
            close();
        }
        close();
    }

    void colorTable()
    {
        if (doc_.colors.empty())
            return;
        open();
        word("colortbl");
        for (const RtfColor& c : doc_.colors) {
            if (!c.automatic) {
                word("red", c.red);
                word("green", c.green);
                word("blue", c.blue);
            }
            out_ += ';';
            delimit_ = false;
        }
        close();
    }

    void paragraphFormat(const RtfParaFormat& f)
    {
        word("pard");
        if (f.rightToLeft)
            word("rtlpar");
        switch (f.align) {
        case RtfAlign::Left:
            break;
        case RtfAlign::Center:
            word("qc");
            break;
        case RtfAlign::Right:
            word("qr");
            break;
        case RtfAlign::Justify:
            word("qj");
            break;
        }
        number("li", f.leftIndent);
        number("ri", f.rightIndent);
        number("fi", f.firstIndent);
        number("sb", f.spaceBefore);
        number("sa", f.spaceAfter);
        number("sl", f.lineSpacing);
        if (f.lineMultiple)
            word("slmult", 1);
        for (int tab : f.tabs)
            word("tx", tab);
        if (!f.bullet)
            return;
        // The bullet in the old form that every reader knows, in Symbol when the table has it.
        open();
        word("*");
        word("pn");
        word("pnlvlblt");
        if (symbolFont_ >= 0)
            word("pnf", symbolFont_);
        word("pnindent", 0);
        open();
        word("pntxtb");
        // Other readers take these bytes in the paragraph's font, whatever \pnf says.
        bulletByte(chr_.font);
        close();
        close();
    }

    // The bullet's byte 0xB7, in `font`: a Windows-1252 byte as text() writes one there.
    void bulletByte(int font)
    {
        if (bytesOf(font) == Bytes::Decoded)
            unit(cp1252ToUnicode(kBullet));
        else
            hex(kBullet);
    }

    // The bullet as shown, for readers that do not number lists themselves.
    void bulletText()
    {
        open();
        word("pntext");
        if (symbolFont_ >= 0)
            word("f", symbolFont_);
        bulletByte(symbolFont_ >= 0 ? symbolFont_ : chr_.font);
        word("tab");
        close();
    }

    void number(std::string_view w, int n)
    {
        if (n != 0)
            word(w, n);
    }

    void charFormat(const RtfCharFormat& f)
    {
        if (f.font != chr_.font)
            word("f", f.font);
        if (f.size != chr_.size)
            word("fs", f.size);
        if (f.color != chr_.color)
            word("cf", f.color);
        if (f.bold != chr_.bold)
            f.bold ? word("b") : word("b", 0);
        if (f.italic != chr_.italic)
            f.italic ? word("i") : word("i", 0);
        if (f.underline != chr_.underline)
            f.underline ? word("ul") : word("ulnone");
        if (f.hidden != chr_.hidden)
            f.hidden ? word("v") : word("v", 0);
        if (f.strike != chr_.strike)
            f.strike ? word("strike") : word("strike", 0);
        if (f.caps != chr_.caps)
            f.caps ? word("caps") : word("caps", 0);
        if (f.smallCaps != chr_.smallCaps)
            f.smallCaps ? word("scaps") : word("scaps", 0);
        if (f.highlight != chr_.highlight)
            word("highlight", f.highlight);
        if (f.vertical != chr_.vertical) {
            switch (f.vertical) {
            case RtfVertical::Normal:
                word("nosupersub");
                break;
            case RtfVertical::Super:
                word("super");
                break;
            case RtfVertical::Sub:
                word("sub");
                break;
            }
        }
        chr_ = f;
    }

    void run(const RtfRun& r)
    {
        charFormat(r.format);
        bytes_ = bytesOf(r.format.font);
        switch (r.kind) {
        case RtfRunKind::Text:
            for (char c : r.text)
                text(static_cast<unsigned char>(c));
            break;
        case RtfRunKind::Unicode:
            unicode(r.text);
            break;
        case RtfRunKind::Picture:
            picture(r.picture);
            break;
        case RtfRunKind::Object:
            out_ += r.text;
            delimit_ = false;
            break;
        }
    }

    void unicode(std::string_view utf8)
    {
        size_t i = 0;
        while (i < utf8.size()) {
            const long decoded = decodeUtf8(utf8, i);
            char32_t cp = decoded < 0 ? 0xFFFD : static_cast<char32_t>(decoded);
            if (cp >= 0x10000) {
                cp -= 0x10000;
                unit(0xD800 + (cp >> 10));
                unit(0xDC00 + (cp & 0x3FF));
            } else if (cp == kSoftHyphen) {
                controlSymbol('-');
            } else if (cp == kNonBreakingHyphen) {
                controlSymbol('_');
            } else {
                unit(cp);
            }
        }
    }

    // One UTF-16 unit as \u, signed as RTF wants it, with "?" for readers without Unicode.
    void unit(char32_t u)
    {
        word("u", u > 0x7FFF ? static_cast<int>(u) - 0x10000 : static_cast<int>(u));
        out_ += '?';
        delimit_ = false;
    }

    void picture(const RtfPicture& p)
    {
        open();
        word("pict");
        switch (p.kind) {
        case RtfPictureKind::Png:
            word("pngblip");
            break;
        case RtfPictureKind::Jpeg:
            word("jpegblip");
            break;
        case RtfPictureKind::Emf:
            word("emfblip");
            break;
        case RtfPictureKind::Wmf:
            word("wmetafile", p.metafileMode);
            break;
        case RtfPictureKind::Dib:
            word("dibitmap", 0);
            break;
        case RtfPictureKind::Bitmap:
            word("wbitmap", 0);
            break;
        }
        word("picw", p.width);
        word("pich", p.height);
        number("picwgoal", p.goalWidth);
        number("pichgoal", p.goalHeight);
        if (p.scaleX != 100)
            word("picscalex", p.scaleX);
        if (p.scaleY != 100)
            word("picscaley", p.scaleY);
        out_ += '\n';
        static constexpr char kHex[] = "0123456789abcdef";
        size_t column = 0;
        for (char c : p.data) {
            const auto b = static_cast<unsigned char>(c);
            out_ += kHex[b >> 4];
            out_ += kHex[b & 15];
            if (++column == 64) {
                out_ += '\n';
                column = 0;
            }
        }
        close();
    }

    const RtfDocument& doc_;
    std::string out_ = "{";
    bool delimit_ = false;
    RtfCharFormat chr_;
    int symbolFont_ = -1;
    std::unordered_map<int, Bytes> fontBytes_;
    Bytes bytes_ = Bytes::Windows1252;  // of the run being written
};

}  // namespace

std::string writeRtf(const RtfDocument& document)
{
    return Writer(document).write(nullptr);
}

std::string writeRtf(const RtfDocument& document, const RtfCharFormat& endFormat)
{
    return Writer(document).write(&endFormat);
}

}  // namespace platform
