// Statements.
#include "automation/vbscript/classes.h"
#include "automation/vbscript/errobject.h"
#include "automation/vbscript/errors.h"
#include "automation/vbscript/operators.h"
#include "automation/vbscript/residentmemory.h"
#include "automation/vbscript/runtime.h"

#include <new>
#include <stdexcept>

namespace vbs {
namespace {

// Only the first, innermost statement records the position. The enclosing blocks that catch and
// rethrow the same exception leave it alone, so an error inside a Sub reports the line in the Sub.
void place(ScriptException& e, const Stmt& s)
{
    if (e.positioned)
        return;
    e.error.line = s.line;
    e.error.column = s.column;
    e.positioned = true;
}

// How many elements an array of these bounds holds; errors 9 and 7 for bounds no array has.
size_t elementCount(const std::vector<int32_t>& upper)
{
    // No bounds gives an empty array, as Dim a() does. Otherwise it is the product of (upper + 1):
    // bounds {2, 3} hold 3 × 4 = 12 elements. An upper bound of -1 gives an empty dimension, and
    // anything lower is error 9.
    size_t count = upper.empty() ? 0 : 1;
    for (int32_t u : upper) {
        if (u < -1)
            fail(err::SubscriptOutOfRange);
        count *= static_cast<size_t>(u + 1);
        if (count > kMaxArrayElements)
            fail(err::OutOfMemory);
    }
    return count;
}

// Every element starts as a default Value; upper keeps the bounds for later indexing and ReDim.
std::shared_ptr<Array> newArray(const std::vector<int32_t>& upper)
{
    const size_t count = elementCount(upper);
    auto a = std::make_shared<Array>();
    a->upper = upper;
    a->data.resize(count);
    return a;
}

}  // namespace

// Runs before each statement and each loop iteration. An interruption or an expired time-out
// throws StopScript, which is not a ScriptException, so On Error Resume Next cannot catch it.
void Runtime::tick()
{
    if (interrupted.load(std::memory_order_relaxed))
        throw StopScript{};
    // By the clock at every statement: one statement may take long (a search through a long text).
    const auto now = std::chrono::steady_clock::now();
    if (timeout_.count() > 0 && now > deadline_) {
        // When the host's callback exists and returns true, the script gets another full time-out.
        // With no callback, or when it returns false, the script stops.
        if (!host_.timeoutReached || !host_.timeoutReached())
            throw StopScript{};
        setDeadline(timeout_);
    }
    // Resident memory is sampled at most once per kMemoryCheckInterval. Going over the ceiling is
    // error 7, a normal script error that On Error can take.
    if (memoryLimit_ > 0 && now >= nextMemoryCheck_) {
        nextMemoryCheck_ = now + kMemoryCheckInterval;
        if (residentBytes() > memoryCeiling_)
            fail(err::OutOfMemory);
    }
}

void Runtime::setMemoryLimit(size_t bytes)
{
    // A limit of 0 turns off the check in tick and makes memoryLeft unlimited.
    memoryLimit_ = bytes;
}

size_t Runtime::memoryLeft() const
{
    if (memoryLimit_ == 0)
        return SIZE_MAX;
    const size_t resident = residentBytes();
    // Zero, not a wrapped-around value, when resident memory is already over the ceiling.
    return resident < memoryCeiling_ ? memoryCeiling_ - resident : 0;
}

void Runtime::setDeadline(std::chrono::milliseconds timeout)
{
    timeout_ = timeout;
    // Measured from now, so each call starts a fresh period.
    deadline_ = std::chrono::steady_clock::now() + timeout;
}

// Runs each statement after tick. C++ allocation and length failures become error 7, and any other
// standard exception becomes error 51, so On Error Resume Next can take them too. Under Resume
// Next the error goes into Err and execution goes on with the next statement.
Flow Runtime::execBlock(const Block& block, Frame& f)
{
    if (guard_->exhausted())
        fail(err::OutOfStack);
    for (const StmtPtr& s : block) {
        tick();
        Flow flow = Flow::Normal;
        try {
            try {
                flow = exec(*s, f);
            } catch (const std::bad_alloc&) {
                throw ScriptException(err::OutOfMemory);
            } catch (const std::length_error&) {
                throw ScriptException(err::OutOfMemory);
            } catch (const std::exception&) {
                throw ScriptException(err::InternalError);  // a host object broke its contract
            }
        } catch (ScriptException& e) {
            place(e, *s);
            if (!f.resumeNext)
                throw;
            err_->set(e.error);
        }
        // Exit Do, Exit For and Exit procedure stop the block and pass up to the enclosing loop or
        // procedure.
        if (flow != Flow::Normal)
            return flow;
    }
    return Flow::Normal;
}

Flow Runtime::exec(const Stmt& s, Frame& f)
{
    switch (s.kind) {
    case StmtKind::Assign:
        return execAssign(static_cast<const AssignStmt&>(s), f);
    case StmtKind::Call: {
        const Expr& c = *static_cast<const CallStmt&>(s).call;
        if (c.kind == ExprKind::Apply)
            apply(static_cast<const ApplyExpr&>(c), f, Access::Call);
        else if (c.kind == ExprKind::Member)
            member(static_cast<const MemberExpr&>(c), f, Access::Call, {});
        else if (c.kind == ExprKind::Name)
            callName(static_cast<const NameExpr&>(c), f);
        else {
            eval(c, f);
        }
        return Flow::Normal;
    }
    case StmtKind::Dim:
        execDim(static_cast<const DimStmt&>(s), f);
        return Flow::Normal;
    case StmtKind::ReDim:
        execReDim(static_cast<const ReDimStmt&>(s), f);
        return Flow::Normal;
    case StmtKind::If:
        return execIf(static_cast<const IfStmt&>(s), f);
    case StmtKind::For:
        return execFor(static_cast<const ForStmt&>(s), f);
    case StmtKind::ForEach:
        return execForEach(static_cast<const ForEachStmt&>(s), f);
    case StmtKind::Do:
        return execDo(static_cast<const DoStmt&>(s), f);
    case StmtKind::Select:
        return execSelect(static_cast<const SelectStmt&>(s), f);
    case StmtKind::Exit:
        switch (static_cast<const ExitStmt&>(s).what) {
        case ExitKind::Do:
            return Flow::ExitDo;
        case ExitKind::For:
            return Flow::ExitFor;
        default:
            return Flow::ExitProc;
        }
    // Both On Error Resume Next and On Error GoTo 0 clear Err. The setting belongs to the frame,
    // so a called procedure starts without Resume Next.
    case StmtKind::OnError:
        f.resumeNext = static_cast<const OnErrorStmt&>(s).resumeNext;
        err_->clear();
        return Flow::Normal;
    case StmtKind::With: {
        const auto& w = static_cast<const WithStmt&>(s);
        f.with.push_back(eval(*w.object, f));
        // The With object is popped by a destructor, so it is removed even when the body throws.
        struct Pop {
            Frame& f;
            ~Pop() { f.with.pop_back(); }
        } pop{f};
        return execBlock(w.body, f);
    }
    case StmtKind::Erase: {
        Value* v = findVariable(static_cast<const NameExpr&>(*static_cast<const EraseStmt&>(s).target), f);
        if (!v || !v->isArray())
            fail(err::TypeMismatch);
        // A fixed-size array keeps its size with every element reset to Empty; a dynamic array
        // becomes a new array with no elements.
        if (v->arr().fixed) {
            for (Value& e : v->arr().data)
                e = Value();
        } else {
            *v = Value::array(std::make_shared<Array>());
        }
        return Flow::Normal;
    }
    case StmtKind::Execute:
        execExecute(static_cast<const ExecuteStmt&>(s), f);
        return Flow::Normal;
    case StmtKind::Nop:
        return Flow::Normal;
    }
    return Flow::Normal;
}

Flow Runtime::execAssign(const AssignStmt& s, Frame& f)
{
    // The in-place append is tried first; when it declines, the statement runs as an ordinary
    // assignment.
    if (!s.appendPieces.empty() && appendInPlace(s, f))
        return Flow::Normal;
    assign(*s.target, eval(*s.value, f), s.isSet, f);
    return Flow::Normal;
}

// s = s & a & b with s a string: a and b go onto the end of s's own buffer, so a loop that
// builds a long string copies it once per doubling instead of once per piece.
bool Runtime::appendInPlace(const AssignStmt& s, Frame& f)
{
    // Declines, returning false, when the target is not a string variable or is a constant.
    const auto& n = static_cast<const NameExpr&>(*s.target);
    Value* slot = findVariable(n, f);
    if (!slot || !slot->isString() || constant(slot, f))
        return false;
    // The pieces run first and may reassign s, so the old value is kept and compared afterwards by
    // identity. For s = "ab" with pieces "c" and "d" the total is 4, and that length is checked
    // before any change.
    Value old = *slot;
    std::vector<std::u16string> parts;
    size_t total = old.str().size();
    for (const Expr* piece : s.appendPieces) {
        parts.push_back(toStringOrEmpty(scalar(eval(*piece, f))));
        total += parts.back().size();
    }
    checkStringLength(total);
    slot = findVariable(n, f);
    if (slot && slot->isString() && slot->identity() == old.identity()) {
        // Drops this function's own hold on the old value before the slot's string is changed in
        // place.
        old = Value();
        std::u16string& str = slot->mutableStr();
        for (const std::u16string& p : parts)
            str += p;
        return true;
    }
    // A piece gave the variable another value: the result is built from the value read before the
    // pieces ran and stored by a normal assignment.
    std::u16string str = old.str();
    for (const std::u16string& p : parts)
        str += p;
    assign(*s.target, Value::string(std::move(str)), false, f);
    return true;
}

// Set needs an object (error 424). A plain assignment of an object stores its default value,
// through scalar.
void Runtime::assign(const Expr& target, Value value, bool isSet, Frame& f)
{
    if (isSet) {
        if (!value.isObject())
            fail(err::ObjectRequired);
    } else if (value.isObject()) {
        value = scalar(value);
    }
    if (value.isArray())
        value = value.detached();
    const Access access = isSet ? Access::PutRef : Access::Put;
    switch (target.kind) {
    case ExprKind::Name: {
        const auto& n = static_cast<const NameExpr&>(target);
        Value* slot = findVariable(n, f);
        // Assigning to a Const is error 501 with the name.
        if (slot && constant(slot, f))
            failNamed(err::IllegalAssignment, n.name);
        // An unknown name inside a class may be a Property Let or Set of the instance; it is tried
        // before a host member and before a new variable is created.
        if (!slot && f.me) {
            if (const Procedure* p = f.me->method(n.key, isSet ? ProcKind::PropertySet : ProcKind::PropertyLet)) {
                callMethod(*p, f.me, {}, &value);
                return;
            }
        }
        if (!slot) {
            if (Object* owner = memberOwner(n.key)) {
                Value args[] = {std::move(value)};
                owner->invoke(n.name, access, args);
                return;
            }
        }
        *(slot ? slot : variable(n, f)) = std::move(value);
        return;
    }
    case ExprKind::Member: {
        Value args[] = {std::move(value)};
        member(static_cast<const MemberExpr&>(target), f, access, args);
        return;
    }
    case ExprKind::Apply: {
        const auto& a = static_cast<const ApplyExpr&>(target);
        std::vector<Value> values;
        std::vector<Ref> refs;
        if (a.target->kind == ExprKind::Name) {
            const auto& n = static_cast<const NameExpr&>(*a.target);
            Value* v = findVariable(n, f);
            if (!v) {
                Object* owner = memberOwner(n.key);
                if (!owner)
                    fail(err::IllegalAssignment);
                evalArgs(a.args, f, values, refs);
                values.push_back(std::move(value));
                owner->invoke(n.name, access, values);
                return;
            }
            if (v->isArray()) {
                // The array is held before the indexes run, as in reference. A missing index is
                // error 9.
                const std::shared_ptr<Array> array = v->arrPtr();  // before the indexes run
                for (const ExprPtr& arg : a.args)
                    values.push_back(arg ? eval(*arg, f) : Value::missing());
                std::vector<int32_t> index;
                for (const Value& i : values) {
                    if (i.isMissing())
                        fail(err::SubscriptOutOfRange);
                    index.push_back(toLong(i));
                }
                array->data[array->offset(index)] = std::move(value);
                return;
            }
            if (!v->isObject())
                fail(err::TypeMismatch);
            const Value object = *v;
            evalArgs(a.args, f, values, refs);
            // The assigned value goes last in the argument list: obj(1) = 5 invokes the object
            // with arguments {1, 5}.
            values.push_back(std::move(value));
            callValue(object, values, access);
            return;
        }
        if (a.target->kind == ExprKind::Member) {
            evalArgs(a.args, f, values, refs);
            values.push_back(std::move(value));
            member(static_cast<const MemberExpr&>(*a.target), f, access, values);
            return;
        }
        const Value object = eval(*a.target, f);
        evalArgs(a.args, f, values, refs);
        values.push_back(std::move(value));
        callValue(object, values, access);
        return;
    }
    default:
        // A literal or other computed target is error 501.
        fail(err::IllegalAssignment);
    }
}

Flow Runtime::execIf(const IfStmt& s, Frame& f)
{
    for (size_t i = 0; i < s.blocks.size(); ++i) {
        // A block past the last condition is the Else block and is always taken when reached.
        bool taken = i >= s.conditions.size();
        if (!taken) {
            try {
                taken = conditionTrue(eval(*s.conditions[i], f));
            } catch (ScriptException& e) {
                // As VBScript does: a failing test under On Error Resume Next goes on inside the block.
                if (!f.resumeNext)
                    throw;
                place(e, s);
                err_->set(e.error);
                taken = true;
            }
        }
        if (taken)
            return execBlock(s.blocks[i], f);
    }
    return Flow::Normal;
}

Flow Runtime::execFor(const ForStmt& s, Frame& f)
{
    // The counter slot is created if needed before the bounds are evaluated. Bounds and step are
    // each evaluated once.
    Value* var = variable(*s.var, f);
    // Bounds and step are numbers before the loop starts: For i = "1" To "2" runs twice.
    auto number = [](Value v) { return v.isString() ? Value::dbl(toDouble(v)) : v; };
    const Value from = number(scalar(eval(*s.from, f)));
    const Value to = number(scalar(eval(*s.to, f)));
    const Value step = s.step ? number(scalar(eval(*s.step, f))) : Value::integer(1);
    *var = from.isEmpty() ? Value::integer(0) : from;
    if (var->isIntegral() && to.isIntegral() && step.isIntegral()) {
        // Integer counters without conversions, while the body leaves the counter an integer.
        const int64_t end = to.intValue(), by = step.intValue();
        // The counter has the widest subtype of the three values.
        const bool wide = var->type() == Type::Long || to.type() == Type::Long || step.type() == Type::Long;
        auto counter = [wide](int64_t n) {
            if (wide && n >= INT32_MIN && n <= INT32_MAX)
                return Value::longValue(static_cast<int32_t>(n));
            return Value::integral(n);
        };
        int64_t i = var->intValue();
        *var = counter(i);
        // A Step of 0 counts as upward, so the loop runs while the counter is at most the end.
        while (by >= 0 ? i <= end : i >= end) {
            const Flow flow = execBlock(s.body, f);
            if (flow == Flow::ExitFor)
                return Flow::Normal;
            if (flow != Flow::Normal)
                return flow;
            tick();
            // The counter is fetched again each time, since the body may have created variables
            // and moved its storage.
            var = variable(*s.var, f);
            // The body made the counter non-integral (say i = 1.5): the step is added generically
            // and the loop goes on in the floating-point path below.
            if (!var->isIntegral()) {
                *var = binaryOp(Op::Add, *var, step);
                break;
            }
            i = static_cast<int64_t>(var->intValue()) + by;
            *var = counter(i);
        }
        if (var->isIntegral())
            return Flow::Normal;
    }
    // The general path compares as doubles and adds the step with the language's own addition, so
    // the counter keeps whatever subtype that addition yields.
    const double end = toDouble(to), by = toDouble(step);
    for (;;) {
        const double i = toDouble(*var);
        if (!(by >= 0 ? i <= end : i >= end))
            break;
        const Flow flow = execBlock(s.body, f);
        if (flow == Flow::ExitFor)
            break;
        if (flow != Flow::Normal)
            return flow;
        tick();
        var = variable(*s.var, f);
        *var = binaryOp(Op::Add, *var, step);
    }
    return Flow::Normal;
}

Flow Runtime::execForEach(const ForEachStmt& s, Frame& f)
{
    // An object's elements are copied once before the loop. An array is read live, element by
    // element.
    const Value collection = eval(*s.collection, f);
    std::vector<Value> items;
    std::shared_ptr<Array> array;
    if (collection.isArray()) {
        array = collection.arrPtr();
    } else if (collection.isObject()) {
        const std::shared_ptr<Object> o = collection.obj();
        if (!o)
            fail(err::ObjectRequired);
        items = o->elements();
    } else {
        fail(err::NotACollection);
    }
    const size_t count = array ? array->data.size() : items.size();
    // An array is walked with its first index varying fastest.
    const std::vector<int32_t> upper = array ? array->upper : std::vector<int32_t>();
    std::vector<int32_t> index(upper.size(), 0);
    for (size_t k = 0; k < count; ++k) {
        // Stops early if the body re-dimensioned the array or shrank it.
        if (array && (array->upper != upper || k >= array->data.size()))
            break;
        *variable(*s.var, f) = array ? array->data[array->offset(index)] : items[k];
        // The index advances like an odometer before the body runs: bounds {1, 2} visit (0,0),
        // (1,0), (0,1), (1,1), (0,2), (1,2).
        for (size_t d = 0; d < index.size() && ++index[d] > upper[d]; ++d)
            index[d] = 0;
        const Flow flow = execBlock(s.body, f);
        if (flow == Flow::ExitFor)
            return Flow::Normal;
        if (flow != Flow::Normal)
            return flow;
        tick();
    }
    // Exit For returns above, so in that case the variable keeps the current item.
    if (count > 0)
        *variable(*s.var, f) = Value();  // a loop that ran to its end leaves its variable Empty
    return Flow::Normal;
}

Flow Runtime::execDo(const DoStmt& s, Frame& f)
{
    // The condition is re-evaluated on each test. Until inverts it.
    auto goOn = [&] {
        const bool c = conditionTrue(eval(*s.condition, f));
        return s.until ? !c : c;
    };
    for (;;) {
        // Do ... Loop with no condition runs until Exit Do, the time-out or an error.
        if (s.condition && s.testFirst && !goOn())
            return Flow::Normal;
        const Flow flow = execBlock(s.body, f);
        if (flow == Flow::ExitDo)
            return Flow::Normal;
        if (flow != Flow::Normal)
            return flow;
        tick();
        if (s.condition && !s.testFirst && !goOn())
            return Flow::Normal;
    }
}

Flow Runtime::execSelect(const SelectStmt& s, Frame& f)
{
    // The subject is evaluated once. Case values are evaluated in order only until one matches,
    // and the first matching clause runs.
    const Value subject = eval(*s.subject, f);
    for (const CaseClause& c : s.cases) {
        // A clause with no values is Case Else.
        if (c.values.empty())
            return execBlock(c.body, f);
        for (const ExprPtr& v : c.values) {
            // Whether the case value is a literal is passed to compare, which may use it in
            // deciding how to compare.
            if (compare(subject, eval(*v, f), v->kind == ExprKind::Literal) == 0)
                return execBlock(c.body, f);
        }
    }
    return Flow::Normal;
}

void Runtime::execDim(const DimStmt& s, Frame& f)
{
    for (const DimItem& item : s.items) {
        Value* v = variable(*item.name, f);
        // Const goes through the same statement: the value is stored and the slot marked constant.
        if (s.constValue) {
            *v = eval(*s.constValue, f).detached();
            f.constants.insert(v);
            continue;
        }
        // A plain Dim of a variable that already exists leaves its value as it is.
        if (!item.isArray)
            continue;
        std::vector<int32_t> upper;
        for (const ExprPtr& b : item.bounds)
            upper.push_back(toLong(eval(*b, f)));
        auto array = newArray(upper);
        // Dim a(3) is fixed in size; Dim a() is a dynamic array that ReDim may resize.
        array->fixed = !upper.empty();
        *v = Value::array(std::move(array));
    }
}

void Runtime::execReDim(const ReDimStmt& s, Frame& f)
{
    for (const DimItem& item : s.items) {
        // An array of fixed size refuses a ReDim whatever its bounds, before they are read.
        if (!s.preserve) {
            const Value* v = findVariable(*item.name, f);
            if (v && v->isArray() && v->arr().fixed)
                fail(err::ArrayFixed);
        }
        std::vector<int32_t> upper;
        for (const ExprPtr& b : item.bounds)
            upper.push_back(toLong(eval(*b, f)));
        // ReDim declares the array where no variable has the name, even under Option Explicit.
        Value* v = findVariable(*item.name, f);
        if (!v)
            v = f.proc ? &f.implicit[item.name->key] : &globals_[globalSlot(item.name->key)];
        // Checked again here, so ReDim Preserve of a fixed array is also refused.
        if (v->isArray() && v->arr().fixed)
            fail(err::ArrayFixed);
        // A one-dimensional array the variable alone holds grows in place: its vector keeps spare
        // room, so a loop that adds one element at a time copies the array once per doubling.
        if (s.preserve && v->isArray() && v->alone() && v->arr().upper.size() == 1 && upper.size() == 1) {
            Array& a = v->arr();
            a.data.resize(elementCount(upper));
            // Spare room is released only when less than a quarter of it is used. Shrinking 100
            // capacity to 20 elements frees it, while shrinking to 30 keeps it.
            if (a.data.size() < a.data.capacity() / 4)
                a.data.shrink_to_fit();
            a.upper = upper;
            continue;
        }
        auto array = newArray(upper);
        if (s.preserve && v->isArray() && !v->arr().upper.empty()) {
            const Array& old = v->arr();
            // Preserve may change only the last bound; a different number of dimensions, or any
            // earlier bound that differs, is error 9.
            if (old.upper.size() != upper.size())
                fail(err::SubscriptOutOfRange);
            for (size_t d = 0; d + 1 < upper.size(); ++d) {
                if (old.upper[d] != upper[d])
                    fail(err::SubscriptOutOfRange);
            }
            const size_t oldRow = static_cast<size_t>(old.upper.back()) + 1;
            const size_t newRow = static_cast<size_t>(upper.back()) + 1;
            // Copies each run of elements belonging to the last bound. With old last bound 2 (3
            // per run), new last bound 4 (5 per run) and 6 old elements, 2 runs are copied with 3
            // elements each. An old last bound of -1 gives 0 runs.
            const size_t rows = oldRow == 0 ? 0 : old.data.size() / oldRow;
            const size_t keep = std::min(oldRow, newRow);
            for (size_t r = 0; r < rows; ++r) {
                for (size_t c = 0; c < keep; ++c)
                    array->data[r * newRow + c] = old.data[r * oldRow + c];
            }
        }
        *v = Value::array(std::move(array));
    }
}

}  // namespace vbs
