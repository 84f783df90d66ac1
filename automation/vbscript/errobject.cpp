#include "automation/vbscript/errobject.h"

#include "automation/vbscript/builtins.h"

namespace vbs {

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
        const int number = toLong(args[0]);
        // A number VBScript knows keeps its text when the script gives none.
        throw ScriptException(number, given(args, 2) ? toString(args[2]) : errorText(number),
                              given(args, 1) ? toString(args[1]) : std::u16string(kRuntimeSource));
    }
    fail(err::NoSuchMember);
}

}  // namespace vbs
