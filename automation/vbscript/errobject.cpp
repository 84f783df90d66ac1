#include "automation/vbscript/errobject.h"

#include "automation/vbscript/builtins.h"

namespace vbs {
namespace {

// The number Err.Raise raises: 0 and a positive number past 16 bits are an invalid call, and
// E_OUTOFMEMORY is VBScript's own "Out of memory"; any other number stays as it is.
int raisedNumber(int number)
{
    constexpr int kOutOfMemoryResult = static_cast<int>(0x8007000Eu);
    if (number == 0 || number > 0xFFFF)
        return err::InvalidCall;
    if (number == kOutOfMemoryResult)
        return err::OutOfMemory;
    return number;
}

}  // namespace

void ErrObject::set(const ScriptError& e)
{
    number_ = e.number;
    description_ = e.description;
    source_ = e.source;
}

void ErrObject::clear()
{
    number_ = 0;
    description_.clear();
    source_.clear();
    helpFile_.clear();
    helpContext_ = 0;
}

Value ErrObject::invoke(std::u16string_view name, Access access, std::span<Value> args)
{
    const bool put = access == Access::Put;
    if (put && args.size() != 1)
        fail(err::WrongArguments);
    if (name.empty() || sameName(name, u"number")) {
        if (put)
            number_ = toLong(args[0]);
        return Value::longValue(number_);
    }
    if (sameName(name, u"description")) {
        if (put)
            description_ = toString(args[0]);
        return Value::string(description_);
    }
    if (sameName(name, u"source")) {
        if (put)
            source_ = toString(args[0]);
        return Value::string(source_);
    }
    if (sameName(name, u"helpfile")) {
        if (put)
            helpFile_ = toString(args[0]);
        return Value::string(helpFile_);
    }
    if (sameName(name, u"helpcontext")) {
        if (put)
            helpContext_ = toLong(args[0]);
        return Value::longValue(helpContext_);
    }
    if (put)
        fail(err::NoSuchMember);
    if (sameName(name, u"clear")) {
        clear();
        return {};
    }
    if (sameName(name, u"raise")) {
        if (args.empty() || args[0].isMissing())
            fail(err::WrongArguments);
        const int number = raisedNumber(toLong(args[0]));
        // A number VBScript knows keeps its text when the script gives none; raised again, a
        // number keeps the text and source it was given before.
        const bool again = number == number_;
        std::u16string description = given(args, 2) ? toString(args[2])
            : again && !description_.empty()        ? description_
                                                    : errorText(number);
        std::u16string source = given(args, 1) ? toString(args[1])
            : again && !source_.empty()        ? source_
                                               : std::u16string(kRuntimeSource);
        throw ScriptException(number, std::move(description), std::move(source));
    }
    fail(err::NoSuchMember);
}

}  // namespace vbs
