#pragma once

#include "automation/vbscript/errors.h"
#include "automation/vbscript/value.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The VBScript interpreter a script host drives: objects in, code in, a procedure run, errors out.
namespace vbs {

class Runtime;

// What the interpreter asks of the program that hosts it. Every member may be left empty.
struct Host {
    // CreateObject for a ProgID the interpreter does not make itself; null for an unknown one
    // (the script gets error 429).
    std::function<std::shared_ptr<Object>(const std::u16string& progId)> createObject;
    // MsgBox: returns the button pressed (vbOK 1 ... vbNo 7). Without it MsgBox returns vbOK.
    std::function<int(const std::u16string& prompt, int buttons, const std::u16string& title)> msgBox;
    // InputBox: the text entered, or nothing when cancelled (the script gets "").
    std::function<std::optional<std::u16string>(const std::u16string& prompt, const std::u16string& title,
                                                const std::u16string& defaultText)>
        inputBox;
    // Asked when a script has run past the time-out: true lets it run for another time-out,
    // false ends it. Without it the script ends.
    std::function<bool()> timeoutReached;
};

class Interpreter {
public:
    explicit Interpreter(Host host = {});
    ~Interpreter();
    Interpreter(const Interpreter&) = delete;
    Interpreter& operator=(const Interpreter&) = delete;

    // A named object the script sees as a global (the host's automation objects). With
    // `globalMembers` its members are global names too, for names the script leaves undefined;
    // among such objects the one added first answers a name they share.
    void addObject(const std::u16string& name, std::shared_ptr<Object> object, bool globalMembers = false);
    // Compiles the code, adds its procedures and runs its top-level statements. A compile error
    // adds nothing.
    std::optional<ScriptError> addCode(std::u16string_view code);
    // Runs a Sub or Function of the code added.
    std::optional<ScriptError> run(std::u16string_view procedure, std::vector<Value> args = {},
                                   Value* result = nullptr);
    std::optional<ScriptError> eval(std::u16string_view expression, Value& result);
    // Forgets code, variables and objects; the Class_Terminate of the instances the script still
    // holds runs first, unless the script was stopped.
    void reset();

    // Checked by the clock at every statement; zero (the default) runs without a time-out.
    void setTimeout(std::chrono::milliseconds timeout);
    // From any thread: the running script ends at its next statement.
    void interrupt();
    // Bytes of stack parsing and running may use before they report "Out of stack space".
    void setStackBudget(size_t bytes);
    // Bytes the process may grow by while a script runs (512 MB unless set); past them the
    // script gets "Out of memory". Zero leaves the growth unchecked.
    void setMemoryLimit(size_t bytes);

private:
    Host host_;
    std::unique_ptr<Runtime> runtime_;
    std::chrono::milliseconds timeout_{0};
    size_t stackBudget_;
    size_t memoryLimit_;
};

}  // namespace vbs
