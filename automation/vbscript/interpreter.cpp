/*
 * Wraps one Runtime behind the calls a host makes. reset builds a fresh Runtime from the stored
 * host, stack budget, time-out and memory limit, so values given to the setters survive a reset.
 * addCode and eval parse their text first, outside any run, and only then hand the program or
 * expression to the runtime inside guarded. guarded brackets the work with beginRun and endRun and
 * turns each exception kind it catches into a ScriptError. run goes straight to guarded, and each
 * setter both records its value and forwards it to the current runtime.
 */
#include "automation/vbscript/interpreter.h"

#include "automation/vbscript/parser.h"
#include "automation/vbscript/runtime.h"

#include <new>
#include <stdexcept>

namespace vbs {
namespace {

constexpr size_t kDefaultStackBudget = size_t(3) << 20;
constexpr size_t kDefaultMemoryLimit = size_t(512) << 20;

std::u16string lineOf(std::u16string_view code, int line)
{
    size_t start = 0;
    for (int l = 1; l < line && start < code.size(); ++l) {
        const size_t end = code.find_first_of(u"\r\n", start);
        if (end == std::u16string_view::npos)
            return {};
        start = end + (code[end] == u'\r' && end + 1 < code.size() && code[end + 1] == u'\n' ? 2 : 1);
    }
    const size_t end = code.find_first_of(u"\r\n", start);
    return std::u16string(code.substr(start, end == std::u16string_view::npos ? code.size() - start : end - start));
}

// Runs one entry into the script and turns whatever ends it into the error the host sees.
template <typename F>
std::optional<ScriptError> guarded(Runtime& rt, F&& body)
{
    rt.beginRun();
    std::optional<ScriptError> result;
    try {
        body();
    } catch (const ScriptException& e) {
        result = e.error;
    } catch (const StopScript&) {
        ScriptError e;
        e.stopped = true;
        e.source = kRuntimeSource;
        result = e;
    } catch (const std::bad_alloc&) {
        ScriptException e(err::OutOfMemory);
        result = e.error;
    } catch (const std::length_error&) {
        ScriptException e(err::OutOfMemory);
        result = e.error;
    }
    rt.endRun();
    return result;
}

}  // namespace

Interpreter::Interpreter(Host host)
    : host_(std::move(host)), stackBudget_(kDefaultStackBudget), memoryLimit_(kDefaultMemoryLimit)
{
    reset();
}

Interpreter::~Interpreter() = default;

void Interpreter::reset()
{
    // The old runtime releases what it holds before it is replaced; when the constructor calls
    // reset there is no runtime yet.
    if (runtime_)
        runtime_->releaseAll();
    runtime_ = std::make_unique<Runtime>(host_, stackBudget_);
    runtime_->setDeadline(timeout_);
    runtime_->setMemoryLimit(memoryLimit_);
}

void Interpreter::addObject(const std::u16string& name, std::shared_ptr<Object> object, bool globalMembers)
{
    runtime_->addObject(name, std::move(object), globalMembers);
}

std::optional<ScriptError> Interpreter::addCode(std::u16string_view code)
{
    std::unique_ptr<Program> program;
    try {
        program = parseProgram(code, stackBudget_);
    } catch (const ScriptException& e) {
        ScriptError error = e.error;
        error.source = kCompileSource;
        // The error's text is the offending source line, found from the line the parser reported.
        error.text = lineOf(code, error.line);
        return error;
    } catch (const std::bad_alloc&) {
        ScriptError error;
        error.number = err::OutOfMemory;
        error.description = errorText(error.number);
        error.source = kCompileSource;
        return error;
    }
    // Runs only after a clean parse, so a compile error has already returned with nothing added.
    return guarded(*runtime_, [&] { runtime_->addProgram(std::move(program)); });
}

std::optional<ScriptError> Interpreter::run(std::u16string_view procedure, std::vector<Value> args, Value* result)
{
    return guarded(*runtime_, [&] {
        Value v = runtime_->callByName(procedure, std::move(args));
        // A null result pointer discards the procedure's return value.
        if (result)
            *result = std::move(v);
    });
}

std::optional<ScriptError> Interpreter::eval(std::u16string_view expression, Value& result)
{
    ExprPtr e;
    try {
        e = parseExpression(expression, stackBudget_);
    } catch (const ScriptException& ex) {
        ScriptError error = ex.error;
        // Unlike addCode, the error keeps the source the parser gave it.
        error.text = lineOf(expression, error.line);
        return error;
    }
    return guarded(*runtime_, [&] { result = runtime_->evaluate(*e); });
}

void Interpreter::setTimeout(std::chrono::milliseconds timeout)
{
    timeout_ = timeout;
    runtime_->setDeadline(timeout);
}

void Interpreter::interrupt()
{
    // An atomic store, so another thread may call this while the script runs.
    runtime_->interrupted.store(true);
}

void Interpreter::setStackBudget(size_t bytes)
{
    stackBudget_ = bytes;
    runtime_->setStackBudget(bytes);
}

void Interpreter::setMemoryLimit(size_t bytes)
{
    memoryLimit_ = bytes;
    runtime_->setMemoryLimit(bytes);
}

}  // namespace vbs
