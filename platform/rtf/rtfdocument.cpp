/*
 * Keeps an RtfDocument's font and colour tables, which grow on lookup, and its paragraphs of runs,
 * which appendPlainText builds, append joins with another document and plainText flattens back to
 * bytes. appendRun merges neighbouring text or Unicode runs of one format, so that equal
 * formatting never splits a run. RtfTabs shares one stop list between copies until one of them
 * writes to it.
 */
#include "platform/rtf/rtfdocument.h"

#include "platform/text/cp1252.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

namespace platform {
namespace {

// Text and Unicode runs of equal format merge; pictures and objects are always kept as runs of
// their own.
void appendRun(RtfParagraph& paragraph, RtfRun run)
{
    const bool mergeable = run.kind == RtfRunKind::Text || run.kind == RtfRunKind::Unicode;
    if (mergeable && !paragraph.runs.empty()) {
        RtfRun& last = paragraph.runs.back();
        if (last.kind == run.kind && last.format == run.format) {
            last.text += run.text;
            return;
        }
    }
    // An empty text piece adds nothing, so a paragraph ended by a newline stays without runs, as
    // empty() and the mark handling expect.
    if (mergeable && run.text.empty())
        return;
    paragraph.runs.push_back(std::move(run));
}

size_t codePoints(const std::string& utf8)
{
    // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx): "é", C3 A9, counts 1.
    return static_cast<size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

const std::vector<int>& RtfTabs::list() const
{
    // The static empty list lets a tab set without a list still return a reference.
    static const std::vector<int> none;
    return stops_ ? *stops_ : none;
}

void RtfTabs::push_back(int stop)
{
    // Copy on write: a list that other copies also hold is cloned before the push, so those copies
    // keep their stops.
    if (!stops_ || stops_.use_count() > 1)
        stops_ = std::make_shared<std::vector<int>>(list());
    stops_->push_back(stop);
}

void RtfTabs::share(const RtfTabs& other)
{
    // Equal stops under different lists take other's list, so both hold one allocation.
    if (stops_ != other.stops_ && *this == other)
        stops_ = other.stops_;
}

RtfDocument::RtfDocument() : paragraphs(1) { }

const RtfFont* RtfDocument::font(int number) const
{
    for (const RtfFont& f : fonts) {
        if (f.number == number)
            return &f;
    }
    return nullptr;
}

int RtfDocument::fontNumber(const std::string& name, int charset, const std::string& family)
{
    // A new font takes one past the highest number; with fonts 0 and 3 that is 4, and 0 for an
    // empty table. The same name in another charset is a new font.
    int highest = -1;
    for (const RtfFont& f : fonts) {
        if (f.name == name && f.charset == charset)
            return f.number;
        highest = std::max(highest, f.number);
    }
    fonts.push_back(RtfFont{highest + 1, name, charset, family});
    return highest + 1;
}

int RtfDocument::colorIndex(const RtfColor& color)
{
    const auto found = std::find(colors.begin(), colors.end(), color);
    if (found != colors.end())
        return static_cast<int>(found - colors.begin());
    colors.push_back(color);
    return static_cast<int>(colors.size()) - 1;
}

bool RtfDocument::empty() const
{
    // The paragraph list is never empty: one paragraph without runs is an empty document, whatever
    // its mark.
    return paragraphs.size() == 1 && paragraphs.front().runs.empty();
}

size_t RtfDocument::length() const
{
    // Each paragraph but the last ends in a mark: "ab", a paragraph end and a picture count 2 + 1
    // + 1 = 4.
    size_t total = paragraphs.size() - 1;
    for (const RtfParagraph& p : paragraphs) {
        for (const RtfRun& r : p.runs) {
            if (r.kind == RtfRunKind::Text)
                total += r.text.size();
            else if (r.kind == RtfRunKind::Unicode)
                total += codePoints(r.text);
            else
                total += 1;
        }
    }
    return total;
}

void RtfDocument::appendPlainText(const std::string& text, const RtfCharFormat& format)
{
    size_t start = 0;
    // The test is <= so that text ending in a newline still appends its empty last piece, which
    // appendRun drops.
    while (start <= text.size()) {
        const size_t end = text.find_first_of("\r\n", start);
        const size_t stop = end == std::string::npos ? text.size() : end;
        appendRun(paragraphs.back(), RtfRun{RtfRunKind::Text, format, text.substr(start, stop - start), {}});
        if (end == std::string::npos)
            return;
        // A paragraph ended without runs keeps `format` as its mark, so it is shown in that type.
        if (paragraphs.back().runs.empty())
            paragraphs.back().mark = format;
        RtfParagraph next;
        next.format = paragraphs.back().format;
        paragraphs.push_back(std::move(next));
        // CR LF is one break: "a\r\nb" gives two paragraphs, not three.
        start = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
    }
}

RtfCharFormat RtfDocument::append(const RtfDocument& other, const RtfCharFormat& format)
{
    // Into an empty document the other comes as it is, numbers and all.
    if (empty() && fonts.empty() && colors.empty()) {
        *this = other;
        // The copy keeps the other's numbers and default font, so `format` needs no renumbering.
        return format;
    }
    // A font or colour that stands under the same number here keeps its number.
    std::unordered_map<int, int> fontMap;
    for (const RtfFont& f : other.fonts) {
        const RtfFont* same = font(f.number);
        // Only an equal name and charset under the same number keeps the number; otherwise
        // fontNumber finds a match by name and charset or adds one. The family is not compared.
        const bool kept = same && same->name == f.name && same->charset == f.charset;
        fontMap[f.number] = kept ? f.number : fontNumber(f.name, f.charset, f.family);
    }
    std::vector<int> colorMap;
    for (size_t i = 0; i < other.colors.size(); ++i) {
        const bool kept = i < colors.size() && colors[i] == other.colors[i];
        colorMap.push_back(kept ? static_cast<int>(i) : colorIndex(other.colors[i]));
    }

    auto renumber = [&](RtfCharFormat f) {
        const auto font = fontMap.find(f.font);
        // A font number missing from the other's table becomes the default font here.
        f.font = font != fontMap.end() ? font->second : defaultFont;
        // Without a colour table the numbers keep their meaning in ours.
        const auto c = static_cast<size_t>(f.color);
        if (c < colorMap.size())
            f.color = colorMap[c];
        return f;
    };

    bool first = true;
    for (const RtfParagraph& p : other.paragraphs) {
        const std::optional<RtfCharFormat> mark = p.mark ? std::optional(renumber(*p.mark)) : std::nullopt;
        if (first) {
            first = false;
            // The first paragraph continues the last one here, and gives it its format and mark
            // only when that paragraph has no runs yet.
            if (paragraphs.back().runs.empty()) {
                paragraphs.back().format = p.format;
                paragraphs.back().mark = mark;
            }
        } else {
            paragraphs.push_back(RtfParagraph{p.format, {}, mark});
        }
        for (RtfRun r : p.runs) {
            r.format = renumber(r.format);
            appendRun(paragraphs.back(), std::move(r));
        }
    }
    return renumber(format);
}

void RtfDocument::insertLine(const std::string& line, const RtfCharFormat& format)
{
    RtfDocument lines;
    lines.appendPlainText(line, format);
    // Every paragraph of `lines` goes in, so a line holding CR or LF adds several; the last of
    // them is ended by the old first paragraph.
    paragraphs.insert(paragraphs.begin(), lines.paragraphs.begin(), lines.paragraphs.end());
}

namespace {

// A non-breaking hyphen is a hyphen in plain text, as it was before the document kept it.
std::string plainCharacters(std::string_view utf8)
{
    constexpr std::string_view kNonBreakingHyphenUtf8 = "\xE2\x80\x91";
    std::string replaced;
    size_t from = 0;
    for (size_t at = utf8.find(kNonBreakingHyphenUtf8); at != std::string_view::npos;
         at = utf8.find(kNonBreakingHyphenUtf8, from)) {
        replaced.append(utf8.substr(from, at - from));
        replaced += '-';
        from = at + kNonBreakingHyphenUtf8.size();
    }
    // Without a non-breaking hyphen the text is converted as it stands, without a copy.
    if (from == 0)
        return utf8ToCp1252(utf8);
    replaced.append(utf8.substr(from));
    return utf8ToCp1252(replaced);
}

}  // namespace

std::string RtfDocument::plainText() const
{
    std::string out;
    bool first = true;
    for (const RtfParagraph& p : paragraphs) {
        if (!first)
            out += "\r\n";
        first = false;
        for (const RtfRun& r : p.runs) {
            if (r.kind == RtfRunKind::Unicode) {
                out += plainCharacters(r.text);
                continue;
            }
            if (r.kind != RtfRunKind::Text)
                continue;
            for (char c : r.text) {
                // A line break inside a paragraph also becomes CR LF, so in plain text it looks
                // the same as a paragraph end.
                if (c == '\n')
                    out += "\r\n";
                else
                    out += c;
            }
        }
    }
    return out;
}

}  // namespace platform
