#pragma once

#include "automation/vbscript/value.h"

#include <utility>
#include <vector>

// New RegExp: Pattern, IgnoreCase, Global, Multiline; Test, Execute and Replace. Execute gives
// a Matches collection of Match objects (Value, FirstIndex, Length, SubMatches). Patterns are
// JavaScript's; a pattern that backtracks without end stops with an error instead of hanging.
namespace vbs {

class RegExp : public Object {
public:
    ~RegExp() override;
    std::u16string typeName() const override { return u"IRegExp2"; }
    Value invoke(std::u16string_view name, Access access, std::span<Value> args) override;

private:
    struct Found {
        size_t start = 0, length = 0;
        std::vector<std::pair<size_t, size_t>> groups;  // start, length; npos start: no part in the match
    };
    void compile();
    // The first match in `text`, or every one when `all`.
    std::vector<Found> search(const std::u16string& text, bool all);
    Value execute(const std::u16string& text);
    Value replace(const std::u16string& text, const std::u16string& with);

    std::u16string pattern_;
    bool ignoreCase_ = false, global_ = false, multiline_ = false;
    void* code_ = nullptr;  // the compiled pattern, made again when a setting changes
};

}  // namespace vbs
