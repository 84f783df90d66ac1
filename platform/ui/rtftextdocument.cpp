#include "platform/ui/rtftextdocument.h"

#include "platform/text/cp1252.h"
#include "platform/ui/fontcoding.h"
#include "platform/ui/visualorder.h"

#include <QBuffer>
#include <QFontInfo>
#include <QImage>
#include <QImageReader>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <utility>

namespace platform {
namespace {

// Twips per pixel at 96 dots per inch.
constexpr double kTwips = 15.0;
// The largest picture decoded: a side and a count of pixels (a 16-bit colour depth of the largest
// is 256 MB, the most Qt's readers take).
constexpr int kPictureSide = 16384;
constexpr qint64 kPicturePixels = 64LL * 1024 * 1024;
// A document's pictures are kept no larger than they are shown, and all of them together in at
// most kShownPixels (64 MB, four screens): past that they are shown from fewer pixels.
// A reader that cannot shrink while decoding holds the whole picture for a moment, so a document
// takes it only up to kWholePixels.
constexpr qint64 kShownPixels = 16LL * 1024 * 1024;
constexpr qint64 kWholePixels = 16LL * 1024 * 1024;
// Past the share, each picture still gets a thumbnail's pixels.
constexpr qint64 kLeastPixels = 32 * 32;
constexpr const char* kPixelsShown = "quorelPixelsShown";

int toTwips(double pixels)
{
    return static_cast<int>(std::lround(pixels * kTwips));
}

QString fromBytes(const std::string& bytes)
{
    return QString::fromUtf8(cp1252ToUtf8(bytes));
}

QTextBlockFormat blockFormat(const RtfParaFormat& p)
{
    QTextBlockFormat f;
    switch (p.align) {
    case RtfAlign::Left:
        f.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
        break;
    case RtfAlign::Center:
        f.setAlignment(Qt::AlignHCenter);
        break;
    case RtfAlign::Right:
        f.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
        break;
    case RtfAlign::Justify:
        f.setAlignment(Qt::AlignJustify);
        break;
    }
    f.setLeftMargin(p.leftIndent / kTwips);
    f.setRightMargin(p.rightIndent / kTwips);
    f.setTextIndent(p.firstIndent / kTwips);
    f.setTopMargin(p.spaceBefore / kTwips);
    f.setBottomMargin(p.spaceAfter / kTwips);
    if (p.lineSpacing != 0 && p.lineMultiple)
        f.setLineHeight(p.lineSpacing * 100.0 / 240.0, QTextBlockFormat::ProportionalHeight);
    else if (p.lineSpacing > 0)
        f.setLineHeight(p.lineSpacing / kTwips, QTextBlockFormat::MinimumHeight);
    else if (p.lineSpacing < 0)
        f.setLineHeight(-p.lineSpacing / kTwips, QTextBlockFormat::FixedHeight);
    if (p.rightToLeft)
        f.setLayoutDirection(Qt::RightToLeft);
    if (p.hiddenMark)
        f.setProperty(RtfHidden, true);
    if (!p.tabs.empty()) {
        QList<QTextOption::Tab> tabs;
        for (int t : p.tabs)
            tabs.append(QTextOption::Tab(t / kTwips, QTextOption::LeftTab));
        f.setTabPositions(tabs);
    }
    return f;
}

RtfParaFormat paraFormat(const QTextBlock& block)
{
    const QTextBlockFormat f = block.blockFormat();
    RtfParaFormat p;
    const Qt::Alignment a = f.alignment();
    if (a & Qt::AlignHCenter)
        p.align = RtfAlign::Center;
    else if (a & Qt::AlignJustify)
        p.align = RtfAlign::Justify;
    else if (a & Qt::AlignRight)
        p.align = RtfAlign::Right;
    p.leftIndent = toTwips(f.leftMargin());
    p.rightIndent = toTwips(f.rightMargin());
    p.firstIndent = toTwips(f.textIndent());
    p.spaceBefore = toTwips(f.topMargin());
    p.spaceAfter = toTwips(f.bottomMargin());
    switch (f.lineHeightType()) {
    case QTextBlockFormat::ProportionalHeight:
        p.lineSpacing = static_cast<int>(std::lround(f.lineHeight() * 240.0 / 100.0));
        p.lineMultiple = true;
        break;
    case QTextBlockFormat::MinimumHeight:
        p.lineSpacing = toTwips(f.lineHeight());
        break;
    case QTextBlockFormat::FixedHeight:
        p.lineSpacing = -toTwips(f.lineHeight());
        break;
    default:
        break;
    }
    p.rightToLeft = f.layoutDirection() == Qt::RightToLeft;
    p.hiddenMark = f.boolProperty(RtfHidden);
    for (const QTextOption::Tab& t : f.tabPositions())
        p.tabs.push_back(toTwips(t.position));
    p.bullet = block.textList() != nullptr;
    return p;
}

QTextCharFormat charFormat(const RtfDocument& doc, const RtfCharFormat& r)
{
    QTextCharFormat f;
    if (const RtfFont* font = doc.font(r.font)) {
        const QString name = fromBytes(font->name);
        f.setFontFamilies(FontCoding(name, font->charset).families(name));
        f.setProperty(RtfCharset, font->charset);
    }
    f.setProperty(RtfFontNumber, r.font);
    f.setFontPointSize(r.size / 2.0);
    if (r.bold)
        f.setFontWeight(QFont::Bold);
    f.setFontItalic(r.italic);
    f.setFontUnderline(r.underline);
    f.setFontStrikeOut(r.strike);
    if (r.caps)
        f.setFontCapitalization(QFont::AllUppercase);
    else if (r.smallCaps)
        f.setFontCapitalization(QFont::SmallCaps);
    const QColor highlight = r.highlight > 0 ? rtfColor(doc, r.highlight) : QColor();
    if (highlight.isValid()) {
        f.setBackground(highlight);
        f.setProperty(RtfHighlightIndex, r.highlight);
    }
    if (r.vertical == RtfVertical::Super)
        f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    else if (r.vertical == RtfVertical::Sub)
        f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    const QColor color = rtfColor(doc, r.color);
    if (color.isValid())
        f.setForeground(color);
    f.setProperty(RtfColorIndex, r.color);
    return f;
}

QString family(const QTextCharFormat& f)
{
    return f.fontFamilies().toStringList().value(0);
}

// The index of a colour (invalid: the automatic colour, that of text without one of its own). A
// table a document starts begins with the automatic colour, as RTF readers expect, followed by
// the program's green, blue and red, which a document without a table shows for 1 to 3.
int colorNumber(RtfDocument& doc, const QColor& color)
{
    if (doc.colors.empty()) {
        if (!color.isValid())
            return 0;
        doc.colors = {RtfColor{0, 0, 0, true}, RtfColor{0, 128, 0}, RtfColor{0, 0, 255}, RtfColor{255, 0, 0}};
    }
    if (!color.isValid())
        return doc.colors.front().automatic ? 0 : doc.colorIndex(RtfColor{0, 0, 0, true});
    return doc.colorIndex(RtfColor{color.red(), color.green(), color.blue(), false});
}

// `defaultFamily`: the family text without one of its own is shown in, written into the table when the
// document's default font is not there, so that other readers show the same font.
RtfCharFormat charFormatBack(RtfDocument& doc, const QTextCharFormat& f, const QString& defaultFamily)
{
    RtfCharFormat r;
    const QString name = family(f);
    if (name.isEmpty()) {
        r.font = doc.font(doc.defaultFont) || defaultFamily.isEmpty()
            ? doc.defaultFont
            : doc.fontNumber(utf8ToCp1252(defaultFamily.toUtf8().toStdString()), 0);
    } else {
        const std::string bytes = utf8ToCp1252(name.toUtf8().toStdString());
        const RtfFont* kept = f.hasProperty(RtfFontNumber) ? doc.font(f.intProperty(RtfFontNumber)) : nullptr;
        if (kept && kept->name == bytes) {
            r.font = kept->number;
        } else {
            const int charset = f.hasProperty(RtfCharset) ? f.intProperty(RtfCharset) : coding(f).symbol() ? 2 : 0;
            r.font = doc.fontNumber(bytes, charset);
        }
    }
    r.size = f.fontPointSize() > 0 ? static_cast<int>(std::lround(f.fontPointSize() * 2)) : 24;
    r.bold = f.fontWeight() >= QFont::DemiBold;
    r.italic = f.fontItalic();
    r.underline = f.fontUnderline();
    r.strike = f.fontStrikeOut();
    r.caps = f.fontCapitalization() == QFont::AllUppercase;
    r.smallCaps = f.fontCapitalization() == QFont::SmallCaps;
    const QColor background = f.hasProperty(QTextFormat::BackgroundBrush) ? f.background().color() : QColor();
    if (f.hasProperty(RtfHighlightIndex) && rtfColor(doc, f.intProperty(RtfHighlightIndex)) == background)
        r.highlight = f.intProperty(RtfHighlightIndex);
    else if (background.isValid() && f.background().style() != Qt::NoBrush)
        r.highlight = colorNumber(doc, background);
    if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        r.vertical = RtfVertical::Super;
    else if (f.verticalAlignment() == QTextCharFormat::AlignSubScript)
        r.vertical = RtfVertical::Sub;
    const QColor shown = f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color() : QColor();
    if (f.hasProperty(RtfColorIndex) && rtfColor(doc, f.intProperty(RtfColorIndex)) == shown)
        r.color = f.intProperty(RtfColorIndex);
    else
        r.color = colorNumber(doc, shown);
    return r;
}

// A DIB is a BMP file without its 14-byte file header.
QImage dibImage(const std::string& dib, QSize within)
{
    if (dib.size() < 40)
        return {};
    auto le = [&](size_t at, int bytes) {
        uint32_t v = 0;
        for (int i = bytes - 1; i >= 0; --i)
            v = (v << 8) | static_cast<unsigned char>(dib[at + static_cast<size_t>(i)]);
        return v;
    };
    const uint32_t header = le(0, 4);
    const uint32_t bits = le(14, 2);
    uint32_t colors = le(32, 4);
    if (colors == 0 && bits <= 8)
        colors = 1u << bits;
    const uint32_t offset = 14 + header + colors * 4;
    QByteArray bmp("BM");
    const uint32_t size = static_cast<uint32_t>(dib.size()) + 14;
    for (uint32_t v : {size, 0u, offset}) {
        for (int i = 0; i < 4; ++i)
            bmp.append(static_cast<char>((v >> (8 * i)) & 0xFF));
    }
    bmp.append(dib.data(), static_cast<qsizetype>(dib.size()));
    return decodePicture(bmp, "BMP", within);
}

QSize dibSize(const std::string& dib)
{
    if (dib.size() < 40)
        return {};
    auto le32 = [&](size_t at) {
        uint32_t v = 0;
        for (int i = 3; i >= 0; --i)
            v = (v << 8) | static_cast<unsigned char>(dib[at + static_cast<size_t>(i)]);
        return static_cast<int32_t>(v);
    };
    const int32_t w = le32(4);
    const int32_t h = le32(8);  // negative for rows from the top
    if (w <= 0 || h == 0 || h == INT32_MIN)
        return {};
    return {w, h < 0 ? -h : h};
}

QImage pictureImage(const RtfPicture& p, QSize within)
{
    const QByteArray data = QByteArray::fromRawData(p.data.data(), static_cast<qsizetype>(p.data.size()));
    switch (p.kind) {
    case RtfPictureKind::Png:
        return decodePicture(data, "PNG", within);
    case RtfPictureKind::Jpeg:
        return decodePicture(data, "JPEG", within);
    case RtfPictureKind::Dib:
        return dibImage(p.data, within);
    default:
        return {};  // metafiles and device bitmaps have no reader here
    }
}

// The picture's own size in pixels as its bytes give it, without decoding them; invalid if unknown.
QSize pictureImageSize(const RtfPicture& p)
{
    const QByteArray data = QByteArray::fromRawData(p.data.data(), static_cast<qsizetype>(p.data.size()));
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    switch (p.kind) {
    case RtfPictureKind::Png:
        return QImageReader(&buffer, "PNG").size();
    case RtfPictureKind::Jpeg:
        return QImageReader(&buffer, "JPEG").size();
    case RtfPictureKind::Dib:
        return dibSize(p.data);
    default:
        return {};
    }
}

QSize pictureSize(const RtfPicture& p, QSize image)
{
    const int w =
        p.goalWidth > 0 ? static_cast<int>(p.goalWidth / kTwips) : (image.isValid() ? image.width() : p.width);
    const int h =
        p.goalHeight > 0 ? static_cast<int>(p.goalHeight / kTwips) : (image.isValid() ? image.height() : p.height);
    const int sw = w * std::clamp(p.scaleX, 1, 1000) / 100;
    const int sh = h * std::clamp(p.scaleY, 1, 1000) / 100;
    return {std::clamp(sw, 8, 4000), std::clamp(sh, 8, 4000)};
}

// The picture decoded for a place of `shown` pixels, within what is left of the document's share.
QImage shownImage(QTextDocument& target, const RtfPicture& p, QSize shown)
{
    const qint64 used = target.property(kPixelsShown).toLongLong();
    const qint64 wanted = static_cast<qint64>(shown.width()) * shown.height();
    if (used + wanted > kShownPixels) {
        const double f = std::sqrt(static_cast<double>(std::max(kShownPixels - used, kLeastPixels)) / wanted);
        shown =
            QSize(static_cast<int>(shown.width() * f), static_cast<int>(shown.height() * f)).expandedTo(QSize(1, 1));
    }
    const QImage image = pictureImage(p, shown);
    target.setProperty(kPixelsShown, used + static_cast<qint64>(image.width()) * image.height());
    return image;
}

// What stands for a picture that cannot be shown: a grey area, drawn stretched to the picture's size.
const QImage& placeholder()
{
    static const QImage image = [] {
        QImage i(8, 8, QImage::Format_RGB32);
        i.fill(Qt::lightGray);
        return i;
    }();
    return image;
}

void insertObject(QTextDocument& target, QTextCursor& cursor, const QTextCharFormat& format, const RtfRun& run,
                  std::vector<RtfRun>& objects)
{
    QSize size = pictureSize(run.picture, pictureImageSize(run.picture));
    QImage image = shownImage(target, run.picture, size);
    if (image.isNull()) {
        size = pictureSize(run.picture, QSize());
        image = placeholder();
    }
    const QString name = QStringLiteral("rtfobject:%1").arg(objects.size());
    target.addResource(QTextDocument::ImageResource, QUrl(name), image);
    QTextImageFormat f;
    f.merge(format);
    f.setName(name);
    f.setWidth(size.width());
    f.setHeight(size.height());
    f.setProperty(RtfObjectIndex, static_cast<int>(objects.size()));
    objects.push_back(run);
    cursor.insertImage(f);
}

// Hidden text is kept out of sight: an empty image in its place reads back as the run.
void insertHidden(QTextCursor& cursor, const QTextCharFormat& format, const RtfRun& run, std::vector<RtfRun>& objects)
{
    QTextImageFormat f;
    f.merge(format);
    f.setWidth(0);
    f.setHeight(0);
    f.setProperty(RtfObjectIndex, static_cast<int>(objects.size()));
    f.setProperty(RtfHidden, true);
    objects.push_back(run);
    cursor.insertImage(f);
}

// Whether the block holds hidden text alone, or nothing, and its paragraph mark is hidden: a
// paragraph that Word does not show, which takes no line here either. Such a paragraph is one block,
// the runs of hidden text taking a position each.
bool hiddenParagraph(const QTextBlock& block)
{
    if (!block.blockFormat().boolProperty(RtfHidden))
        return false;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        if (!it.fragment().charFormat().boolProperty(RtfHidden))
            return false;
    }
    return true;
}

// The longest stretch of `text` with no place to break a line, `carried` characters of the text
// before it counting with its start; `carried` becomes the stretch its end leaves open.
int longestUnbroken(const QString& text, int& carried)
{
    if (text.isEmpty())
        return carried;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    int longest = 0;
    qsizetype last = 0;
    // The end of a text is a boundary to the finder, but the next text may go on with the word.
    for (qsizetype at = finder.toNextBoundary(); at > 0 && at < text.size(); at = finder.toNextBoundary()) {
        longest = std::max(longest, carried + static_cast<int>(at - last));
        carried = 0;
        last = at;
    }
    carried += static_cast<int>(text.size() - last);
    longest = std::max(longest, carried);
    // A line may break after a blank, and so also before the next text.
    if (text.back().isSpace())
        carried = 0;
    return longest;
}

void setWrapMode(QTextDocument& target, QTextOption::WrapMode mode)
{
    QTextOption option = target.defaultTextOption();
    if (option.wrapMode() == mode)
        return;
    option.setWrapMode(mode);
    target.setDefaultTextOption(option);
}

// Ends the cursor's block with a joint of `kind`, in `format`: the paragraph goes on in a new block
// of the same format, out of any list (the list holds the paragraph's first block).
void insertJoint(QTextCursor& cursor, RtfJoint kind, QTextCharFormat format)
{
    format.setProperty(RtfJointKind, static_cast<int>(kind));
    QTextBlockFormat next = cursor.blockFormat();
    next.setObjectIndex(-1);
    cursor.insertBlock(next, format);
    // The document counts a line before each block: the paragraph's first block counts for it.
    cursor.block().setLineCount(0);
}

// Ends the full block of the cursor, at the document's end, with a joint: in place of its last
// blank or line break, or at its end where it has neither. What followed a blank or line break
// moves into the new block.
void endFullBlock(QTextCursor& cursor)
{
    const QTextBlock block = cursor.block();
    const QString text = block.text();
    qsizetype at = text.size() - 1;
    while (at > 0 && text[at] != QLatin1Char(' ') && text[at] != QChar::LineSeparator)
        --at;
    if (at <= 0) {
        insertJoint(cursor, RtfJoint::Glued, cursor.charFormat());
        return;
    }
    QTextCursor joint(cursor.document());
    joint.setPosition(block.position() + static_cast<int>(at));
    joint.setPosition(block.position() + static_cast<int>(at) + 1, QTextCursor::KeepAnchor);
    const QTextCharFormat format = joint.charFormat();
    joint.removeSelectedText();
    insertJoint(joint, text[at] == QLatin1Char(' ') ? RtfJoint::Blank : RtfJoint::LineBreak, format);
}

// Inserts `text` at the cursor, at the document's end. A block that would grow past kLongestBlock
// is filled up and ended with a joint (see endFullBlock).
void insertBounded(QTextCursor& cursor, const QString& text, const QTextCharFormat& format)
{
    qsizetype from = 0;
    for (;;) {
        const qsizetype room = std::max(0, kLongestBlock - (cursor.block().length() - 1));
        if (text.size() - from <= room) {
            cursor.insertText(from == 0 ? text : text.mid(from), format);
            return;
        }
        cursor.insertText(text.mid(from, room), format);
        from += room;
        endFullBlock(cursor);
    }
}

class RunBuilder {
public:
    explicit RunBuilder(RtfParagraph& p) : p_(p) { }

