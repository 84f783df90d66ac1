#pragma once

#include "automation/vbscript/value.h"

#include <functional>
#include <utility>
#include <vector>

// New RegExp: Pattern, IgnoreCase, Global, Multiline; Test, Execute and Replace. Execute gives
// a Matches collection of Match objects (Value, FirstIndex, Length, SubMatches). Patterns are
// JavaScript's; a pattern that backtracks without end stops with an error instead of hanging.
namespace vbs {

class RegExp : public Object {
public:
    // `checkpoint` runs before each match, as the interpreter's check before each statement: it
    // ends the script at its time-out, or with "Out of memory" past its memory cap.
    explicit RegExp(std::function<void()> checkpoint) : checkpoint_(std::move(checkpoint)) { }
    ~RegExp() override;
    std::u16string typeName() const override { return u"IRegExp2"; }
    Value invoke(std::u16string_view name, Access access, std::span<Value> args) override;

private:
    // Start and length of a match, then of each of its groups; npos start: no part in the match.
    using Spans = std::vector<std::pair<size_t, size_t>>;
    void compile();
    // Calls `found` with the first match in `text`, or with every one when `all`.
    void search(const std::u16string& text, bool all, const std::function<void(const Spans&)>& found);
    Value execute(std::u16string text);
    Value replace(const std::u16string& text, const std::u16string& with);

    std::function<void()> checkpoint_;
    std::u16string pattern_;
    bool ignoreCase_ = false, global_ = false, multiline_ = false;
    void* code_ = nullptr;  // the compiled pattern, made again when a setting changes
};

}  // namespace vbs
