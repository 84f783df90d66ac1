#pragma once

#include "automation/vbscript/value.h"

#include <memory>
#include <string>
#include <vector>

// The tree the parser builds and the interpreter walks. Names carry their folded key; names the
// parser can place (parameters and Dims of a procedure) carry their slot in the frame.
namespace vbs {

struct Procedure;
struct ClassDef;

enum class ExprKind { Literal, Name, Member, Apply, Unary, Binary, Paren, New, Me };

enum class Op {
    Imp,
    Eqv,
    Xor,
    Or,
    And,
    Not,
    Eq,
    Ne,
    Lt,
    Gt,
    Le,
    Ge,
    Is,
    Concat,
    Add,
    Sub,
    Mod,
    IntDiv,
    Mul,
    Div,
    Neg,
    Pow,
};

struct Expr {
    ExprKind kind;
    int line = 0, column = 0;
    int depth = 1;  // height of the tree below, bounded so that walking it cannot exhaust the stack
    explicit Expr(ExprKind k) : kind(k) { }
    virtual ~Expr() = default;
};
using ExprPtr = std::unique_ptr<Expr>;

struct LiteralExpr : Expr {
    LiteralExpr() : Expr(ExprKind::Literal) { }
    Value value;
};

// What a name turned out to be at run time, kept for the next time the same node runs.
enum class Binding : uint8_t { Unknown, Local, Global };

struct NameExpr : Expr {
    NameExpr() : Expr(ExprKind::Name) { }
    std::u16string name, key;
    static constexpr int kFrameLookup = -2;  // code run by Execute or Eval: look the name up by key
    int local = -1;                          // slot in the procedure's frame, or -1
    mutable Binding binding = Binding::Unknown;
    mutable size_t global = 0;
};

struct MemberExpr : Expr {
    MemberExpr() : Expr(ExprKind::Member) { }
    ExprPtr object;  // null for a member of the With object
    std::u16string name;
};

// Name(args), obj.M(args), x(args)(args): a call, an index or a default member.
struct ApplyExpr : Expr {
    ApplyExpr() : Expr(ExprKind::Apply) { }
    ExprPtr target;
    std::vector<ExprPtr> args;  // null entries are arguments left out
};

struct UnaryExpr : Expr {
    UnaryExpr() : Expr(ExprKind::Unary) { }
    Op op = Op::Neg;
    ExprPtr operand;
};

struct BinaryExpr : Expr {
    BinaryExpr() : Expr(ExprKind::Binary) { }
    Op op = Op::Add;
    ExprPtr left, right;
    bool literalSide = false;  // one side is a literal: a number compares with a string as numbers
};

struct ParenExpr : Expr {
    ParenExpr() : Expr(ExprKind::Paren) { }
    ExprPtr inner;
};

struct NewExpr : Expr {
    NewExpr() : Expr(ExprKind::New) { }
    std::u16string name, key;
};

enum class StmtKind {
    Assign,
    Call,
    Dim,
    ReDim,
    If,
    For,
    ForEach,
    Do,
    Select,
    Exit,
    OnError,
    With,
    Erase,
    Execute,
    Nop,
};

struct Stmt {
    StmtKind kind;
    int line = 0, column = 0;
    explicit Stmt(StmtKind k) : kind(k) { }
    virtual ~Stmt() = default;
};
using StmtPtr = std::unique_ptr<Stmt>;
using Block = std::vector<StmtPtr>;

struct AssignStmt : Stmt {
    AssignStmt() : Stmt(StmtKind::Assign) { }
    ExprPtr target, value;
    bool isSet = false;
    // x = x & ...: the pieces after x, appended to x's string in place.
    std::vector<const Expr*> appendPieces;
};

struct CallStmt : Stmt {
    CallStmt() : Stmt(StmtKind::Call) { }
    ExprPtr call;  // a Name, Member or Apply
};

struct DimItem {
    std::unique_ptr<NameExpr> name;
    std::vector<ExprPtr> bounds;  // upper bounds
    bool isArray = false;         // Dim a() or Dim a(n)
};

struct DimStmt : Stmt {
    DimStmt() : Stmt(StmtKind::Dim) { }
    std::vector<DimItem> items;
    ExprPtr constValue;  // Const: one item and its value
};

struct ReDimStmt : Stmt {
    ReDimStmt() : Stmt(StmtKind::ReDim) { }
    bool preserve = false;
    std::vector<DimItem> items;
};

struct IfStmt : Stmt {
    IfStmt() : Stmt(StmtKind::If) { }
    std::vector<ExprPtr> conditions;
    std::vector<Block> blocks;  // one per condition, then the Else block if any
};

struct ForStmt : Stmt {
    ForStmt() : Stmt(StmtKind::For) { }
    std::unique_ptr<NameExpr> var;
    ExprPtr from, to, step;
    Block body;
};

struct ForEachStmt : Stmt {
    ForEachStmt() : Stmt(StmtKind::ForEach) { }
    std::unique_ptr<NameExpr> var;
    ExprPtr collection;
    Block body;
};

struct DoStmt : Stmt {
    DoStmt() : Stmt(StmtKind::Do) { }
    ExprPtr condition;  // null: no condition
    bool until = false;
    bool testFirst = true;
    Block body;
};

struct CaseClause {
    std::vector<ExprPtr> values;  // empty: Case Else
    Block body;
};

struct SelectStmt : Stmt {
    SelectStmt() : Stmt(StmtKind::Select) { }
    ExprPtr subject;
    std::vector<CaseClause> cases;
};

enum class ExitKind { Do, For, Sub, Function, Property };

struct ExitStmt : Stmt {
    ExitStmt() : Stmt(StmtKind::Exit) { }
    ExitKind what = ExitKind::Do;
};

struct OnErrorStmt : Stmt {
    OnErrorStmt() : Stmt(StmtKind::OnError) { }
    bool resumeNext = false;
};

struct WithStmt : Stmt {
    WithStmt() : Stmt(StmtKind::With) { }
    ExprPtr object;
    Block body;
};

struct EraseStmt : Stmt {
    EraseStmt() : Stmt(StmtKind::Erase) { }
    ExprPtr target;
};

// Execute and ExecuteGlobal statements.
struct ExecuteStmt : Stmt {
    ExecuteStmt() : Stmt(StmtKind::Execute) { }
    ExprPtr code;
    bool global = false;
};

struct Param {
    std::u16string name, key;
    bool byRef = true;
};

enum class ProcKind { Sub, Function, PropertyGet, PropertyLet, PropertySet };

struct Procedure {
    ProcKind kind = ProcKind::Sub;
    std::u16string name, key;
    bool isPublic = true;
    bool isDefault = false;
    std::vector<Param> params;              // slots 1..n (slot 0 is the result)
    std::vector<std::u16string> localKeys;  // every slot's key, in slot order
    Block body;
    int line = 0;
};

struct ClassDef {
    std::u16string name, key;
    std::vector<DimItem> fields;
    std::vector<bool> publicFields;
    std::vector<std::unique_ptr<Procedure>> procedures;
};

// One piece of code added to the interpreter: its top-level statements and its definitions.
struct Program {
    Block body;
    std::vector<std::unique_ptr<Procedure>> procedures;
    std::vector<std::unique_ptr<ClassDef>> classes;
    std::vector<std::u16string> globalKeys;  // names Dim'd at top level
    bool optionExplicit = false;
};

}  // namespace vbs