    void bytes(const RtfCharFormat& f, const std::string& text) { add(RtfRunKind::Text, f, text); }
    void unicode(const RtfCharFormat& f, QChar c)
    {
        if (!pending_.isEmpty() && !(pendingFormat_ == f))
            flush();
        pending_ += c;
        pendingFormat_ = f;
    }
    void flush()
    {
        if (pending_.isEmpty())
            return;
        const QString text = std::exchange(pending_, QString());
        add(RtfRunKind::Unicode, pendingFormat_, text.toUtf8().toStdString());
    }
    void run(RtfRun r)
    {
        flush();
        p_.runs.push_back(std::move(r));
    }

private:
    void add(RtfRunKind kind, const RtfCharFormat& f, const std::string& text)
    {
        if (kind == RtfRunKind::Text)
            flush();
        if (!p_.runs.empty() && p_.runs.back().kind == kind && p_.runs.back().format == f) {
            p_.runs.back().text += text;
            return;
        }
        p_.runs.push_back(RtfRun{kind, f, text, {}});
    }

    RtfParagraph& p_;
    QString pending_;
    RtfCharFormat pendingFormat_;
};

}  // namespace

FontCoding coding(const QTextCharFormat& f)
{
    return FontCoding(family(f), f.hasProperty(RtfCharset) ? f.intProperty(RtfCharset) : 0);
}

