#pragma once

#include "automation/vbscript/ast.h"
#include "automation/vbscript/interpreter.h"
#include "automation/vbscript/stackguard.h"

#include <atomic>
#include <deque>
#include <memory>
#include <random>
#include <unordered_map>
#include <unordered_set>

// The interpreter's state and its walk over the tree. Internal to the library.
namespace vbs {

class ErrObject;
class ClassInstance;
class ScriptObject;

enum class Flow { Normal, ExitDo, ExitFor, ExitProc };

struct Frame {
    const Procedure* proc = nullptr;  // null at top level
    std::vector<Value> own;
    std::vector<Value*> slots;                           // own values or, for ByRef parameters, the caller's
    std::unordered_map<std::u16string, Value> implicit;  // variables used without Dim
    std::unordered_set<const Value*> constants;          // the values its Consts gave: none is assigned
    std::vector<Value> with;
    ClassInstance* me = nullptr;
    bool resumeNext = false;

    // A frame for a call of `p`: one own value per slot (result, parameters, Dims).
    void prepare(const Procedure& p, ClassInstance* instance)
    {
        proc = &p;
        me = instance;
        own.resize(p.localKeys.size());
        slots.resize(p.localKeys.size());
        for (size_t i = 0; i < own.size(); ++i)
            slots[i] = &own[i];
    }
};

// Where a ByRef argument lives: a variable, or an element of an array (written back after the call).
struct Ref {
    Value* direct = nullptr;
    std::shared_ptr<Array> array;
    size_t offset = 0;
};

class Runtime {
public:
    Runtime(Host& host, size_t stackBudget);
    ~Runtime();

    void addObject(const std::u16string& name, std::shared_ptr<Object> object, bool globalMembers);
    void addProgram(std::unique_ptr<Program> program);  // hoists, then runs top-level code
    // The end of the script: what its variables still hold goes, each instance's Class_Terminate
    // running while the host's objects are there; nothing runs after a stopped script.
    void releaseAll();
    Value callByName(std::u16string_view name, std::vector<Value> args);
    bool hasProcedure(const std::u16string& key) const { return findProcedure(key) != nullptr; }
    int32_t locale() const { return locale_; }
    void setLocale(int32_t lcid) { locale_ = lcid; }
    Value evaluate(const Expr& e);  // at top level

    void setDeadline(std::chrono::milliseconds timeout);
    std::atomic<bool> interrupted{false};
    ErrObject& err() { return *err_; }
    std::shared_ptr<ErrObject> errPtr() { return err_; }
    Host& host() { return host_; }
    std::mt19937& random() { return random_; }
    float& lastRandom() { return lastRandom_; }
    size_t stackBudget() const { return stackBudget_; }
    void setStackBudget(size_t bytes) { stackBudget_ = bytes; }
    std::chrono::milliseconds timeout() const { return timeout_; }
    // How much the process may grow while a script runs before the script gets "Out of memory".
    void setMemoryLimit(size_t bytes);
    // What the script may still take of that growth; without a limit, everything.
    size_t memoryLeft() const;

    // Calls on class instances and their members (classes.cpp).
    Value callMethod(const Procedure& p, ClassInstance* me, std::span<Value> args, Value* putValue);
    const ClassDef* findClass(const std::u16string& key) const;
    const Procedure* findProcedure(const std::u16string& key) const;
    // A variable of the script's top level; null when it has none of that name.
    Value* findGlobal(const std::u16string& key);

    Value newInstance(const NewExpr& e);
    // Gone once the runtime is being destroyed: instances then end without their Class_Terminate.
    std::weak_ptr<void> lifetime() const { return guard_ ? lifetime_ : std::shared_ptr<void>(); }
    Flow execBlock(const Block& block, Frame& f);
    Value eval(const Expr& e, Frame& f);

private:
    friend class ClassInstance;
    Flow exec(const Stmt& s, Frame& f);
    Flow execAssign(const AssignStmt& s, Frame& f);
    bool appendInPlace(const AssignStmt& s, Frame& f);
    Flow execIf(const IfStmt& s, Frame& f);
    Flow execFor(const ForStmt& s, Frame& f);
    Flow execForEach(const ForEachStmt& s, Frame& f);
    Flow execDo(const DoStmt& s, Frame& f);
    Flow execSelect(const SelectStmt& s, Frame& f);
    void execDim(const DimStmt& s, Frame& f);
    void execReDim(const ReDimStmt& s, Frame& f);
    void execExecute(const ExecuteStmt& s, Frame& f);
    Value evalText(const std::u16string& code, Frame& f);
    void hoist(Program& program);
    void tick();

    // Names.
    Value* findVariable(const NameExpr& n, Frame& f);
    Value* variable(const NameExpr& n, Frame& f);  // created when missing (error 500 under Option Explicit)
    // Whether `slot` holds a constant of the frame's procedure or of the script's top level.
    bool constant(const Value* slot, const Frame& f) const;
    Value readName(const NameExpr& n, Frame& f);
    // A procedure, property, constant, built-in or host member of that name.
    bool callable(const NameExpr& n, const Frame& f) const;
    // A name alone as a statement.
    void callName(const NameExpr& n, Frame& f);
    // The object added with its members global that has a member of that name; null for none.
    Object* memberOwner(const std::u16string& key) const;

    // Calls and members.
    Value apply(const ApplyExpr& a, Frame& f, Access access);
    Value member(const MemberExpr& m, Frame& f, Access access, std::span<Value> args);
    Value withObject(Frame& f);
    Value me(const Frame& f);
    Value callProcedure(const Procedure& p, const std::vector<ExprPtr>& args, Frame& caller, ClassInstance* me);

public:
    Value invokeFrame(const Procedure& p, Frame& callee);

private:
    Value callValue(const Value& target, std::span<Value> args, Access access);
    void evalArgs(const std::vector<ExprPtr>& args, Frame& f, std::vector<Value>& values, std::vector<Ref>& refs);
    static void writeBack(const std::vector<Value>& values, const std::vector<Ref>& refs);
    Ref reference(const Expr& e, Frame& f);
    void assign(const Expr& target, Value value, bool isSet, Frame& f);

    Host& host_;
    size_t stackBudget_;
    std::unique_ptr<StackGuard> guard_;
    std::vector<std::unique_ptr<Program>> programs_;
    std::deque<Value> globals_;
    std::unordered_map<std::u16string, size_t> globalIndex_;
    std::unordered_map<std::u16string, const Procedure*> procedures_;
    std::unordered_map<std::u16string, const ClassDef*> classes_;
    std::vector<std::shared_ptr<Object>> memberObjects_;  // in the order they were added
    std::vector<size_t> hostSlots_;                       // the globals holding the host's objects
    std::shared_ptr<ErrObject> err_;
    std::shared_ptr<ScriptObject> script_;  // Me outside a class, made when first asked for
    bool optionExplicit_ = false;
    std::chrono::steady_clock::time_point deadline_;
    std::chrono::milliseconds timeout_{0};
    static constexpr std::chrono::milliseconds kMemoryCheckInterval{10};
    size_t memoryLimit_ = 0;
    size_t memoryCeiling_ = 0;
    std::chrono::steady_clock::time_point nextMemoryCheck_;
    std::mt19937 random_;
    float lastRandom_ = 0;
    Frame top_;
    int32_t locale_ = 1033;
    std::shared_ptr<void> lifetime_ = std::make_shared<int>(0);

public:
    // The guard lives while a run is in progress; parse and run share the budget.
    void beginRun();
    void endRun();
    size_t globalSlot(const std::u16string& key);
};

}  // namespace vbs
