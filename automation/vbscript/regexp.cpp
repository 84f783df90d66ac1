#include "automation/vbscript/regexp.h"

#include "automation/vbscript/errors.h"

#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

#include <memory>

namespace vbs {
namespace {

constexpr int kSyntaxError = 5017;
constexpr uint32_t kMatchLimit = 10'000'000;  // steps of one match before it stops with an error
constexpr uint32_t kHeapLimitKiB = 64 * 1024;

const Value& argAt(std::span<Value> args, size_t i)
{
    if (i >= args.size() || args[i].isMissing())
        fail(err::WrongArguments);
    return args[i];
}

PCRE2_SPTR16 units(const std::u16string& s)
{
    return reinterpret_cast<PCRE2_SPTR16>(s.data());
}

// A read-only collection: Count, Item(i) as the default member, For Each.
class Collection : public Object {
public:
    Collection(std::u16string name, std::vector<Value> items) : name_(std::move(name)), items_(std::move(items)) {}
    std::u16string typeName() const override { return name_; }
    std::vector<Value> elements() override { return items_; }
    Value invoke(std::u16string_view name, Access access, std::span<Value> args) override
    {
        if (access == Access::Put || access == Access::PutRef)
            fail(err::NoSuchMember);
        if (sameName(name, u"count"))
            return Value::longValue(static_cast<int32_t>(items_.size()));
        if (!name.empty() && !sameName(name, u"item"))
            fail(err::NoSuchMember);
        const int32_t i = toLong(scalar(argAt(args, 0)));
        if (i < 0 || static_cast<size_t>(i) >= items_.size())
            fail(err::InvalidCall);
        return items_[static_cast<size_t>(i)];
    }

private:
    std::u16string name_;
    std::vector<Value> items_;
};

class Match : public Object {
public:
    Match(std::u16string value, size_t first, Value subMatches)
        : value_(std::move(value)), first_(first), subMatches_(std::move(subMatches))
    {
    }
    std::u16string typeName() const override { return u"IMatch2"; }
    Value invoke(std::u16string_view name, Access access, std::span<Value> args) override
    {
        if (access == Access::Put || access == Access::PutRef)
            fail(err::NoSuchMember);
        if (name.empty() || sameName(name, u"value"))
            return Value::string(value_);
        if (sameName(name, u"firstindex"))
            return Value::longValue(static_cast<int32_t>(first_));
        if (sameName(name, u"length"))
            return Value::longValue(static_cast<int32_t>(value_.size()));
        if (sameName(name, u"submatches"))
            return args.empty() ? subMatches_ : subMatches_.obj()->invoke(u"", access, args);
        fail(err::NoSuchMember);
    }

private:
    std::u16string value_;
    size_t first_;
    Value subMatches_;
};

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
    if (code_)
        return;
    uint32_t options = PCRE2_UTF | PCRE2_MATCH_INVALID_UTF | PCRE2_ALT_BSUX | PCRE2_ALLOW_EMPTY_CLASS
                     | PCRE2_DOLLAR_ENDONLY;
    if (ignoreCase_)
        options |= PCRE2_CASELESS;
    if (multiline_)
        options |= PCRE2_MULTILINE;
    std::unique_ptr<pcre2_compile_context_16, void (*)(pcre2_compile_context_16*)> context(
        pcre2_compile_context_create_16(nullptr), pcre2_compile_context_free_16);
    if (!context)
        fail(err::OutOfMemory);
    pcre2_set_newline_16(context.get(), PCRE2_NEWLINE_ANYCRLF);
    int error = 0;
    PCRE2_SIZE offset = 0;
    code_ = pcre2_compile_16(units(pattern_), pattern_.size(), options, &error, &offset, context.get());
    if (!code_)
        throw ScriptException(kSyntaxError, u"Syntax error in regular expression");
}

std::vector<RegExp::Found> RegExp::search(const std::u16string& text, bool all)
{
    compile();
    auto* code = static_cast<pcre2_code_16*>(code_);
    MatchData m(code);
    std::vector<Found> found;
    size_t from = 0;
    while (from <= text.size()) {
        const int rc = pcre2_match_16(code, units(text), text.size(), from, 0, m.data, m.context);
        if (rc == PCRE2_ERROR_NOMATCH)
            break;
        if (rc == PCRE2_ERROR_MATCHLIMIT || rc == PCRE2_ERROR_HEAPLIMIT || rc == PCRE2_ERROR_NOMEMORY)
            fail(err::OutOfStack);
        if (rc < 0)
            fail(err::InvalidCall);
        const PCRE2_SIZE* v = pcre2_get_ovector_pointer_16(m.data);
        Found f;
        f.start = v[0];
        f.length = v[1] - v[0];
        const uint32_t groups = pcre2_get_ovector_count_16(m.data);
        for (uint32_t g = 1; g < groups; ++g) {
            const bool set = static_cast<int>(g) < rc && v[2 * g] != PCRE2_UNSET;
            f.groups.emplace_back(set ? v[2 * g] : std::u16string::npos, set ? v[2 * g + 1] - v[2 * g] : 0);
        }
        found.push_back(std::move(f));
        if (!all)
            break;
        if (found.size() > kMaxArrayElements)
            fail(err::OutOfMemory);
        // An empty match moves on by one character, as JavaScript's do.
        from = v[1];
        if (v[1] == v[0])
            from += v[1] + 1 < text.size() && (text[v[1]] & 0xFC00) == 0xD800 && (text[v[1] + 1] & 0xFC00) == 0xDC00 ? 2 : 1;
    }
    return found;
}

Value RegExp::execute(const std::u16string& text)
{
    std::vector<Value> matches;
    for (const Found& f : search(text, global_)) {
        std::vector<Value> parts;
        for (const auto& [start, length] : f.groups)
            parts.push_back(start == std::u16string::npos ? Value() : Value::string(text.substr(start, length)));
        auto subMatches = std::make_shared<Collection>(u"ISubMatches", std::move(parts));
        matches.push_back(Value::object(
            std::make_shared<Match>(text.substr(f.start, f.length), f.start, Value::object(std::move(subMatches)))));
    }
    return Value::object(std::make_shared<Collection>(u"IMatchCollection2", std::move(matches)));
}

// $1..$99, $& the match, $` before it, $' after it, $$ a dollar; anything else as written.
Value RegExp::replace(const std::u16string& text, const std::u16string& with)
{
    std::u16string out;
    size_t copied = 0;
    for (const Found& f : search(text, global_)) {
        out.append(text, copied, f.start - copied);
        for (size_t i = 0; i < with.size(); ++i) {
            const char16_t c = with[i];
            const char16_t n = i + 1 < with.size() ? with[i + 1] : 0;
            if (c != u'$' || !n) {
                out += c;
            } else if (n == u'$') {
                out += u'$';
                ++i;
            } else if (n == u'&') {
                out.append(text, f.start, f.length);
                ++i;
            } else if (n == u'`') {
                out.append(text, 0, f.start);
                ++i;
            } else if (n == u'\'') {
                out.append(text, f.start + f.length, std::u16string::npos);
                ++i;
            } else if (n >= u'0' && n <= u'9') {
                size_t g = n - u'0';
                size_t used = 1;
                const char16_t n2 = i + 2 < with.size() ? with[i + 2] : 0;
                if (n2 >= u'0' && n2 <= u'9' && g * 10 + (n2 - u'0') <= f.groups.size()) {
                    g = g * 10 + (n2 - u'0');
                    used = 2;
                }
                if (g == 0 || g > f.groups.size()) {
                    out += c;
                    continue;
                }
                if (f.groups[g - 1].first != std::u16string::npos)
                    out.append(text, f.groups[g - 1].first, f.groups[g - 1].second);
                i += used;
            } else {
                out += c;
            }
            checkStringLength(out.size());
        }
        copied = f.start + f.length;
    }
    out.append(text, copied, std::u16string::npos);
    return Value::string(std::move(out));
}

Value RegExp::invoke(std::u16string_view name, Access access, std::span<Value> args)
{
    const bool put = access == Access::Put || access == Access::PutRef;
    auto flag = [&](bool& setting) -> Value {
        if (!put)
            return Value::boolean(setting);
        setting = toBool(scalar(argAt(args, 0)));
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
    if (put)
        fail(err::NoSuchMember);
    if (sameName(name, u"test"))
        return Value::boolean(!search(toString(scalar(argAt(args, 0))), false).empty());
    if (sameName(name, u"execute"))
        return execute(toString(scalar(argAt(args, 0))));
    if (sameName(name, u"replace"))
        return replace(toString(scalar(argAt(args, 0))), toString(scalar(argAt(args, 1))));
    fail(err::NoSuchMember);
}

}  // namespace vbs