RtfJoint jointBefore(const QTextBlock& block)
{
    const int kind = block.charFormat().intProperty(RtfJointKind);
    return kind >= static_cast<int>(RtfJoint::Blank) && kind <= static_cast<int>(RtfJoint::Glued)
        ? static_cast<RtfJoint>(kind)
        : RtfJoint::None;
}

QTextBlock paragraphStart(QTextBlock block)
{
    while (block.isValid() && jointBefore(block) != RtfJoint::None && block.previous().isValid())
        block = block.previous();
    return block;
}

void makeBulletItem(const QTextBlock& first)
{
    // The paragraph's own indents place the bullet, as in the document.
    QTextListFormat bullets;
    bullets.setStyle(QTextListFormat::ListDisc);
    bullets.setIndent(0);
    QTextCursor(first).createList(bullets);
}

std::string documentBytes(const QTextDocument& document)
{
    std::string out;
    out.reserve(static_cast<size_t>(document.characterCount()));
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
        if (b != document.begin())
            out += jointBefore(b) == RtfJoint::Blank ? ' ' : '\n';
        out += blockBytes(b);
    }
    return out;
}

QString plainText(const QTextDocument& document, int start, int end)
{
    QString out;
    for (QTextBlock b = document.findBlock(start); b.isValid() && b.position() <= end; b = b.next()) {
        const int from = std::max(start, b.position());
        const int to = std::min(end, b.position() + b.length() - 1);
        if (b.position() > start) {
            const RtfJoint joint = jointBefore(b);
            if (joint == RtfJoint::Blank)
                out += QLatin1Char(' ');
            else if (joint != RtfJoint::Glued)
                out += QLatin1Char('\n');
        }
        if (from < to)
            out += b.text().mid(from - b.position(), to - from);
    }
    out.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return out;
}

