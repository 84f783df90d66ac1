/*
 * Implements the RegExp object's members on PCRE2's 16-bit library. Setting Pattern or a flag
 * drops the compiled code, and compile rebuilds it on the next Test, Execute or Replace, each of
 * which goes through search. search walks the text one valid UTF-16 stretch at a time and calls
 * the interpreter's checkpoint before every match. It hands each match's spans to a callback: Test
 * notes that one was found, Execute stores them in a MatchList for the Matches collection, and
 * Replace builds the new string from them.
 */
#include "automation/vbscript/regexp.h"

#include "automation/vbscript/builtins.h"
#include "automation/vbscript/errors.h"
#include "automation/vbscript/regexpmatches.h"

// Must be defined before pcre2.h is included: it selects the 16-bit code unit functions, the ones
// with the _16 suffix, which take char16_t text.
#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

#include <algorithm>
#include <memory>

namespace vbs {
namespace {

// Error number thrown when a pattern fails to compile.
constexpr int kSyntaxError = 5017;
constexpr uint32_t kMatchLimit = 10'000'000;  // steps of one match before it stops with an error
// PCRE2 counts the heap limit in kibibytes, so 64 * 1024 here is 64 MiB of matching memory per
// match.
constexpr uint32_t kHeapLimitKiB = 64 * 1024;

// PCRE2 takes 16-bit units through its own pointer type; char16_t has the same size, so the
// string's data is passed as it is.
PCRE2_SPTR16 units(const std::u16string& s)
{
    return reinterpret_cast<PCRE2_SPTR16>(s.data());
}

// Where the valid UTF-16 that starts at `from` ends: at the first surrogate without its pair.
size_t validEnd(const std::u16string& s, size_t from)
{
    for (size_t i = from; i < s.size(); ++i) {
        if ((s[i] & 0xF800) != 0xD800)
            continue;
        // Reached only for a surrogate (0xD800 to 0xDFFF). A low surrogate first, a high one at
        // the very end, or a high one not followed by a low one ends the stretch; for a, 0xD800, b
        // searched from 0 the result is 1.
        if ((s[i] & 0xFC00) != 0xD800 || i + 1 == s.size() || (s[i + 1] & 0xFC00) != 0xDC00)
            return i;
        // A valid pair: step over its low half.
        ++i;
    }
    return s.size();
}

// Owns the ovector and the match context that carries the step and heap limits for one search;
// both are freed when it leaves scope, also when a match error throws.
struct MatchData {
    pcre2_match_data_16* data;
    pcre2_match_context_16* context;
    explicit MatchData(pcre2_code_16* code)
        : data(pcre2_match_data_create_from_pattern_16(code, nullptr)), context(pcre2_match_context_create_16(nullptr))
    {
        if (!data || !context)
            fail(err::OutOfMemory);
        pcre2_set_match_limit_16(context, kMatchLimit);
        pcre2_set_heap_limit_16(context, kHeapLimitKiB);
    }
    ~MatchData()
    {
        pcre2_match_data_free_16(data);
        pcre2_match_context_free_16(context);
    }
};

}  // namespace

RegExp::~RegExp()
{
    pcre2_code_free_16(static_cast<pcre2_code_16*>(code_));
}

void RegExp::compile()
{
    // The compiled code is kept until invoke frees it on a change of Pattern or a flag, so
    // repeated calls compile once.
    if (code_)
        return;
    uint32_t options = PCRE2_UTF | PCRE2_ALT_BSUX | PCRE2_ALLOW_EMPTY_CLASS | PCRE2_DOLLAR_ENDONLY;
    if (ignoreCase_)
        options |= PCRE2_CASELESS;
    if (multiline_)
        options |= PCRE2_MULTILINE;
    std::unique_ptr<pcre2_compile_context_16, void (*)(pcre2_compile_context_16*)> context(
        pcre2_compile_context_create_16(nullptr), pcre2_compile_context_free_16);
    if (!context)
        fail(err::OutOfMemory);
    // With Multiline, ^ and $ then also match at CR, LF and CRLF line ends.
    pcre2_set_newline_16(context.get(), PCRE2_NEWLINE_ANYCRLF);
    int error = 0;
    PCRE2_SIZE offset = 0;
    code_ = pcre2_compile_16(units(pattern_), pattern_.size(), options, &error, &offset, context.get());
    // Any compile failure becomes error 5017 with a fixed message.
    if (!code_)
        throw ScriptException(kSyntaxError, u"Syntax error in regular expression");
}

void RegExp::search(const std::u16string& text, bool all, const std::function<void(const Spans&)>& found)
{
    compile();
    auto* code = static_cast<pcre2_code_16*>(code_);
    MatchData m(code);
    // Sized from the pattern: one span for the whole match plus one per capture group, reused for
    // every match.
    Spans spans(pcre2_get_ovector_count_16(m.data));
    // The text is checked for valid UTF-16 once, here: PCRE2 would check the rest of it again at
    // every match. A surrogate without its pair is a barrier that no match crosses and that is no
    // start or end of the text or of a line; the stretches between barriers are searched in turn.
    size_t from = 0, begin = 0;
    while (begin <= text.size()) {
        // For a, b, an unpaired surrogate, c, d the stretches are [0, 2) searched with NOTEOL,
        // then [3, 5) searched with NOTBOL.
        const size_t end = validEnd(text, begin);
        uint32_t options = PCRE2_NO_UTF_CHECK;
        if (begin > 0)
            options |= PCRE2_NOTBOL;
        if (end < text.size())
            options |= PCRE2_NOTEOL;
        while (from <= end) {
            checkpoint_();
            // The subject is only the stretch, so the ovector's offsets are relative to begin, and
            // from - begin is where this search starts within it.
            const int rc =
                pcre2_match_16(code, units(text) + begin, end - begin, from - begin, options, m.data, m.context);
            if (rc == PCRE2_ERROR_NOMATCH)
                break;
            // Hitting the step or heap limit, as runaway backtracking does, ends the script with
            // the OutOfStack error.
            if (rc == PCRE2_ERROR_MATCHLIMIT || rc == PCRE2_ERROR_HEAPLIMIT || rc == PCRE2_ERROR_NOMEMORY)
                fail(err::OutOfStack);
            if (rc < 0)
                fail(err::InvalidCall);
            const PCRE2_SIZE* v = pcre2_get_ovector_pointer_16(m.data);
            for (size_t g = 0; g < spans.size(); ++g) {
                // rc counts the pairs set, the whole match included; groups past it, or unset
                // within it, get an npos start and length 0. Offsets are shifted back to positions
                // in the whole text.
                const bool set = g < static_cast<size_t>(rc) && v[2 * g] != PCRE2_UNSET;
                spans[g] = set ? std::pair(begin + v[2 * g], v[2 * g + 1] - v[2 * g])
                               : std::pair(std::u16string::npos, size_t(0));
            }
            found(spans);
            if (!all)
                return;
            // An empty match moves on by one character, as JavaScript's do.
            from = begin + v[1];
            // A surrogate pair counts as one character, so the step is two units there. With x* on
            // ab, empty matches come at 0, 1 and 2, then from is 3 and the loop ends.
            if (v[1] == v[0])
                from += from + 1 < text.size() && (text[from] & 0xFC00) == 0xD800 && (text[from + 1] & 0xFC00) == 0xDC00
                    ? 2
                    : 1;
        }
        // Step over the barrier unit; from keeps its place if it already passed it, and begin past
        // text.size() ends the outer loop.
        begin = end + 1;
        from = std::max(from, begin);
    }
}

Value RegExp::execute(std::u16string text)
{
    auto list = std::make_shared<MatchList>();
    list->text = std::make_shared<const std::u16string>(std::move(text));
    search(*list->text, global_, [&](const Spans& spans) {
        // Each match appends its own span and every group's, so pieces holds groups + 1 entries
        // per match; more than kMaxArrayElements matches is refused.
        if (list->count() >= kMaxArrayElements)
            fail(err::OutOfMemory);
        list->groups = spans.size() - 1;
        for (const auto& [start, length] : spans)
            list->pieces.push_back({start == std::u16string::npos ? MatchList::kUnset : static_cast<uint32_t>(start),
                                    static_cast<uint32_t>(length)});
    });
    return matchCollection(std::move(list));
}

// $1..$99, $& the match, $` before it, $' after it, $$ a dollar; anything else as written.
Value RegExp::replace(const std::u16string& text, const std::u16string& with)
{
    std::u16string out;
    // Appends text from start for length units, checking the new length first; an npos length
    // means to the end, which the min clamps for the check.
    auto add = [&](size_t start, size_t length) {
        checkStringLength(out.size() + std::min(length, text.size() - start));
        out.append(text, start, length);
    };
    // End of the last match handled so far; the text between it and the next match goes out
    // unchanged.
    size_t copied = 0;
    search(text, global_, [&](const Spans& s) {
        const auto [start, length] = s[0];
        add(copied, start - copied);
        for (size_t i = 0; i < with.size(); ++i) {
            const char16_t c = with[i];
            const char16_t n = i + 1 < with.size() ? with[i + 1] : 0;
            // A $ that ends the template is written as it is.
            if (c != u'$' || !n) {
                out += c;
            } else if (n == u'$') {
                out += u'$';
                ++i;
            } else if (n == u'&') {
                add(start, length);
                ++i;
            } else if (n == u'`') {
                add(0, start);
                ++i;
            } else if (n == u'\'') {
                add(start + length, std::u16string::npos);
                ++i;
            } else if (n >= u'0' && n <= u'9') {
                size_t g = n - u'0';
                size_t used = 1;
                const char16_t n2 = i + 2 < with.size() ? with[i + 2] : 0;
                // Two digits make one group number only if that group exists: with three groups,
                // $12 is group 1 followed by a literal 2.
                if (n2 >= u'0' && n2 <= u'9' && g * 10 + (n2 - u'0') < s.size()) {
                    g = g * 10 + (n2 - u'0');
                    used = 2;
                }
                // $0 or a missing group leaves the $ in the output, and the digits after it are
                // then copied as ordinary characters.
                if (g == 0 || g >= s.size()) {
                    out += c;
                    continue;
                }
                // A group that took no part adds nothing.
                if (s[g].first != std::u16string::npos)
                    add(s[g].first, s[g].second);
                i += used;
            } else {
                out += c;
            }
            checkStringLength(out.size());
        }
        copied = start + length;
    });
    // Copies what follows the last match, or the whole text when nothing matched.
    add(copied, std::u16string::npos);
    return Value::string(std::move(out));
}

Value RegExp::invoke(std::u16string_view name, Access access, std::span<Value> args)
{
    // Put and PutRef both count as assignment.
    const bool put = access == Access::Put || access == Access::PutRef;
    auto flag = [&](bool& setting) -> Value {
        if (!put)
            return Value::boolean(setting);
        setting = toBool(scalar(argAt(args, 0)));
        // A changed flag drops the compiled code, so the next search compiles with the new
        // options.
        pcre2_code_free_16(static_cast<pcre2_code_16*>(code_));
        code_ = nullptr;
        return {};
    };
    if (sameName(name, u"pattern")) {
        if (!put)
            return Value::string(pattern_);
        pattern_ = toString(scalar(argAt(args, 0)));
        pcre2_code_free_16(static_cast<pcre2_code_16*>(code_));
        code_ = nullptr;
        return {};
    }
    if (sameName(name, u"ignorecase"))
        return flag(ignoreCase_);
    if (sameName(name, u"global"))
        return flag(global_);
    if (sameName(name, u"multiline"))
        return flag(multiline_);
    // Only the four properties can be assigned.
    if (put)
        fail(err::NoSuchMember);
    if (sameName(name, u"test")) {
        bool matched = false;
        // Test looks for the first match only, whatever Global says.
        search(toString(scalar(argAt(args, 0))), false, [&](const Spans&) { matched = true; });
        return Value::boolean(matched);
    }
    if (sameName(name, u"execute"))
        return execute(toString(scalar(argAt(args, 0))));
    if (sameName(name, u"replace"))
        return replace(toString(scalar(argAt(args, 0))), toString(scalar(argAt(args, 1))));
    fail(err::NoSuchMember);
}

}  // namespace vbs
