// String functions.
#include "automation/vbscript/builtins.h"
#include "automation/vbscript/errors.h"
#include "automation/vbscript/runtime.h"
#include "automation/vbscript/textcase.h"
#include "automation/vbscript/textsearch.h"

#include "platform/text/cp1252.h"

#include <algorithm>

namespace vbs {
namespace {

using Args = std::span<Value>;

std::u16string text(Args a, size_t i)
{
    return toString(arg(a, i));
}

int32_t count(Args a, size_t i)
{
    // Negative counts fail with InvalidCall; zero is allowed.
    const int32_t n = toLong(arg(a, i));
    if (n < 0)
        fail(err::InvalidCall);
    return n;
}

bool anyNull(Args a, std::initializer_list<size_t> which)
{
    for (size_t i : which) {
        // Only arguments that were given are tested, so a left-out argument never counts as Null.
        if (given(a, i) && arg(a, i).isNull())
            return true;
    }
    return false;
}

// vbBinaryCompare or vbTextCompare; the string functions know no other way to compare.
bool textCompare(Args a, size_t i)
{
    // A left-out compare argument means binary comparison.
    if (!given(a, i))
        return false;
    const int32_t mode = toLong(arg(a, i));
    if (mode != 0 && mode != 1)
        fail(err::InvalidCall);
    return mode == 1;
}

// 0-based place of `what` in `in` from `from`, or npos.
size_t find(const std::u16string& in, const std::u16string& what, size_t from, bool textMode)
{
    if (!textMode)
        return TextSearch(what).find(in, from);
    // In text mode the search runs over folded copies, so the returned place is a place in the
    // folded text.
    return TextSearch(foldText(what)).find(foldText(in), from);
}

size_t findLast(const std::u16string& in, const std::u16string& what, size_t from, bool textMode)
{
    if (!textMode)
        return TextSearch(what).findLast(in, from);
    return TextSearch(foldText(what)).findLast(foldText(in), from);
}

Value len(Runtime&, Args a)
{
    const Value v = arg(a, 0);
    if (v.isNull())
        return Value::null();
    // The length counts UTF-16 code units.
    return Value::longValue(static_cast<int32_t>(toString(v).size()));
}

// The lengths and places are checked before a Null string gives Null: Right(Null, -1) fails.
Value left(Runtime&, Args a)
{
    const size_t n = static_cast<size_t>(count(a, 1));
    if (anyNull(a, {0}))
        return Value::null();
    const std::u16string s = text(a, 0);
    return Value::string(s.substr(0, std::min<size_t>(s.size(), n)));
}

Value right(Runtime&, Args a)
{
    const size_t wanted = static_cast<size_t>(count(a, 1));
    if (anyNull(a, {0}))
        return Value::null();
    const std::u16string s = text(a, 0);
    // Right("abc", 5) caps n at 3 and returns the whole string.
    const size_t n = std::min<size_t>(s.size(), wanted);
    return Value::string(s.substr(s.size() - n));
}

Value mid(Runtime&, Args a)
{
    // A Null place or length fails before a bad one: Mid("abc", 0, Null) is 94, not 5.
    if (anyNull(a, {1, 2}))
        fail(err::InvalidUseOfNull);
    const int32_t start = toLong(arg(a, 1));
    const size_t length = given(a, 2) ? static_cast<size_t>(count(a, 2)) : std::u16string::npos;
    // A start below 1 fails, but a start past the end just gives an empty string, as the check
    // further down shows.
    if (start < 1)
        fail(err::InvalidCall);
    if (anyNull(a, {0}))
        return Value::null();
    const std::u16string s = text(a, 0);
    const size_t n = std::min(length, s.size());
    if (static_cast<size_t>(start) > s.size())
        return Value::string(u"");
    // Mid("abcdef", 3, 2) takes substr(2, 2), which is "cd"; a left-out length takes the rest of
    // the string.
    return Value::string(s.substr(static_cast<size_t>(start) - 1, n));
}

Value inStr(Runtime&, Args a)
{
    // InStr(s1, s2) or InStr(start, s1, s2[, compare])
    const bool withStart = a.size() >= 3;
    const size_t first = withStart ? 1 : 0;
    if (withStart && arg(a, 0).isNull())
        fail(err::InvalidUseOfNull);
    // In the two-argument form the search starts at position 1; only the four-argument form can
    // set text comparison, at index 3.
    const int32_t start = withStart ? toLong(arg(a, 0)) : 1;
    if (start < 1)
        fail(err::InvalidCall);
    const bool textMode = withStart && textCompare(a, 3);
    if (anyNull(a, {first, first + 1}))
        return Value::null();
    const std::u16string s = text(a, first), what = text(a, first + 1);
    // A start past the end of s gives 0 without searching.
    if (static_cast<size_t>(start) > s.size())
        return Value::longValue(0);
    const size_t at = find(s, what, static_cast<size_t>(start) - 1, textMode);
    // The 0-based place is turned into a 1-based one, and 0 means not found: InStr("abc", "b") is
    // 2.
    return Value::longValue(at == std::u16string::npos ? 0 : static_cast<int32_t>(at) + 1);
}

Value inStrRev(Runtime&, Args a)
{
    // A missing start, or -1, means the whole string; otherwise start is the last position at
    // which a match may end.
    const int32_t start = given(a, 2) ? toLong(arg(a, 2)) : -1;
    if (start == 0 || start < -1)
        fail(err::InvalidCall);
    const bool textMode = textCompare(a, 3);
    if (anyNull(a, {0, 1}))
        fail(err::InvalidUseOfNull);  // unlike InStr, InStrRev refuses Null
    const std::u16string s = text(a, 0), what = text(a, 1);
    const size_t end = start == -1 ? s.size() : static_cast<size_t>(start);
    if (end > s.size())
        return Value::longValue(0);
    if (what.empty())
        return Value::longValue(static_cast<int32_t>(end));
    if (what.size() > end)
        return Value::longValue(0);
    // The search begins at the latest start that still ends by `end`. For "abcabc" and "bc", end 6
    // gives a start of 4, which is found and reported as 5.
    const size_t at = findLast(s, what, end - what.size(), textMode);
    return Value::longValue(at == std::u16string::npos ? 0 : static_cast<int32_t>(at) + 1);
}

Value replace(Runtime&, Args a)
{
    if (anyNull(a, {0, 1, 2}))
        fail(err::InvalidUseOfNull);  // unlike most string functions, Replace refuses Null
    const std::u16string s = text(a, 0), what = text(a, 1), with = text(a, 2);
    const int32_t start = given(a, 3) ? toLong(arg(a, 3)) : 1;
    const int32_t limit = given(a, 4) ? toLong(arg(a, 4)) : -1;
    // A limit of -1 means no limit; any other negative value or a start below 1 fails.
    if (start < 1 || limit < -1)
        fail(err::InvalidCall);
    const bool textMode = textCompare(a, 5);
    if (static_cast<size_t>(start) > s.size())
        return Value::string(u"");
    // The result begins at start: Replace("abcabc", "a", "x", 3) gives "cxbc".
    const std::u16string from = s.substr(static_cast<size_t>(start) - 1);
    // An empty search string or a limit of 0 returns the tail from start unchanged.
    if (what.empty() || limit == 0)
        return Value::string(from);
    const std::u16string folded = textMode ? foldText(from) : std::u16string();
    const std::u16string foldedWhat = textMode ? foldText(what) : std::u16string();
    const TextSearch search(textMode ? foldedWhat : what);
    std::u16string out;
    size_t pos = 0;
    int32_t done = 0;
    while (limit == -1 || done < limit) {
        // Matches are found in the folded copy in text mode, but text is copied from the unfolded
        // tail, so unmatched letters keep their case.
        const size_t at = search.find(textMode ? folded : from, pos);
        if (at == std::u16string::npos)
            break;
        out.append(from, pos, at - pos);
        out += with;
        checkStringLength(out.size());
        // Searching resumes after the whole match, so matches never overlap: "aaa" with "aa" is
        // replaced once.
        pos = at + what.size();
        ++done;
    }
    out.append(from, pos, std::u16string::npos);
    return Value::string(std::move(out));
}

// Calls piece(from, to) for each piece of a Split of `hay` at `sep`, at most `limit` of them
// (-1: no limit).
template <typename F>
void splitPieces(const std::u16string& hay, const std::u16string& sep, int32_t limit, F&& piece)
{
    // An empty text gives no pieces at all, so Split("") has an upper bound of -1; a limit of 0
    // does the same.
    if (hay.empty() || limit == 0)
        return;
    const TextSearch needle(sep);
    size_t pos = 0;
    for (int32_t n = 1;; ++n) {
        // An empty separator or reaching the limit makes the rest one piece: Split("a,b,c", ",",
        // 2) gives "a" and "b,c".
        const size_t at = sep.empty() || n == limit ? std::u16string::npos : needle.find(hay, pos);
        if (at == std::u16string::npos) {
            piece(pos, hay.size());
            return;
        }
        piece(pos, at);
        pos = at + sep.size();
    }
}

// Bytes one piece of Split takes besides its letters: its place in the array, and the string's
// own block with its counts and the allocator's header.
constexpr size_t kPieceBytes = sizeof(Value) + sizeof(std::u16string) + 32;

Value split(Runtime& rt, Args a)
{
    if (anyNull(a, {0}))
        fail(err::InvalidUseOfNull);
    const std::u16string s = text(a, 0);
    const std::u16string sep = given(a, 1) ? text(a, 1) : u" ";
    const int32_t limit = given(a, 2) ? toLong(arg(a, 2)) : -1;
    if (limit < -1)
        fail(err::InvalidCall);
    const bool textMode = textCompare(a, 3);
    const std::u16string folded = textMode ? foldText(s) : std::u16string();
    const std::u16string& hay = textMode ? folded : s;
    const std::u16string needle = textMode ? foldText(sep) : sep;
    // A text of many short pieces costs many times its own size: the pieces are counted, and
    // their cost weighed against what the script has left, before the first one is made.
    size_t count = 0;
    // The first pass only counts pieces and fails once there are more than kMaxArrayElements.
    splitPieces(hay, needle, limit, [&](size_t, size_t) {
        if (++count > kMaxArrayElements)
            fail(err::OutOfMemory);
    });
    if (count * kPieceBytes + (s.size() + count) * sizeof(char16_t) > rt.memoryLeft())
        fail(err::OutOfMemory);
    auto array = std::make_shared<Array>();
    array->data.reserve(count);
    splitPieces(hay, needle, limit,
                [&](size_t from, size_t to) { array->data.push_back(Value::string(s.substr(from, to - from))); });
    array->upper.push_back(static_cast<int32_t>(array->data.size()) - 1);
    return Value::array(std::move(array));
}

Value join(Runtime&, Args a)
{
    // The list is passed through scalar before the checks; a missing list is Empty and fails with
    // TypeMismatch.
    const Value list = given(a, 0) ? scalar(a[0]) : Value();
    if (list.isNull())
        fail(err::InvalidUseOfNull);
    if (!list.isArray() || list.arr().upper.size() != 1)
        fail(err::TypeMismatch);
    const std::u16string sep = given(a, 1) ? text(a, 1) : u" ";
    std::u16string out;
    bool first = true;
    for (const Value& v : list.arr().data) {
        if (!first)
            out += sep;
        first = false;
        const Value item = scalar(v);
        if (item.isNull())
            fail(err::TypeMismatch);  // a Null element is no text, though a Null list is 94
        out += toString(item);
        checkStringLength(out.size());
    }
    return Value::string(std::move(out));
}

template <char16_t (*F)(char16_t)>
Value mapCase(Runtime&, Args a)
{
    const Value v = arg(a, 0);
    if (v.isNull())
        return Value::null();
    std::u16string s = toString(v);
    // Case is mapped one code unit at a time, so the length never changes.
    for (char16_t& c : s)
        c = F(c);
    return Value::string(std::move(s));
}

template <bool Left, bool Right>
Value trim(Runtime&, Args a)
{
    const Value v = arg(a, 0);
    if (v.isNull())
        return Value::null();
    const std::u16string s = toString(v);
    size_t b = 0, e = s.size();
    // Only U+0020 spaces are removed; tabs and other white space stay.
    if (Left)
        while (b < e && s[b] == u' ')
            ++b;
    if (Right)
        while (e > b && s[e - 1] == u' ')
            --e;
    return Value::string(s.substr(b, e - b));
}

Value space(Runtime&, Args a)
{
    const size_t n = static_cast<size_t>(count(a, 0));
    // The length is checked before the string is built.
    checkStringLength(n);
    return Value::string(std::u16string(n, u' '));
}

char16_t charFromCode(int32_t code)
{
    if (code < 0 || code > 255)
        fail(err::InvalidCall);
    // The code is read as a cp1252 byte, so above 127 the character returned can differ from the
    // number given.
    return static_cast<char16_t>(platform::cp1252ToUnicode(static_cast<unsigned char>(code)));
}

Value string(Runtime&, Args a)
{
    const size_t n = static_cast<size_t>(count(a, 0));
    const Value c = arg(a, 1);
    if (c.isNull())
        return Value::null();
    char16_t ch;
    if (c.isString()) {
        if (c.str().empty())
            fail(err::InvalidCall);
        // Only the first character of a string is used: String(3, "xy") gives "xxx".
        ch = c.str()[0];
    } else {
        // A number is reduced modulo 256 into 0 to 255: -1 gives 255 and 321 gives 65.
        ch = charFromCode(toLong(c) % 256 < 0 ? toLong(c) % 256 + 256 : toLong(c) % 256);
    }
    checkStringLength(n);
    return Value::string(std::u16string(n, ch));
}

Value strReverse(Runtime&, Args a)
{
    if (anyNull(a, {0}))
        fail(err::InvalidUseOfNull);
    std::u16string s = text(a, 0);
    std::reverse(s.begin(), s.end());
    return Value::string(std::move(s));
}

Value strComp(Runtime&, Args a)
{
    if (anyNull(a, {0, 1}))
        return Value::null();
    std::u16string x = text(a, 0), y = text(a, 1);
    // In text mode both strings are folded before being compared.
    if (textCompare(a, 2)) {
        x = foldText(std::move(x));
        y = foldText(std::move(y));
    }
    // Strings are compared by UTF-16 code unit values.
    return Value::integer(static_cast<int16_t>(x < y ? -1 : x > y ? 1 : 0));
}

Value asc(Runtime&, Args a)
{
    const std::u16string s = text(a, 0);
    if (s.empty())
        fail(err::InvalidCall);
    const int byte = platform::unicodeToCp1252(s[0]);
    // A character with no cp1252 byte gives the code of '?', 63.
    return Value::integer(static_cast<int16_t>(byte < 0 ? '?' : byte));
}

Value ascW(Runtime&, Args a)
{
    const std::u16string s = text(a, 0);
    if (s.empty())
        fail(err::InvalidCall);
    // The code unit is cast to a 16-bit Integer, so values above 32767 come back negative: U+FFFF
    // gives -1.
    return Value::integer(static_cast<int16_t>(s[0]));
}

Value chr(Runtime&, Args a)
{
    return Value::string(std::u16string(1, charFromCode(toLong(arg(a, 0)))));
}

Value chrW(Runtime&, Args a)
{
    const int32_t code = toLong(arg(a, 0));
    if (code < -32768 || code > 65535)
        fail(err::InvalidCall);
    // Masking wraps negative codes: ChrW(-1) gives U+FFFF.
    return Value::string(std::u16string(1, static_cast<char16_t>(code & 0xFFFF)));
}

}  // namespace

void addStringBuiltins(BuiltinTable& t)
{
    t[u"len"] = {len, 1, 1};
    t[u"left"] = {left, 2, 2};
    t[u"right"] = {right, 2, 2};
    t[u"mid"] = {mid, 2, 3};
    t[u"instr"] = {inStr, 2, 4};
    t[u"instrrev"] = {inStrRev, 2, 4};
    t[u"replace"] = {replace, 3, 6};
    t[u"split"] = {split, 1, 4};
    t[u"join"] = {join, 1, 2};
    t[u"ucase"] = {mapCase<upperChar>, 1, 1};
    t[u"lcase"] = {mapCase<lowerChar>, 1, 1};
    t[u"trim"] = {trim<true, true>, 1, 1};
    t[u"ltrim"] = {trim<true, false>, 1, 1};
    t[u"rtrim"] = {trim<false, true>, 1, 1};
    t[u"space"] = {space, 1, 1};
    t[u"string"] = {string, 2, 2};
    t[u"strreverse"] = {strReverse, 1, 1};
    t[u"strcomp"] = {strComp, 2, 3};
    t[u"asc"] = {asc, 1, 1};
    t[u"ascw"] = {ascW, 1, 1};
    t[u"chr"] = {chr, 1, 1};
    t[u"chrw"] = {chrW, 1, 1};
}

}  // namespace vbs