void joinBlocks(QTextDocument& document)
{
    struct Joint {
        int position;
        RtfJoint kind;
        QTextCharFormat format;
        QTextBlockFormat paragraph;
    };
    std::vector<Joint> joints;
    QTextBlockFormat paragraph;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
        const RtfJoint kind = jointBefore(b);
        if (kind == RtfJoint::None || !b.previous().isValid()) {
            paragraph = b.blockFormat();
            continue;
        }
        QTextCharFormat format = b.charFormat();
        format.clearProperty(RtfJointKind);
        joints.push_back({b.position() - 1, kind, format, paragraph});
    }
    // From the last, so that the positions before each stand.
    QTextCursor edit(&document);
    edit.beginEditBlock();
    for (auto it = joints.rbegin(); it != joints.rend(); ++it) {
        QTextCursor c(&document);
        c.setPosition(it->position);
        c.setPosition(it->position + 1, QTextCursor::KeepAnchor);
        if (it->kind == RtfJoint::Glued)
            c.removeSelectedText();
        else
            c.insertText(it->kind == RtfJoint::Blank ? QStringLiteral(" ") : QString(QChar::LineSeparator), it->format);
        c.setBlockFormat(it->paragraph);
    }
    edit.endEditBlock();
}

QString rawText(const QTextDocument& document)
{
    QString out = document.toRawText();
    for (QTextBlock b = document.begin().next(); b.isValid(); b = b.next()) {
        const RtfJoint joint = jointBefore(b);
        if (joint == RtfJoint::Blank)
            out[b.position() - 1] = QLatin1Char(' ');
        else if (joint == RtfJoint::LineBreak)
            out[b.position() - 1] = QChar::LineSeparator;
    }
    return out;
}

