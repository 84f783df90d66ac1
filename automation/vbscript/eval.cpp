// Expressions, names, calls and members.
#include "automation/vbscript/builtins.h"
#include "automation/vbscript/classes.h"
#include "automation/vbscript/errors.h"
#include "automation/vbscript/operators.h"
#include "automation/vbscript/runtime.h"
#include "automation/vbscript/scriptobject.h"

namespace vbs {
namespace {

// Converts each argument to a 32-bit index with toLong. An omitted argument, as in a(, 1), is
// error 9 rather than a default index.
std::vector<int32_t> indices(std::span<const Value> args)
{
    std::vector<int32_t> out;
    out.reserve(args.size());
    for (const Value& a : args) {
        if (a.isMissing())
            fail(err::SubscriptOutOfRange);
        out.push_back(toLong(a));
    }
    return out;
}

// offset turns the index list into one position in the array's flat data vector.
Value element(const Value& array, std::span<const Value> args)
{
    const Array& a = array.arr();
    return a.data[a.offset(indices(args))];
}

// In a Function or Property Get, local slot 0 holds the return value and carries the procedure's
// own name. This tells whether the name refers to that slot.
bool isResultSlot(const NameExpr& n, const Frame& f)
{
    return n.local == 0 && f.proc && (f.proc->kind == ProcKind::Function || f.proc->kind == ProcKind::PropertyGet);
}

}  // namespace

// Searches in a fixed order: a slot resolved at parse time, then the procedure's declared locals
// by key, then implicitly created locals, then fields of the current class instance, then globals.
// It returns null when none has the name. The first global hit is cached in the NameExpr, so later
// lookups index globals_ directly.
Value* Runtime::findVariable(const NameExpr& n, Frame& f)
{
    if (n.local >= 0)
        return f.slots[static_cast<size_t>(n.local)];
    if (n.local == NameExpr::kFrameLookup && f.proc) {
        const auto& keys = f.proc->localKeys;
        for (size_t i = 0; i < keys.size(); ++i) {
            // Slot 0 of a Sub is skipped, so a Sub's own name never resolves as a variable inside
            // it.
            if (keys[i] == n.key && !(i == 0 && f.proc->kind == ProcKind::Sub))
                return f.slots[i];
        }
    }
    if (!f.implicit.empty()) {
        auto it = f.implicit.find(n.key);
        if (it != f.implicit.end())
            return &it->second;
    }
    if (f.me) {
        if (Value* field = f.me->field(n.key))
            return field;
    }
    if (n.binding == Binding::Global)
        return &globals_[n.global];
    auto it = globalIndex_.find(n.key);
    if (it == globalIndex_.end())
        return nullptr;
    n.binding = Binding::Global;
    n.global = it->second;
    return &globals_[it->second];
}

// Like findVariable, but creates the variable when it is missing. Under Option Explicit a missing
// name is error 500 with the name. Otherwise it becomes an implicit local inside a procedure, or a
// new global at top level.
Value* Runtime::variable(const NameExpr& n, Frame& f)
{
    if (Value* v = findVariable(n, f))
        return v;
    if (optionExplicit_)
        failNamed(err::Undefined, n.name);
    if (f.proc)
        return &f.implicit[n.key];
    return &globals_[globalSlot(n.key)];
}

bool Runtime::constant(const Value* slot, const Frame& f) const
{
    // Constness is recorded by slot address, in the current frame's set or the top-level frame's
    // set.
    return f.constants.contains(slot) || top_.constants.contains(slot);
}

size_t Runtime::globalSlot(const std::u16string& key)
{
    // emplace keeps an existing entry, so a known key returns its old index. For a new key the
    // index is the current size, and the appended slot makes it valid: with 3 globals a new key
    // gets index 3 and globals_ grows to 4.
    auto [it, added] = globalIndex_.emplace(key, globals_.size());
    if (added)
        globals_.emplace_back();
    return it->second;
}

const Procedure* Runtime::findProcedure(const std::u16string& key) const
{
    auto it = procedures_.find(key);
    return it == procedures_.end() ? nullptr : it->second;
}

Value* Runtime::findGlobal(const std::u16string& key)
{
    auto it = globalIndex_.find(key);
    return it == globalIndex_.end() ? nullptr : &globals_[it->second];
}

Object* Runtime::memberOwner(const std::u16string& key) const
{
    // The first registered object that reports the member wins, so registration order decides
    // between objects with the same member name.
    for (const std::shared_ptr<Object>& object : memberObjects_)
        if (object->hasMember(key))
            return object.get();
    return nullptr;
}

// Reads a bare name with no argument list. In order it tries a variable, a Property Get of the
// current instance, a script procedure, a constant, a builtin, and a host object's member. Under
// Option Explicit an unknown name is error 500; otherwise it reads as Empty.
Value Runtime::readName(const NameExpr& n, Frame& f)
{
    if (Value* v = findVariable(n, f))
        return *v;
    static const std::vector<ExprPtr> none;
    if (f.me) {
        if (const Procedure* p = f.me->method(n.key, ProcKind::PropertyGet))
            return callProcedure(*p, none, f, f.me);
    }
    if (const Procedure* p = findProcedure(n.key))
        return callProcedure(*p, none, f, nullptr);
    if (const Value* c = findConstant(n.key))
        return *c;
    if (const Builtin* b = findBuiltin(n.key)) {
        // A builtin needing arguments cannot be read bare; one with none (such as a date function)
        // is called with an empty list.
        if (b->minArgs > 0)
            fail(err::WrongArguments);
        return b->fn(*this, {});
    }
    if (Object* owner = memberOwner(n.key))
        return owner->invoke(n.name, Access::Get, {});
    if (optionExplicit_)
        failNamed(err::Undefined, n.name);
    return {};
}

bool Runtime::callable(const NameExpr& n, const Frame& f) const
{
    // Checks the same sources as readName past the variable step, without calling anything.
    return (f.me && f.me->method(n.key, ProcKind::PropertyGet)) || findProcedure(n.key) || findConstant(n.key) ||
        findBuiltin(n.key) || memberOwner(n.key);
}

// Runs a bare name as a call statement. A variable holding an object gets its default member
// called; any other variable is error 13.
void Runtime::callName(const NameExpr& n, Frame& f)
{
    if (Value* v = findVariable(n, f)) {
        if (!v->isObject())
            failNamed(err::TypeMismatch, n.name);
        callValue(*v, {}, Access::Call);
        return;
    }
    // A name that is nothing the script can call: usually a misspelled Sub.
    if (!callable(n, f))
        failNamed(optionExplicit_ ? err::Undefined : err::TypeMismatch, n.name);
    // The call happens through readName, whose result is discarded.
    readName(n, f);
}

Value Runtime::eval(const Expr& e, Frame& f)
{
    switch (e.kind) {
    case ExprKind::Literal:
        return static_cast<const LiteralExpr&>(e).value;
    case ExprKind::Name:
        return readName(static_cast<const NameExpr&>(e), f);
    case ExprKind::Member:
        return member(static_cast<const MemberExpr&>(e), f, Access::Get, {});
    case ExprKind::Apply:
        return apply(static_cast<const ApplyExpr&>(e), f, Access::Get);
    case ExprKind::Unary: {
        const auto& u = static_cast<const UnaryExpr&>(e);
        return unaryOp(u.op, eval(*u.operand, f));
    }
    case ExprKind::Binary: {
        const auto& b = static_cast<const BinaryExpr&>(e);
        // Checked before recursing, so a deeply nested expression reports error 28 instead of
        // exhausting the native stack.
        if (guard_->exhausted())
            fail(err::OutOfStack);
        Value left = eval(*b.left, f);
        Value right = eval(*b.right, f);
        // Two Integer operands are added directly, skipping the general operator; Value::integral
        // builds the result from the 64-bit sum.
        if (b.op == Op::Add && left.type() == Type::Integer && right.type() == Type::Integer)
            return Value::integral(left.intValue() + right.intValue());
        return binaryOp(b.op, left, right, b.literalSide);
    }
    case ExprKind::Paren:
        return eval(*static_cast<const ParenExpr&>(e).inner, f);
    case ExprKind::New:
        return newInstance(static_cast<const NewExpr&>(e));
    case ExprKind::Me:
        return me(f);
    }
    // Reached only for an expression kind not handled above.
    fail(err::Syntax);
}

Value Runtime::me(const Frame& f)
{
    // Inside a class method Me is the instance. At top level it is a ScriptObject for the runtime,
    // created on first use and reused after that.
    if (f.me)
        return Value::object(f.me->shared_from_this());
    if (!script_)
        script_ = std::make_shared<ScriptObject>(*this);
    return Value::object(script_);
}

Value Runtime::withObject(Frame& f)
{
    // A leading-dot member such as .Name outside any With block is error 424. Inside nested Withs
    // the innermost object is used.
    if (f.with.empty())
        fail(err::ObjectRequired);
    return f.with.back();
}

Value Runtime::member(const MemberExpr& m, Frame& f, Access access, std::span<Value> args)
{
    // With no object expression the member belongs to the innermost With object.
    const Value target = m.object ? eval(*m.object, f) : withObject(f);
    // The name in the error message is the variable's name when the target is a plain name,
    // otherwise the member's name.
    if (!target.isObject())
        failNamed(err::ObjectRequired,
                  m.object && m.object->kind == ExprKind::Name ? static_cast<const NameExpr&>(*m.object).name : m.name);
    const std::shared_ptr<Object> object = target.obj();
    if (!object)
        fail(err::ObjectNotSet);
    return object->invoke(m.name, access, args);
}

// Applies an argument list to a value. An array is indexed. An object gets its default member,
// passed as the empty name. A scalar with no arguments is returned unchanged, and with arguments
// it is error 13.
Value Runtime::callValue(const Value& target, std::span<Value> args, Access access)
{
    if (target.isArray())
        return element(target, args);
    if (target.isObject()) {
        const std::shared_ptr<Object> object = target.obj();
        if (!object)
            fail(err::ObjectNotSet);
        return object->invoke(u"", access, args);
    }
    if (args.empty())
        return target;
    fail(err::TypeMismatch);
}

// Finds a place a callee may write back to, for ByRef passing and for host calls. An empty Ref
// means the argument goes by value.
Ref Runtime::reference(const Expr& e, Frame& f)
{
    if (e.kind == ExprKind::Name) {
        const auto& n = static_cast<const NameExpr&>(e);
        // A constant goes by value: the procedure's assignments cannot reach it.
        if (Value* v = findVariable(n, f))
            return constant(v, f) ? Ref{} : Ref{v, nullptr, 0};
        // A name that is a procedure, builtin or similar is evaluated by value rather than created
        // as a variable.
        if (callable(n, f))
            return {};
        return {variable(n, f), nullptr, 0};
    }
    if (e.kind == ExprKind::Apply) {
        const auto& a = static_cast<const ApplyExpr&>(e);
        if (a.target->kind != ExprKind::Name)
            return {};
        Value* v = findVariable(static_cast<const NameExpr&>(*a.target), f);
        if (!v || !v->isArray())
            return {};
        // The array is taken before the indexes run: they may give the variable another value.
        std::shared_ptr<Array> array = v->arrPtr();
        std::vector<Value> idx;
        for (const ExprPtr& arg : a.args)
            idx.push_back(arg ? eval(*arg, f) : Value::missing());
        const size_t offset = array->offset(indices(idx));
        // The Ref holds the array itself and the flat offset, so it stays usable even if the
        // variable is later given another value.
        return {nullptr, std::move(array), offset};
    }
    return {};
}

// Evaluates each argument and records where it came from, so a callee's changes can be copied back
// by writeBack. An omitted argument becomes Missing with an empty Ref.
void Runtime::evalArgs(const std::vector<ExprPtr>& args, Frame& f, std::vector<Value>& values, std::vector<Ref>& refs)
{
    values.reserve(args.size());
    refs.reserve(args.size());
    for (const ExprPtr& arg : args) {
        if (!arg) {
            values.push_back(Value::missing());
            refs.emplace_back();
            continue;
        }
        Ref r = reference(*arg, f);
        if (r.direct)
            values.push_back(*r.direct);
        else if (r.array)
            values.push_back(r.array->data[r.offset]);
        else
            values.push_back(eval(*arg, f));
        refs.push_back(std::move(r));
    }
}

// Copies each possibly changed argument back to the variable or array element it was read from. An
// element whose offset no longer fits, because the array shrank meanwhile, is skipped.
void Runtime::writeBack(const std::vector<Value>& values, const std::vector<Ref>& refs)
{
    for (size_t i = 0; i < refs.size() && i < values.size(); ++i) {
        if (refs[i].direct)
            *refs[i].direct = values[i];
        else if (refs[i].array && refs[i].offset < refs[i].array->data.size())
            refs[i].array->data[refs[i].offset] = values[i];
    }
}

// Evaluates name(args). The order of checks decides what a name means: a variable first, then an
// instance Property Get, a script procedure, Eval, a builtin, and last a host member. Any other
// name is error 13.
Value Runtime::apply(const ApplyExpr& a, Frame& f, Access access)
{
    if (guard_->exhausted())
        fail(err::OutOfStack);
    std::vector<Value> values;
    std::vector<Ref> refs;
    if (a.target->kind == ExprKind::Name) {
        const auto& n = static_cast<const NameExpr&>(*a.target);
        if (Value* v = findVariable(n, f)) {
            // Inside Function f, f(1) with a scalar in the result slot is a recursive call, not an
            // index into the return value.
            if (isResultSlot(n, f) && !v->isArray() && !v->isObject() && !a.args.empty())
                return callProcedure(*f.proc, a.args, f, f.me);
            if (v->isObject() && !a.args.empty()) {
                const Value target = *v;
                evalArgs(a.args, f, values, refs);
                Value result = callValue(target, values, access);
                writeBack(values, refs);
                return result;
            }
            for (const ExprPtr& arg : a.args)
                values.push_back(arg ? eval(*arg, f) : Value::missing());
            // The variable is looked up again because evaluating the arguments may have created
            // variables and moved the storage v pointed to.
            return callValue(*findVariable(n, f), values, access);
        }
        if (f.me) {
            if (const Procedure* p = f.me->method(n.key, ProcKind::PropertyGet))
                return callProcedure(*p, a.args, f, f.me);
        }
        if (const Procedure* p = findProcedure(n.key))
            return callProcedure(*p, a.args, f, nullptr);
        // Eval with exactly one argument evaluates that text in the current frame; any other form
        // of the name goes on to the lookups below.
        if (n.key == u"eval" && a.args.size() == 1 && a.args[0])
            return evalText(toString(eval(*a.args[0], f)), f);
        if (const Builtin* b = findBuiltin(n.key)) {
            // The argument count, omitted arguments included, must lie within the builtin's range,
            // else error 450.
            if (a.args.size() < b->minArgs || a.args.size() > b->maxArgs)
                fail(err::WrongArguments);
            for (const ExprPtr& arg : a.args)
                values.push_back(arg ? eval(*arg, f) : Value::missing());
            return b->fn(*this, values);
        }
        if (Object* owner = memberOwner(n.key)) {
            evalArgs(a.args, f, values, refs);
            Value result = owner->invoke(n.name, access, values);
            writeBack(values, refs);
            return result;
        }
        failNamed(err::TypeMismatch, n.name);
    }
    if (a.target->kind == ExprKind::Member) {
        // For a member call the arguments run before the object expression is evaluated.
        evalArgs(a.args, f, values, refs);
        Value result = member(static_cast<const MemberExpr&>(*a.target), f, access, values);
        writeBack(values, refs);
        return result;
    }
    const Value target = eval(*a.target, f);
    evalArgs(a.args, f, values, refs);
    Value result = callValue(target, values, access);
    writeBack(values, refs);
    return result;
}

// Calls a script procedure. Slot 0 is the result and parameter i goes to slot i + 1. The argument
// count must match exactly, and an omitted argument is error 450.
Value Runtime::callProcedure(const Procedure& p, const std::vector<ExprPtr>& args, Frame& caller, ClassInstance* me)
{
    if (args.size() != p.params.size())
        failNamed(err::WrongArguments, p.name);
    Frame callee;
    callee.prepare(p, me);
    std::vector<std::pair<size_t, Ref>> copyOut;
    for (size_t i = 0; i < args.size(); ++i) {
        if (!args[i])
            failNamed(err::WrongArguments, p.name);
        const size_t slot = i + 1;
        if (p.params[i].byRef) {
            // A ByRef variable is shared by pointer, so the callee writes straight into the
            // caller's slot. An array element is copied in and copied back after the call. Any
            // other argument is passed by value.
            Ref r = reference(*args[i], caller);
            if (r.direct) {
                callee.slots[slot] = r.direct;
                continue;
            }
            if (r.array) {
                callee.own[slot] = r.array->data[r.offset];
                copyOut.emplace_back(slot, std::move(r));
                continue;
            }
        }
        callee.own[slot] = eval(*args[i], caller).detached();
    }
    Value result = invokeFrame(p, callee);
    for (auto& [slot, r] : copyOut) {
        // Copy-back runs only after a normal return, and only while the array still has that
        // position.
        if (r.offset < r.array->data.size())
            r.array->data[r.offset] = callee.own[slot];
    }
    return result;
}

Value Runtime::invokeFrame(const Procedure& p, Frame& callee)
{
    if (guard_->exhausted())
        fail(err::OutOfStack);
    execBlock(p.body, callee);
    // The result is moved out of slot 0 of the callee's own storage, which the body set by
    // assigning to the procedure's name.
    return std::move(callee.own[0]);
}

Value Runtime::evaluate(const Expr& e)
{
    // Evaluates in the top-level frame, outside any procedure.
    return eval(e, top_);
}

}  // namespace vbs
