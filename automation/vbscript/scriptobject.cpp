/*
 * Lets a host reach the script through Me. A Get or Call on a name runs the procedure of that
 * name; otherwise the name reads or assigns a global variable, indexing into it when the variable
 * is an array and arguments come. Once the runtime is gone, every access fails.
 */
#include "automation/vbscript/scriptobject.h"

#include "automation/vbscript/errors.h"
#include "automation/vbscript/runtime.h"

namespace vbs {

ScriptObject::ScriptObject(Runtime& rt) : rt_(rt), runtime_(rt.lifetime()) { }

Value ScriptObject::invoke(std::u16string_view name, Access access, std::span<Value> args)
{
    // The weak pointer expires when the runtime is destroyed, and rt_ must not be touched after
    // that.
    if (!runtime_.lock())
        fail(err::ObjectNotSet);
    const std::u16string key = foldName(name);
    const bool put = access == Access::Put || access == Access::PutRef;
    // An assignment never calls a procedure; it falls through to a variable of the same name.
    if (const Procedure* p = rt_.findProcedure(key); p && !put)
        return rt_.callMethod(*p, nullptr, args, nullptr);
    // The empty name asks for the default member, which the script does not have.
    Value* variable = key.empty() ? nullptr : rt_.findGlobal(key);
    if (!variable)
        fail(err::NoSuchMember);
    if (put) {
        if (args.size() != 1)
            fail(err::WrongArguments);
        if (access == Access::PutRef && !args[0].isObject())
            fail(err::ObjectRequired);
        *variable = args[0].detached();
        return {};
    }
    if (args.empty())
        return *variable;
    if (!variable->isArray())
        fail(err::TypeMismatch);
    std::vector<int32_t> index;
    for (const Value& a : args)
        index.push_back(toLong(a));
    return variable->arr().data[variable->arr().offset(index)];
}

}  // namespace vbs