std::string blockBytes(const QTextBlock& block)
{
    std::string out;
    out.reserve(static_cast<size_t>(std::max(0, block.length() - 1)));
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const FontCoding fc = coding(it.fragment().charFormat());
        for (QChar c : it.fragment().text()) {
            // The override stands where a line of the pane starts: read as the blank it shows.
            const int byte = c == QChar::LineSeparator ? '\n' : c == kLeftToRightOverride ? ' ' : fc.encode(c);
            out += byte < 0 ? '?' : static_cast<char>(byte);
        }
    }
    return out;
}

void hideHiddenParagraphs(QTextDocument& document)
{
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
        if (jointBefore(b) == RtfJoint::None && (!b.next().isValid() || jointBefore(b.next()) == RtfJoint::None) &&
            hiddenParagraph(b)) {
            b.setVisible(false);
            document.markContentsDirty(b.position(), b.length());
        }
    }
}

QColor rtfColor(const RtfDocument& document, int index)
{
    if (index >= 0 && static_cast<size_t>(index) < document.colors.size()) {
        const RtfColor& c = document.colors[static_cast<size_t>(index)];
        return c.automatic ? QColor() : QColor(c.red, c.green, c.blue);
    }
    if (document.colors.empty()) {
        switch (index) {
        case 1:
            return QColor(0, 128, 0);
        case 2:
            return QColor(0, 0, 255);
        case 3:
            return QColor(255, 0, 0);
        default:
            break;
        }
    }
    return {};
}

