#pragma once

#include "automation/vbscript/interpreter.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

// Runs scripts for the tests: sources and results as UTF-8, a `Out.Print x` object that
// collects what the script prints, each value followed by "|".
namespace vbstest {

std::string utf8(std::u16string_view s);
std::u16string utf16(std::string_view s);

class Printer : public vbs::Object {
public:
    std::u16string typeName() const override { return u"Printer"; }
    vbs::Value invoke(std::u16string_view name, vbs::Access access, std::span<vbs::Value> args) override;
    std::string text;
};

struct Outcome {
    std::string out;
    std::optional<vbs::ScriptError> error;
    int number() const { return error ? error->number : 0; }
};

Outcome runScript(std::string_view source, vbs::Host host = {});
// "Integer 3", "String abc", "Null", ...; "error 13" when evaluating fails.
std::string evaluate(std::string_view expression);
std::string describe(const vbs::Value& v);

struct Expected {
    const char* expression;
    const char* result;
};
// Each expression evaluates to its result ("Integer 3", "error 13", ...).
void expectResults(std::initializer_list<Expected> rows);

struct Printed {
    const char* name;
    const char* source;
    const char* expected;
};
// Each script runs without an error and prints what is expected of it.
void expectOutput(std::initializer_list<Printed> rows);

struct ExpectedError {
    const char* source;
    int number;
    int line;
    int column;
};
// Each script stops with the error's number at its line and column.
void expectErrors(std::initializer_list<ExpectedError> rows);

}  // namespace vbstest
