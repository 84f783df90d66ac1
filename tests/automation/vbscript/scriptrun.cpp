/*
 * Bridges the UTF-8 strings the tests are written in and the UTF-16 strings the interpreter takes,
 * and turns what scripts do into strings that gtest can compare. runScript registers a Printer as
 * the script's `Out` object, and evaluate passes its result through describe, producing "Subtype
 * text". The expect helpers loop over tables of rows and report each failing row with its
 * expression, source or name.
 */
#include "tests/automation/vbscript/scriptrun.h"

#include "platform/text/utf8.h"

#include <gtest/gtest.h>

namespace vbstest {

std::string utf8(std::u16string_view s)
{
    std::string out;
    for (char16_t c : s)
        platform::appendUtf8(out, c);
    return out;
}

// decodeUtf8 moves pos past what it read, which ends the loop. A negative result is taken as an
// undecodable sequence and stored as U+FFFD.
std::u16string utf16(std::string_view s)
{
    std::u16string out;
    size_t pos = 0;
    while (pos < s.size()) {
        const long c = platform::decodeUtf8(s, pos);
        out += static_cast<char16_t>(c < 0 ? 0xFFFD : c);
    }
    return out;
}

// Only a member whose name matches "print" under sameName is served, so `out.PRINT` works too, and
// any other name fails with NoSuchMember. Null is written out as "Null" rather than passed to
// toString. For example, Out.Print 1, "x" appends "1x|". The call returns Empty.
vbs::Value Printer::invoke(std::u16string_view name, vbs::Access, std::span<vbs::Value> args)
{
    if (!vbs::sameName(name, u"print"))
        vbs::fail(vbs::err::NoSuchMember);
    for (const vbs::Value& a : args)
        text += a.isNull() ? "Null" : utf8(vbs::toString(a));
    text += "|";
    return {};
}

// Out is added before addCode runs, and the text is read only after addCode returns. Whatever the
// script printed before it stopped on an error is therefore kept in `out`.
Outcome runScript(std::string_view source, vbs::Host host)
{
    vbs::Interpreter in(std::move(host));
    auto printer = std::make_shared<Printer>();
    in.addObject(u"Out", printer);
    Outcome o;
    o.error = in.addCode(utf16(source));
    o.out = printer->text;
    return o;
}

// String values use str() directly instead of toString. An Object with no target is reported as
// "Nothing", and the Error subtype as "Missing".
std::string describe(const vbs::Value& v)
{
    switch (v.type()) {
    case vbs::Type::Empty:
        return "Empty";
    case vbs::Type::Null:
        return "Null";
    case vbs::Type::Integer:
        return "Integer " + utf8(vbs::toString(v));
    case vbs::Type::Long:
        return "Long " + utf8(vbs::toString(v));
    case vbs::Type::Single:
        return "Single " + utf8(vbs::toString(v));
    case vbs::Type::Double:
        return "Double " + utf8(vbs::toString(v));
    case vbs::Type::Currency:
        return "Currency " + utf8(vbs::toString(v));
    case vbs::Type::Date:
        return "Date " + utf8(vbs::toString(v));
    case vbs::Type::String:
        return "String " + utf8(v.str());
    case vbs::Type::Boolean:
        return "Boolean " + utf8(vbs::toString(v));
    case vbs::Type::Byte:
        return "Byte " + utf8(vbs::toString(v));
    case vbs::Type::Object:
        return v.obj() ? "Object" : "Nothing";
    case vbs::Type::Array:
        return "Array";
    case vbs::Type::Error:
        return "Missing";
    }
    return "?";
}

// Uses a fresh interpreter with no Out object. An error becomes "error N" with its number only.
std::string evaluate(std::string_view expression)
{
    vbs::Interpreter in;
    vbs::Value v;
    if (auto e = in.eval(utf16(expression), v))
        return "error " + std::to_string(e->number);
    return describe(v);
}

void expectResults(std::initializer_list<Expected> rows)
{
    for (const Expected& r : rows)
        EXPECT_EQ(evaluate(r.expression), r.result) << r.expression;
}

void expectOutput(std::initializer_list<Printed> rows)
{
    for (const Printed& r : rows) {
        const Outcome o = runScript(r.source);
        EXPECT_FALSE(o.error.has_value()) << r.name << ": " << (o.error ? utf8(o.error->description) : "") << " line "
                                          << (o.error ? o.error->line : 0);
        EXPECT_EQ(o.out, r.expected) << r.name;
    }
}

// ASSERT_TRUE leaves this function on the first row that ran without error, so the rows after it
// go unchecked.
void expectErrors(std::initializer_list<ExpectedError> rows)
{
    for (const ExpectedError& r : rows) {
        const Outcome o = runScript(r.source);
        ASSERT_TRUE(o.error.has_value()) << r.source;
        EXPECT_EQ(o.error->number, r.number) << r.source << ": " << utf8(o.error->description);
        EXPECT_EQ(o.error->line, r.line) << r.source;
        EXPECT_EQ(o.error->column, r.column) << r.source;
    }
}

}  // namespace vbstest