QImage decodePicture(const QByteArray& data, const char* format, QSize within)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    const QSize size = reader.size();
    const qint64 pixels = static_cast<qint64>(size.width()) * size.height();
    if (size.isValid() && (size.width() > kPictureSide || size.height() > kPictureSide || pixels > kPicturePixels))
        return {};
    if (within.isValid() && size.isValid()) {
        if (!reader.supportsOption(QImageIOHandler::ScaledSize) && pixels > kWholePixels)
            return {};
        if (size.width() > within.width() || size.height() > within.height())
            reader.setScaledSize(size.boundedTo(within));
    } else if (within.isValid()) {
        return {};  // a size not known beforehand cannot be bounded
    }
    return reader.read();
}

void insertObjectRun(QTextDocument& target, QTextCursor& cursor, const RtfRun& run, std::vector<RtfRun>& objects)
{
    insertObject(target, cursor, cursor.charFormat(), run, objects);
}

void fillTextDocument(QTextDocument& target, const RtfDocument& source, std::vector<RtfRun>& objects)
{
    target.clear();
    objects.clear();
    ParagraphAppender(target).append(source, source.paragraphs, false, objects);
}

void fillPlainText(QTextDocument& target, const QString& text, const QTextCharFormat& format,
                   const QTextBlockFormat& block)
{
    target.clear();
    QTextCursor cursor(&target);
    cursor.setBlockFormat(block);
    cursor.setBlockCharFormat(format);
    qsizetype from = 0;
    for (qsizetype at = 0;; ++at) {
        const bool end = at == text.size();
        if (!end && text[at] != QLatin1Char('\n') && text[at] != QLatin1Char('\r') &&
            text[at] != QChar::ParagraphSeparator)
            continue;
        insertBounded(cursor, text.mid(from, at - from), format);
        if (end)
            return;
        if (text[at] == QLatin1Char('\r') && at + 1 < text.size() && text[at + 1] == QLatin1Char('\n'))
            ++at;
        cursor.insertBlock(block, format);
        from = at + 1;
    }
}

ParagraphAppender::ParagraphAppender(QTextDocument& target) : target_(target) { }

