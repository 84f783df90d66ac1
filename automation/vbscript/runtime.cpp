/*
 * Holds a script run's state and drives it. Host objects and programs are added first; each
 * program's procedures and classes are hoisted into lookup maps before its top-level code runs.
 * After that, procedures are called by name, and releaseAll empties the globals at the end.
 * beginRun and endRun bracket a run, renewing the stack guard, the deadline and the memory
 * ceiling. releaseAll calls beginRun again so that Class_Terminate handlers get a fresh budget.
 * Programs stay in programs_ because the maps hold raw pointers into them, and Execute and
 * ExecuteGlobal join code parsed at run time the same way.
 */
#include "automation/vbscript/runtime.h"

#include "automation/vbscript/errobject.h"
#include "automation/vbscript/parser.h"
#include "automation/vbscript/residentmemory.h"

#include <algorithm>

namespace vbs {

Runtime::Runtime(Host& host, size_t stackBudget)
    : host_(host), stackBudget_(stackBudget), err_(std::make_shared<ErrObject>()), random_(327680)
{
}

Runtime::~Runtime()
{
    // lifetime() hands out weak pointers to lifetime_, so resetting it first makes them expire
    // before the members go; instances released while the runtime is destroyed then skip
    // Class_Terminate.
    lifetime_.reset();
}

void Runtime::beginRun()
{
    // A stop requested during an earlier run must not end this one.
    interrupted.store(false);
    // The guard measures stack use from this frame, so every run starts with the whole budget.
    guard_ = std::make_unique<StackGuard>(stackBudget_);
    top_.resumeNext = false;
    top_.with.clear();
    if (timeout_.count() > 0)
        setDeadline(timeout_);
    // The ceiling is what the process holds now plus the allowed growth: 50 MB resident with a 200
    // MB limit gives a ceiling of 250 MB.
    memoryCeiling_ = residentBytes() + memoryLimit_;
    // A default time point lies long past, so the first memory check is already due.
    nextMemoryCheck_ = {};
}

void Runtime::endRun()
{
    top_.with.clear();
}

void Runtime::releaseAll()
{
    // With no guard, no run ever began; after an interrupted script no Class_Terminate may run.
    if (!guard_ || interrupted.load())
        return;
    beginRun();
    for (size_t i = 0; i < globals_.size(); ++i) {
        if (std::find(hostSlots_.begin(), hostSlots_.end(), i) != hostSlots_.end())
            continue;                               // the host's objects stay for the handlers to use
        // The value is moved out and the slot emptied before `held` is destroyed at the end of the
        // iteration, so a Class_Terminate that reads this global sees Empty rather than the dying
        // instance.
        const Value held = std::move(globals_[i]);  // released after the slot is Empty
        globals_[i] = Value();
    }
    // The map is emptied before its values are released, for the same reason as the globals above.
    auto implicit = std::move(top_.implicit);
    top_.implicit.clear();
    implicit.clear();
    endRun();
}

void Runtime::addObject(const std::u16string& name, std::shared_ptr<Object> object, bool globalMembers)
{
    // Only objects whose members become global names are kept here, in order of addition, for
    // lookups of bare names.
    if (globalMembers && object)
        memberObjects_.push_back(object);
    const size_t slot = globalSlot(foldName(name));
    globals_[slot] = Value::object(std::move(object));
    // Recording the slot lets releaseAll leave the host's object in place while handlers run.
    hostSlots_.push_back(slot);
}

void Runtime::hoist(Program& program)
{
    // A later definition with the same key replaces an earlier one; the maps point into the
    // Program, so it must outlive them.
    for (const auto& p : program.procedures)
        procedures_[p->key] = p.get();
    for (const auto& c : program.classes)
        classes_[c->key] = c.get();
}

void Runtime::addProgram(std::unique_ptr<Program> program)
{
    // Hoisting before running lets top-level code call procedures and classes defined further
    // down; globalSlot creates the slots of the program's top-level names.
    hoist(*program);
    for (const std::u16string& key : program->globalKeys)
        globalSlot(key);
    // Option Explicit, once seen in any program, stays on for the rest of the runtime.
    if (program->optionExplicit)
        optionExplicit_ = true;
    programs_.push_back(std::move(program));
    execBlock(programs_.back()->body, top_);
}

Value Runtime::callByName(std::u16string_view name, std::vector<Value> args)
{
    const Procedure* p = findProcedure(foldName(name));
    if (!p)
        throw ScriptException(err::NotDefined, errorText(err::NotDefined) + u": '" + std::u16string(name) + u"'");
    // The count must match exactly; no parameter is treated as optional here.
    if (args.size() != p->params.size())
        fail(err::WrongArguments);
    Frame callee;
    callee.prepare(*p, nullptr);
    // Slot 0 holds the result, so parameters start at 1; detaching keeps an array argument from
    // being shared with the caller.
    for (size_t i = 0; i < args.size(); ++i)
        callee.own[i + 1] = args[i].detached();
    return invokeFrame(*p, callee);
}

// Execute runs its code in the running procedure's scope, ExecuteGlobal at top level; both
// add the procedures the code defines.
void Runtime::execExecute(const ExecuteStmt& s, Frame& f)
{
    const std::u16string code = toString(eval(*s.code, f));
    std::unique_ptr<Program> program;
    try {
        // The parse gets half the stack budget.
        program = parseProgram(code, stackBudget_ / 2, !s.global);
    } catch (ScriptException& e) {
        e.positioned = false;  // reported at the Execute statement
        throw;
    }
    // ExecuteGlobal registers the code's top-level names as globals and runs it at top level;
    // plain Execute runs it in the caller's frame, so its names resolve there.
    if (s.global) {
        hoist(*program);
        for (const std::u16string& key : program->globalKeys)
            globalSlot(key);
        programs_.push_back(std::move(program));
        execBlock(programs_.back()->body, top_);
        return;
    }
    hoist(*program);
    programs_.push_back(std::move(program));
    execBlock(programs_.back()->body, f);
}

Value Runtime::evalText(const std::u16string& code, Frame& f)
{
    ExprPtr e;
    try {
        // Parse errors are reported at the statement that evaluates the text, not at a position
        // inside it.
        e = parseExpression(code, stackBudget_ / 2);
    } catch (ScriptException& error) {
        error.positioned = false;
        throw;
    }
    return eval(*e, f);
}

}  // namespace vbs
