#pragma once

#include "automation/vbscript/value.h"

#include <optional>
#include <span>
#include <string>
#include <unordered_map>

namespace vbs {

class Runtime;

// A built-in function: its arguments arrive evaluated; those left out are Value::missing().
struct Builtin {
    Value (*fn)(Runtime& rt, std::span<Value> args);
    uint16_t minArgs = 0;
    uint16_t maxArgs = 0;
};

using BuiltinTable = std::unordered_map<std::u16string, Builtin>;
void addStringBuiltins(BuiltinTable& table);
void addNumberBuiltins(BuiltinTable& table);
void addOtherBuiltins(BuiltinTable& table);
void addDateBuiltins(BuiltinTable& table);
void addFormatBuiltins(BuiltinTable& table);

// Helpers for the built-ins' arguments.
bool given(std::span<Value> args, size_t i);
// An argument the call must give: WrongArguments when it is left out.
const Value& argAt(std::span<Value> args, size_t i);
Value arg(std::span<Value> args, size_t i);  // scalar value, Empty when left out
// The argument as the Is functions judge it: an object by its default property's value; none for
// an object without one, which is no date and no number.
std::optional<Value> judgedArg(std::span<Value> args, size_t i);
// A date's serial from a Date, a number or a date's text; 13 for other text, 6 out of range.
double toDate(const Value& v);

const Builtin* findBuiltin(const std::u16string& key);
// vbCrLf, vbOKCancel, ...
const Value* findConstant(const std::u16string& key);

}  // namespace vbs