void ParagraphAppender::append(const RtfDocument& tables, const std::vector<RtfParagraph>& paragraphs, bool lastIsPart,
                               std::vector<RtfRun>& objects)
{
    if (first_)
        setWrapMode(target_, QTextOption::WrapAtWordBoundaryOrAnywhere);
    if (paragraphs.empty())
        return;
    if (first_)
        target_.setProperty(kPixelsShown, 0);
    QTextCursor cursor(&target_);
    // Moved inside the edit block, the cursor does not lay out the paragraph it lands in: one
    // that comes in parts would be laid out again with each part.
    cursor.beginEditBlock();
    cursor.movePosition(QTextCursor::End);
    // Empty paragraphs come by the thousand in one format: it is turned into Qt's once.
    std::optional<std::pair<RtfCharFormat, QTextCharFormat>> mark;
    const auto markFormat = [&](const RtfCharFormat& format) -> const QTextCharFormat& {
        if (!mark || mark->first != format)
            mark.emplace(format, charFormat(tables, format));
        return mark->second;
    };
    // So do the few formats of a result's references, hits and text, in every paragraph: each is
    // turned into Qt's, with its font's coding, once a step.
    struct Converted {
        RtfCharFormat rtf;
        QTextCharFormat format;
        FontCoding coding;
    };
    std::deque<Converted> converted;
    const auto convert = [&](const RtfCharFormat& format) -> const Converted& {
        for (const Converted& c : converted)
            if (c.rtf == format)
                return c;
        QTextCharFormat qt = charFormat(tables, format);
        FontCoding fontCoding = coding(qt);
        return converted.emplace_back(Converted{format, std::move(qt), fontCoding});
    };
    for (const RtfParagraph& p : paragraphs) {
        const QTextBlockFormat block = blockFormat(p.format);
        if (continues_) {
            // The rest of a paragraph changes the format only when it came after the first part: the
            // block it goes on in takes it at once, the earlier ones a few at a time, so that a long
            // paragraph is not laid out again in one go.
            if (cursor.blockFormat() != block) {
                cursor.setBlockFormat(block);
                if (start_.block() != cursor.block())
                    restyleFrom(cursor.block(), block, false);
            }
        } else if (first_) {
            cursor.setBlockFormat(block);
            if (p.mark)
                cursor.setBlockCharFormat(markFormat(*p.mark));
        } else if (p.mark) {
            cursor.insertBlock(block, markFormat(*p.mark));
        } else {
            cursor.insertBlock(block);
        }
        if (!continues_) {
            unbroken_ = 0;
            start_ = QTextCursor(cursor.block());
            start_.setKeepPositionOnInsert(true);
        }
        first_ = false;
        continues_ = false;
        // A paragraph that comes in parts is a bullet item once it is whole, by its final format;
        // its first block, far back then, becomes one after this step (restyle).
        if (p.format.bullet && (!lastIsPart || &p != &paragraphs.back())) {
            if (start_.block() == cursor.block())
                makeBulletItem(start_.block());
            else
                restyleFrom(cursor.block(), cursor.blockFormat(), true);
        }
        for (const RtfRun& r : p.runs) {
            const Converted& run = convert(r.format);
            const QTextCharFormat& format = run.format;
            if (r.format.hidden && (r.kind == RtfRunKind::Text || r.kind == RtfRunKind::Unicode)) {
                insertHidden(cursor, format, r, objects);
                continue;
            }
            switch (r.kind) {
            case RtfRunKind::Text: {
                QString text = run.coding.decode(r.text);
                text.replace(QLatin1Char('\n'), QChar::LineSeparator);
                insertText(cursor, text, format);
                break;
            }
            case RtfRunKind::Unicode:
                insertText(cursor, QString::fromUtf8(r.text.data(), static_cast<qsizetype>(r.text.size())), format);
                break;
            case RtfRunKind::Picture:
            case RtfRunKind::Object:
                if (cursor.block().length() > kLongestBlock)
                    endFullBlock(cursor);
                insertObject(target_, cursor, format, r, objects);
                unbroken_ = 0;
                break;
            }
        }
        if (p.format.hiddenMark && start_.block() == cursor.block() && hiddenParagraph(cursor.block()))
            cursor.block().setVisible(false);
    }
    continues_ = lastIsPart;
    cursor.endEditBlock();
    // In an edit block of their own: one edit is laid out again from its first change to its last.
    restyle(kRestyleStep);
}

void ParagraphAppender::restyle(int blocks)
{
    if (restyles_.empty())
        return;
    QTextCursor edit = restyles_.front().at;
    edit.beginEditBlock();
    for (int done = 0; !restyles_.empty() && done != blocks; ++done) {
        Restyle& r = restyles_.front();
        const QTextBlock block = r.at.block();
        if (block.blockFormat() != r.format)
            r.at.setBlockFormat(r.format);
        if (jointBefore(block) == RtfJoint::None || !block.previous().isValid()) {
            if (r.bullet)
                makeBulletItem(block);
            restyles_.pop_front();
        } else
            r.at.setPosition(block.previous().position());
    }
    edit.endEditBlock();
}

// The blocks of the paragraph at `start_` up to `last` are to take `format`, which the rest of the
// paragraph brought, and its first block to become a bullet item with `bullet`; a change that the
// same paragraph brought before is overtaken. They take it from the last back to the first, in
// steps of their own: a change near the top of a long paragraph, in the step that adds its end, has
// Qt lay out again all the blocks in between at once.
void ParagraphAppender::restyleFrom(const QTextBlock& last, const QTextBlockFormat& format, bool bullet)
{
    if (!restyles_.empty() && restyles_.back().paragraph == start_.position()) {
        bullet = bullet || restyles_.back().bullet;
        restyles_.pop_back();
    }
    QTextCursor at(last);
    at.setKeepPositionOnInsert(true);
    restyles_.push_back(Restyle{std::move(at), start_.position(), format, bullet});
}

// Inserts `text` at the cursor, at the document's end, in blocks of bounded length (see
// insertBounded), whatever runs or parts its text came in. A short document that comes to hold a run
// too long to break at word boundaries has its lines broken anywhere.
void ParagraphAppender::insertText(QTextCursor& cursor, const QString& text, const QTextCharFormat& format)
{
    if (target_.characterCount() < kShortDocument &&
        target_.defaultTextOption().wrapMode() != QTextOption::WrapAnywhere &&
        longestUnbroken(text, unbroken_) > kLongestWrappedRun)
        setWrapMode(target_, QTextOption::WrapAnywhere);
    insertBounded(cursor, text, format);
}

RtfDocument plainTextDocument(const QString& text, const std::string& fontName, int halfPoints)
{
    RtfDocument document;
    RtfCharFormat format;
    if (!fontName.empty())
        format.font = document.fontNumber(fontName, 0);
    format.size = halfPoints;
    std::string bytes;
    QString others;
    const auto flush = [&] {
        if (!bytes.empty())
            document.appendPlainText(bytes, format);
        bytes.clear();
        if (!others.isEmpty())
            document.paragraphs.back().runs.push_back(RtfRun{RtfRunKind::Unicode, format, others.toStdString(), {}});
        others.clear();
    };
    for (const QChar c : text) {
        const int byte = c.isSurrogate() ? -1 : unicodeToCp1252(c.unicode());
        if (byte < 0 || byte == 0) {
            if (!bytes.empty())
                flush();
            others += c;
            continue;
        }
        if (!others.isEmpty())
            flush();
        bytes += static_cast<char>(byte);
    }
    flush();
    return document;
}

RtfDocument readTextDocument(const QTextDocument& source, const RtfDocument& tables, const std::vector<RtfRun>& objects,
                             int start, int end)
{
    RtfDocument out = tables;
    out.paragraphs.clear();
    const QString shown = QFontInfo(source.defaultFont()).family();
    // A document uses few formats over many fragments: each is turned back once.
    std::unordered_map<int, std::pair<RtfCharFormat, FontCoding>> formati;
    const auto formatBack = [&](int index,
                                const QTextCharFormat& format) -> const std::pair<RtfCharFormat, FontCoding>& {
        auto found = formati.find(index);
        if (found == formati.end())
            found = formati.emplace(index, std::pair(charFormatBack(out, format, shown), coding(format))).first;
        return found->second;
    };
    std::optional<RunBuilder> runs;
    for (QTextBlock b = source.findBlock(start); b.isValid() && (b.position() <= end || out.paragraphs.empty());
         b = b.next()) {
        const RtfJoint joint = out.paragraphs.empty() ? RtfJoint::None : jointBefore(b);
        if (joint == RtfJoint::None) {
            if (runs)
                runs->flush();
            std::optional<RtfCharFormat> mark;
            if (b.length() == 1 && jointBefore(b.next()) == RtfJoint::None) {
                mark = formatBack(b.charFormatIndex(), b.charFormat()).first;
                mark->hidden = false;
            }
            runs.emplace(out.paragraphs.emplace_back(RtfParagraph{paraFormat(b), {}, mark}));
        } else if (joint != RtfJoint::Glued && b.position() > start) {
            runs->bytes(formatBack(b.charFormatIndex(), b.charFormat()).first, joint == RtfJoint::Blank ? " " : "\n");
        }
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // A fragment's position is a walk of the document's piece table: once per fragment.
            const int posizione = fragment.position();
            const int from = std::max(posizione, start);
            const int to = std::min(posizione + fragment.length(), end);
            if (from >= to)
                continue;
            const QTextCharFormat format = fragment.charFormat();
            // Named, not bound: a lambda below takes the format, and clang 14 takes no binding in one.
            const auto& indietro = formatBack(fragment.charFormatIndex(), format);
            const auto& rtf = indietro.first;
            const auto& fc = indietro.second;
            const QString text = fragment.text().mid(from - posizione, to - from);
            // Bytes are gathered and handed over a stretch at a time, not a character at a time.
            std::string testo;
            testo.reserve(static_cast<size_t>(text.size()));
            const auto consegna = [&] {
                if (!testo.empty())
                    runs->bytes(rtf, testo);
                testo.clear();
            };
            for (QChar c : text) {
                if (c == QChar::ObjectReplacementCharacter && format.isImageFormat()) {
                    const int index = format.intProperty(RtfObjectIndex);
                    if (format.hasProperty(RtfObjectIndex) && index >= 0 &&
                        static_cast<size_t>(index) < objects.size()) {
                        consegna();
                        RtfRun object = objects[static_cast<size_t>(index)];
                        if (!object.format.hidden)
                            object.format = rtf;
                        runs->run(std::move(object));
                    }
                    continue;
                }
                if (c == QChar::LineSeparator) {
                    testo += '\n';
                    continue;
                }
                if (c == kLeftToRightOverride)
                    continue;
                const int byte = fc.encode(c);
                if (byte >= 0) {
                    testo += static_cast<char>(byte);
                } else {
                    consegna();
                    runs->unicode(rtf, c);
                }
            }
            consegna();
        }
    }
    if (runs)
        runs->flush();
    // The last paragraph has no mark.
    if (!out.paragraphs.empty())
        out.paragraphs.back().mark.reset();
    return out;
}

}  // namespace platform
