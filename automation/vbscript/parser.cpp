/*
 * Turns VBScript source into a syntax tree: tokenize produces the token list, and one Parser walks
 * it by recursive descent to build either a whole Program (top-level statements, procedures and
 * classes) or a single expression. Expressions are parsed by precedence climbing and statements by
 * dispatch on their leading keyword, and every node records the line and column of its first
 * token. The current procedure, loop and With nesting, pending Consts and the names seen so far
 * are kept on the Parser, and they are saved and restored around each procedure. Once a
 * procedure's body is parsed, its names are bound to frame slots and its Consts are moved to the
 * front of its body. Syntax errors are thrown as ScriptExceptions that carry the offending token's
 * position.
 */
#include "automation/vbscript/parser.h"

#include "automation/vbscript/errors.h"
#include "automation/vbscript/lexer.h"
#include "automation/vbscript/stackguard.h"

#include <algorithm>
#include <array>
#include <utility>

namespace vbs {
namespace {

// Limit on an expression tree's height as counted by setDepth. It is checked while nodes are
// built, so a deeply nested expression fails as OutOfStack at parse time.
constexpr int kMaxExpressionDepth = 1000;

// Words that cannot name a variable.
constexpr std::array<std::u16string_view, 46> kReserved = {
    u"and",     u"byref",  u"byval", u"call",  u"case",     u"class",   u"const",  u"dim",   u"do",     u"each",
    u"else",    u"elseif", u"empty", u"end",   u"eqv",      u"erase",   u"exit",   u"false", u"for",    u"function",
    u"if",      u"imp",    u"in",    u"is",    u"loop",     u"me",      u"mod",    u"new",   u"next",   u"not",
    u"nothing", u"null",   u"on",    u"or",    u"preserve", u"private", u"public", u"redim", u"select", u"set",
    u"sub",     u"then",   u"true",  u"until", u"wend",     u"while",
};

// Token keys are compared with lowercase words throughout, so this match ignores the case the
// script was written in. Besides the 46 table entries, with, xor, to and let are reserved too.
bool reserved(const std::u16string& key)
{
    return std::find(kReserved.begin(), kReserved.end(), key) != kReserved.end() || key == u"with" || key == u"xor" ||
        key == u"to" || key == u"let";
}

// Counts of enclosing Do and For loops, used only to accept or reject Exit Do and Exit For.
struct Loops {
    int doDepth = 0, forDepth = 0;
};

// Single-use parser: each instance owns its tokens and builds one Program or one expression, then
// is discarded.
class Parser {
public:
    // `budget` feeds the StackGuard that recursive descent checks. When `dynamic` is set, every
    // name node is marked for frame lookup instead of waiting for a slot.
    Parser(std::vector<Token> tokens, size_t budget, bool dynamic)
        : toks_(std::move(tokens)), guard_(budget), dynamic_(dynamic)
    {
    }

    // Entry point for a whole script. Option Explicit is accepted only here, before any other
    // statement; anywhere else statement() rejects it as MustBeFirstStatement.
    std::unique_ptr<Program> program()
    {
        program_ = std::make_unique<Program>();
        skipEnds();
        if (isKey(u"option")) {
            next();
            expectKey(u"explicit", err::Syntax);
            program_->optionExplicit = true;
            endStatement();
            skipEnds();
        }
        while (peek().kind != Tok::EndOfInput) {
            // A top-level Sub, Function or Public/Private [Default] Sub/Function starts a
            // procedure, and Class or Public/Private Class starts a class. Anything else is a
            // statement of the main body.
            if (isKey(u"sub") || isKey(u"function") || procedureAhead()) {
                program_->procedures.push_back(procedure());
            } else if (isKey(u"class") || (isModifier() && peekAt(1).key == u"class")) {
                program_->classes.push_back(classDef());
            } else {
                statement(program_->body);
                endStatement();
            }
            skipEnds();
        }
        // Runs after the whole script is read, so Consts from anywhere in the main body, including
        // inside If or loops, end up at the front of the body.
        hoistConstants(program_->body);
        return std::move(program_);
    }

    // Parses source that must hold exactly one expression. Any tokens left after it, other than
    // statement ends, raise ExpectedEndOfStatement.
    ExprPtr lone()
    {
        skipEnds();
        ExprPtr e = expression();
        skipEnds();
        if (peek().kind != Tok::EndOfInput)
            error(err::ExpectedEndOfStatement);
        return e;
    }

private:
    // --- tokens -------------------------------------------------------------------------------
    const Token& peek() const { return toks_[pos_]; }
    // Clamps to the last token, so look-ahead past the end keeps returning that final token
    // instead of reading out of range.
    const Token& peekAt(size_t n) const { return toks_[std::min(pos_ + n, toks_.size() - 1)]; }
    // Never moves past the last token, so calling it at the end of input returns that token again.
    // Both helpers assume the list holds at least one token.
    const Token& next() { return toks_[pos_ < toks_.size() - 1 ? pos_++ : pos_]; }
    bool isKey(std::u16string_view key) const { return peek().kind == Tok::Name && peek().key == key; }
    bool isOp(std::u16string_view op) const { return peek().kind == Tok::Operator && peek().text == op; }
    // Besides a line or input end, an Else ends a statement inside a one-line If, and "End Sub"
    // style words end one on a procedure's own line.
    bool atEnd() const
    {
        return peek().kind == Tok::EndOfStatement || peek().kind == Tok::EndOfInput ||
            (singleLine_ > 0 && isKey(u"else")) || procedureEndsHere();
    }

    [[noreturn]] void error(int number) const { errorAt(number, peek()); }
    // Static so callers can report at a token other than the current one, as setDepth does with
    // the last token consumed.
    [[noreturn]] static void errorAt(int number, const Token& t)
    {
        ScriptException e(number, errorText(number), kCompileSource);
        e.error.line = t.line;
        e.error.column = t.column;
        e.positioned = true;
        throw e;
    }

    void expectKey(std::u16string_view key, int number)
    {
        if (!isKey(key))
            error(number);
        next();
    }
    void expectOp(std::u16string_view op, int number)
    {
        if (!isOp(op))
            error(number);
        next();
    }
    void skipEnds()
    {
        while (peek().kind == Tok::EndOfStatement)
            next();
    }
    // End of input counts as a valid statement end and is left unconsumed, so the caller's loops
    // can see it.
    void endStatement()
    {
        if (peek().kind == Tok::EndOfInput)
            return;
        if (peek().kind != Tok::EndOfStatement)
            error(err::ExpectedEndOfStatement);
        next();
    }
    // Called at the start of each recursive step (unary, block, statement), so deep nesting of any
    // kind fails with OutOfStack before the native stack runs out.
    void guardStack() const
    {
        if (guard_.exhausted())
            error(err::OutOfStack);
    }

    template <typename T>
    std::unique_ptr<T> node(const Token& at)
    {
        auto n = std::make_unique<T>();
        n->line = at.line;
        n->column = at.column;
        return n;
    }

    // Returns the name as written but hands back the key through `key`. Reserved words are
    // rejected here, so they cannot be used as variables, parameters, procedures or classes.
    std::u16string identifier(std::u16string* key = nullptr)
    {
        if (peek().kind != Tok::Name || reserved(peek().key))
            error(err::ExpectedIdentifier);
        if (key)
            *key = peek().key;
        return next().text;
    }

    // Every name node is recorded in names_, so bindLocals can later give it a frame slot if it
    // belongs to the procedure being parsed.
    std::unique_ptr<NameExpr> nameNode()
    {
        const Token& at = peek();
        auto n = node<NameExpr>(at);
        n->name = identifier(&n->key);
        if (dynamic_)
            n->local = NameExpr::kFrameLookup;
        names_.push_back(n.get());
        return n;
    }

    // --- expressions --------------------------------------------------------------------------
    static int precedence(const Token& t, Op& op)
    {
        // Higher numbers bind tighter, from Imp (1) up to ^ (14). Comparisons and Is share level
        // 7. A result of -1 means the token is not a binary operator and ends the expression.
        if (t.kind == Tok::Operator) {
            static const std::array<std::pair<std::u16string_view, std::pair<Op, int>>, 14> ops = {{
                {u"=", {Op::Eq, 7}},
                {u"<>", {Op::Ne, 7}},
                {u"<", {Op::Lt, 7}},
                {u">", {Op::Gt, 7}},
                {u"<=", {Op::Le, 7}},
                {u">=", {Op::Ge, 7}},
                {u"&", {Op::Concat, 8}},
                {u"+", {Op::Add, 9}},
                {u"-", {Op::Sub, 9}},
                {u"\\", {Op::IntDiv, 11}},
                {u"*", {Op::Mul, 12}},
                {u"/", {Op::Div, 12}},
                {u"^", {Op::Pow, 14}},
                {u"", {Op::Add, 0}},
            }};
            for (const auto& [text, info] : ops) {
                if (!text.empty() && t.text == text) {
                    op = info.first;
                    return info.second;
                }
            }
            return -1;
        }
        if (t.kind != Tok::Name)
            return -1;
        static const std::array<std::pair<std::u16string_view, std::pair<Op, int>>, 7> words = {{
            {u"imp", {Op::Imp, 1}},
            {u"eqv", {Op::Eqv, 2}},
            {u"xor", {Op::Xor, 3}},
            {u"or", {Op::Or, 4}},
            {u"and", {Op::And, 5}},
            {u"is", {Op::Is, 7}},
            {u"mod", {Op::Mod, 10}},
        }};
        for (const auto& [text, info] : words) {
            if (t.key == text) {
                op = info.first;
                return info.second;
            }
        }
        return -1;
    }

    // A node's depth is one more than its deepest child. Going past kMaxExpressionDepth is
    // reported at the last token consumed, since the current one may already lie past the
    // expression.
    void setDepth(Expr& e, int depth) const
    {
        e.depth = depth;
        if (depth > kMaxExpressionDepth)
            errorAt(err::OutOfStack, toks_[pos_ > 0 ? pos_ - 1 : 0]);
    }

    ExprPtr expression() { return binary(0); }

    ExprPtr binary(int minPrec) { return binaryFrom(unary(), minPrec); }

    // Precedence climbing, left-associative. For "a - b - c", the right side of the first "-" is
    // parsed by binary(10) and stops at the second "-" (9 < 10), which gives (a - b) - c. For "a +
    // b * c", binary(10) accepts "*" (12) and gives a + (b * c).
    ExprPtr binaryFrom(ExprPtr left, int minPrec)
    {
        for (;;) {
            Op op;
            const int prec = precedence(peek(), op);
            if (prec < 0 || prec < minPrec || atEnd())
                return left;
            const Token& at = next();
            // Using prec + 1 stops the right operand at any operator of the same level, and that
            // is what makes chains group to the left.
            ExprPtr right = binary(prec + 1);
            auto b = node<BinaryExpr>(at);
            b->op = op;
            // Only a direct literal operand counts. In "x = (1)" the right side is a Paren node,
            // so literalSide stays false.
            b->literalSide = left->kind == ExprKind::Literal || right->kind == ExprKind::Literal;
            setDepth(*b, std::max(left->depth, right->depth) + 1);
            b->left = std::move(left);
            b->right = std::move(right);
            left = std::move(b);
        }
    }

    // A leading "+" is dropped. The operand of "-" is one unary term with its postfix, so "-a ^ b"
    // groups as (-a) ^ b.
    ExprPtr unary()
    {
        guardStack();
        const Token& at = peek();
        if (isKey(u"not")) {
            next();
            // Not takes an operand parsed at level 7. "Not a = b" becomes Not (a = b), while "Not
            // a And b" stops at And (5) and becomes (Not a) And b.
            return makeUnary(at, Op::Not, binary(7));
        }
        if (isOp(u"-")) {
            next();
            return makeUnary(at, Op::Neg, unary());
        }
        if (isOp(u"+")) {
            next();
            return unary();
        }
        return postfix(primary());
    }

    ExprPtr makeUnary(const Token& at, Op op, ExprPtr operand)
    {
        auto u = node<UnaryExpr>(at);
        u->op = op;
        setDepth(*u, operand->depth + 1);
        u->operand = std::move(operand);
        return u;
    }

    // Parses one operand without member or call suffixes; postfix adds those.
    ExprPtr primary()
    {
        const Token& t = peek();
        switch (t.kind) {
        case Tok::Integer:
        case Tok::Double:
        case Tok::Date: {
            auto l = node<LiteralExpr>(t);
            // An Integer token flagged wide becomes a 32-bit Long, and any other Integer token
            // holds a 64-bit integral value.
            if (t.kind == Tok::Date)
                l->value = Value::date(t.number);
            else if (t.kind == Tok::Double)
                l->value = Value::dbl(t.number);
            else if (t.wide)
                l->value = Value::longValue(static_cast<int32_t>(t.number));
            else
                l->value = Value::integral(static_cast<int64_t>(t.number));
            next();
            return l;
        }
        case Tok::String: {
            auto l = node<LiteralExpr>(t);
            l->value = Value::string(t.text);
            next();
            return l;
        }
        case Tok::Operator:
            if (t.text == u"(") {
                next();
                auto p = node<ParenExpr>(t);
                p->inner = expression();
                setDepth(*p, p->inner->depth + 1);
                expectOp(u")", err::ExpectedRParen);
                return p;
            }
            // A leading "." is a member access with no object expression. It is allowed only
            // inside a With block.
            if (t.text == u"." && withDepth_ > 0) {
                next();
                auto m = node<MemberExpr>(t);
                m->name = memberName();
                return m;
            }
            error(err::ExpectedExpression);
        case Tok::Name:
            return namePrimary();
        default:
            error(err::ExpectedExpression);
        }
    }

    // The keywords True, False, Empty, Null and Nothing become literal nodes here, Me becomes a Me
    // node and New reads the class name after it. Any other word is a variable or procedure name.
    ExprPtr namePrimary()
    {
        const Token& t = peek();
        auto literal = [&](Value v) {
            auto l = node<LiteralExpr>(t);
            l->value = std::move(v);
            next();
            return l;
        };
        if (t.key == u"true")
            return literal(Value::boolean(true));
        if (t.key == u"false")
            return literal(Value::boolean(false));
        if (t.key == u"empty")
            return literal(Value());
        if (t.key == u"null")
            return literal(Value::null());
        if (t.key == u"nothing")
            return literal(Value::object(nullptr));
        if (t.key == u"me") {
            next();
            return node(t, ExprKind::Me);
        }
        if (t.key == u"new") {
            next();
            auto n = node<NewExpr>(t);
            n->name = identifier(&n->key);
            return n;
        }
        return nameNode();
    }

    std::unique_ptr<Expr> node(const Token& at, ExprKind kind)
    {
        auto e = std::make_unique<Expr>(kind);
        e->line = at.line;
        e->column = at.column;
        return e;
    }

    std::u16string memberName()
    {
        if (peek().kind != Tok::Name)
            error(err::ExpectedIdentifier);
        return next().text;
    }

    // `callee`: the target of a statement call, where "(x).y" or "(x)(i)" after a blank opens the
    // first argument.
    ExprPtr postfix(ExprPtr e, bool callee = false)
    {
        for (;;) {
            const Token& t = peek();
            if (t.kind != Tok::Operator)
                return e;
            // A "." preceded by a blank does not continue the chain, so "x .y" ends the expression
            // at x.
            if (t.text == u"." && !t.afterBlank) {
                next();
                auto m = node<MemberExpr>(t);
                m->name = memberName();
                setDepth(*m, e->depth + 1);
                m->object = std::move(e);
                e = std::move(m);
            } else if (t.text == u"(") {
                // As a statement target, "foo (a).b" stops at foo, so callOrAssign can treat
                // "(a).b" as the first argument.
                if (callee && parenthesisedArgument())
                    return e;
                next();
                // Redundant parentheses around a callable target are removed, so "(f)(1)" applies
                // f directly, and "((f))(1)" does too.
                while (e->kind == ExprKind::Paren && isCallable(*static_cast<ParenExpr&>(*e).inner))
                    e = std::move(static_cast<ParenExpr&>(*e).inner);
                auto a = node<ApplyExpr>(t);
                a->args = argumentsUntil(u")");
                expectOp(u")", err::ExpectedRParen);
                // An empty argument place is null and counts as depth 0.
                int depth = e->depth;
                for (const ExprPtr& arg : a->args)
                    depth = std::max(depth, arg ? arg->depth : 0);
                setDepth(*a, depth + 1);
                a->target = std::move(e);
                e = std::move(a);
            } else {
                return e;
            }
        }
    }

    // At "(" after a blank: whether its parenthesised part goes on with ".member" or "(index)".
    bool parenthesisedArgument() const
    {
        // Only a "(" written after a blank can open an argument. "foo(a).b" is a call followed by
        // a member access.
        if (!peek().afterBlank)
            return false;
        // Counting starts at the "(" under the cursor, so depth is 1 after the first step. The
        // scan gives up at the statement's end if the parentheses never balance.
        size_t depth = 0;
        for (size_t n = 0;; ++n) {
            const Token& t = peekAt(n);
            if (t.kind == Tok::EndOfStatement || t.kind == Tok::EndOfInput)
                return false;
            if (t.kind != Tok::Operator)
                continue;
            if (t.text == u"(") {
                ++depth;
            } else if (t.text == u")" && --depth == 0) {
                const Token& after = peekAt(n + 1);
                return after.kind == Tok::Operator && (after.text == u"(" || (after.text == u"." && !after.afterBlank));
            }
        }
    }

    // These targets may lose their surrounding parentheses in postfix; literals and other
    // expressions keep them.
    static bool isCallable(const Expr& e)
    {
        return e.kind == ExprKind::Name || e.kind == ExprKind::Member || e.kind == ExprKind::Paren;
    }

    // Arguments up to `close` (not consumed) or the statement's end; empty places are null.
    std::vector<ExprPtr> argumentsUntil(std::u16string_view close)
    {
        // "()" gives an empty list. For "f(1,,3)" the list is [1, null, 3], and for "f(1,)" it is
        // [1, null].
        std::vector<ExprPtr> args;
        if (isOp(close))
            return args;
        for (;;) {
            if (isOp(u","))
                args.push_back(nullptr);
            else
                args.push_back(expression());
            if (!isOp(u","))
                return args;
            next();
            // A trailing comma before the close or the statement's end stands for one more empty
            // argument.
            if (isOp(close) || atEnd())
                args.push_back(nullptr);
            if (isOp(close) || atEnd())
                return args;
        }
    }

    // --- statements ---------------------------------------------------------------------------
    bool isModifier() const { return isKey(u"public") || isKey(u"private"); }

    // Looks past Public/Private and an optional Default without consuming anything.
    bool procedureAhead() const
    {
        if (!isModifier())
            return false;
        size_t n = 1;
        if (peekAt(n).key == u"default")
            ++n;
        const std::u16string& k = peekAt(n).key;
        return k == u"sub" || k == u"function";
    }

    // Stops at any block-closing word without checking which construct it closes. The caller
    // checks that with expectKey or expectEnd.
    bool blockEnds() const
    {
        if (peek().kind == Tok::EndOfInput)
            return true;
        if (peek().kind != Tok::Name)
            return false;
        const std::u16string& k = peek().key;
        return k == u"end" || k == u"else" || k == u"elseif" || k == u"next" || k == u"loop" || k == u"wend" ||
            k == u"case";
    }

    // Parses statements until a closing word, skipping blank lines and colons between them.
    Block block()
    {
        guardStack();
        Block b;
        skipEnds();
        while (!blockEnds()) {
            // Only outside procedures and classes. A Sub or Function found, for example, inside a
            // top-level If becomes a program procedure, not a statement of that block.
            if (!proc_ && !inClass_ && (isKey(u"sub") || isKey(u"function") || procedureAhead())) {
                // Procedures are defined wherever they stand, also inside an If.
                program_->procedures.push_back(procedure());
                skipEnds();
                continue;
            }
            // Inside a procedure or class, a nested Sub, Function or Class is reported as a
            // missing End.
            if (isKey(u"sub") || isKey(u"function") || isKey(u"class"))
                error(err::ExpectedEnd);
            statement(b);
            // On "Sub T() x = 1 End Sub" the End follows the statement with no separator, so no
            // statement end is required there.
            if (!procedureEndsHere())
                endStatement();
            skipEnds();
        }
        return b;
    }

    // Sub T() x = 1 End Sub: the procedure's End may follow a statement on its line.
    bool procedureEndsHere() const { return proc_ && isKey(u"end") && peekAt(1).key == procEnd_; }
    // Public x End Class, ... End Function End Class: so may the class's End.
    bool classEndsHere() const { return inClass_ && isKey(u"end") && peekAt(1).key == u"class"; }

    void expectEnd(std::u16string_view what, int number)
    {
        expectKey(u"end", err::ExpectedEnd);
        expectKey(what, number);
    }

    // Chooses a statement form from its first token. A leading "." inside With is a member call or
    // assignment, and any unreserved name falls through to callOrAssign.
    void statement(Block& out)
    {
        guardStack();
        const Token& t = peek();
        if (t.kind == Tok::Operator && t.text == u"." && withDepth_ > 0) {
            out.push_back(callOrAssign(false));
            return;
        }
        if (t.kind != Tok::Name)
            error(err::ExpectedStatement);
        const std::u16string& k = t.key;
        // Public Const and Private Const are checked first, so they are not taken as
        // Public/Private variable declarations. Const adds nothing to `out`, because constants()
        // keeps the statements aside for hoisting.
        if ((k == u"public" || k == u"private") && peekAt(1).key == u"const") {
            next();
            next();
            constants(t);
        } else if (k == u"dim" || k == u"public" || k == u"private") {
            next();
            out.push_back(dim(t));
        } else if (k == u"const") {
            next();
            constants(t);
        } else if (k == u"redim") {
            next();
            out.push_back(redim(t));
        } else if (k == u"if") {
            out.push_back(ifStatement());
        } else if (k == u"for") {
            out.push_back(forStatement());
        } else if (k == u"do") {
            out.push_back(doStatement());
        } else if (k == u"while") {
            out.push_back(whileStatement());
        } else if (k == u"select") {
            out.push_back(selectStatement());
        } else if (k == u"exit") {
            out.push_back(exitStatement());
        } else if (k == u"on") {
            out.push_back(onError());
        } else if (k == u"with") {
            out.push_back(withStatement());
        } else if (k == u"set") {
            next();
            out.push_back(callOrAssign(true, &t));
        } else if (k == u"let") {
            next();
            out.push_back(callOrAssign(false, &t));
        } else if (k == u"call") {
            next();
            auto c = node<CallStmt>(t);
            c->call = postfix(isOp(u"(") ? primary() : callTargetPrimary());
            out.push_back(std::move(c));
        } else if (k == u"erase") {
            next();
            auto e = node<EraseStmt>(t);
            e->target = nameNode();
            out.push_back(std::move(e));
        } else if (k == u"execute" || k == u"executeglobal") {
            next();
            auto e = node<ExecuteStmt>(t);
            e->global = k == u"executeglobal";
            e->code = expression();
            out.push_back(std::move(e));
        } else if (k == u"stop") {
            // Stop is consumed and produces no statement.
            next();
        } else if (k == u"option") {
            // Option is valid only as the script's first statement, which program() handles.
            error(err::MustBeFirstStatement);
        } else if (k == u"me") {
            out.push_back(callOrAssign(false));
        } else if (reserved(k)) {
            error(err::ExpectedStatement);
        } else {
            out.push_back(callOrAssign(false));
        }
    }

    // Target of a call or assignment: a With-relative ".name", Me, or a plain name. Literals and
    // other keywords are rejected here.
    ExprPtr callTargetPrimary()
    {
        if (isOp(u".") && withDepth_ > 0)
            return primary();
        if (isKey(u"me"))
            return namePrimary();
        return nameNode();
    }

    // Parses a target, then decides between assignment, a parenthesised call and a call whose
    // arguments follow without parentheses. Set requires the "=" form.
    StmtPtr callOrAssign(bool isSet, const Token* statementStart = nullptr)
    {
        const Token& start = statementStart ? *statementStart : peek();
        // With callee set, postfix leaves "(x).y" or "(x)(i)" after a blank unconsumed, so they
        // can become the first argument further down.
        ExprPtr target = postfix(callTargetPrimary(), true);
        if (isOp(u"=")) {
            next();
            auto a = node<AssignStmt>(start);
            a->isSet = isSet;
            a->value = expression();
            a->target = std::move(target);
            findAppend(*a);
            return a;
        }
        if (isSet)
            error(err::ExpectedEquals);
        auto c = node<CallStmt>(start);
        // Statement with nothing after its target: either a bare call "f" or a call with
        // parentheses such as "f(x)".
        if (atEnd()) {
            if (target->kind == ExprKind::Apply) {
                auto& apply = static_cast<ApplyExpr&>(*target);
                // As a statement with no Call, "f(a, b)" is rejected as ParenthesesOnSub. Only a
                // single parenthesised argument is allowed.
                if (apply.args.size() > 1)
                    errorAt(err::ParenthesesOnSub, start);
                // In "f(x)" the parentheses belong to the argument, so it is stored wrapped in a
                // Paren node.
                if (apply.args.size() == 1 && apply.args[0])
                    apply.args[0] = wrapParen(std::move(apply.args[0]));
            }
            c->call = std::move(target);
            return c;
        }
        // Name (x) + 1, y: the parenthesised part opens the first argument.
        auto call = node<ApplyExpr>(start);
        // "f (x) + 1, y": the parser has read f(x) as an application. Its single argument is
        // rewrapped in parentheses, and parsing continues through postfix and binaryFrom to give
        // (x) + 1 as the first argument, followed by y.
        if (target->kind == ExprKind::Apply) {
            auto& apply = static_cast<ApplyExpr&>(*target);
            if (apply.args.size() != 1 || !apply.args[0])
                errorAt(err::ParenthesesOnSub, start);
            // binaryFrom with level 0 accepts every operator, so the whole rest of the expression
            // joins the first argument.
            ExprPtr first = binaryFrom(postfix(wrapParen(std::move(apply.args[0]))), 0);
            call->target = std::move(apply.target);
            call->args.push_back(std::move(first));
            if (isOp(u",")) {
                next();
                if (atEnd())
                    call->args.push_back(nullptr);
                else
                    for (ExprPtr& a : argumentsUntil(u"\n"))
                        call->args.push_back(std::move(a));
            }
        } else {
            call->target = std::move(target);
            call->args = argumentsUntil(u"\n");
        }
        if (!atEnd())
            error(err::ExpectedEndOfStatement);
        c->call = std::move(call);
        return c;
    }

    // Leaves a node that is already parenthesised as it is, so arguments never get double-wrapped.
    ExprPtr wrapParen(ExprPtr inner)
    {
        if (inner->kind == ExprKind::Paren)
            return inner;
        auto p = std::make_unique<ParenExpr>();
        p->line = inner->line;
        p->column = inner->column;
        setDepth(*p, inner->depth + 1);
        p->inner = std::move(inner);
        return p;
    }

    // x = x & a & b: the pieces a, b may be appended to x's own string.
    static void findAppend(AssignStmt& a)
    {
        // Only Let-style assignments to a plain name qualify. Set and assignments to members or
        // indexes are skipped.
        if (a.isSet || a.target->kind != ExprKind::Name)
            return;
        const auto& target = static_cast<const NameExpr&>(*a.target);
        std::vector<const Expr*> pieces;
        const Expr* e = a.value.get();
        // Concatenation groups to the left, so "s = s & a & b" is ((s & a) & b). The walk collects
        // b, then a, and ends at s.
        while (e->kind == ExprKind::Binary && static_cast<const BinaryExpr*>(e)->op == Op::Concat) {
            const auto* b = static_cast<const BinaryExpr*>(e);
            pieces.push_back(b->right.get());
            e = b->left.get();
        }
        // The leftmost operand must be the target itself. "s = a & s" ends at a and is left alone.
        if (pieces.empty() || e->kind != ExprKind::Name || static_cast<const NameExpr*>(e)->key != target.key)
            return;
        // The pieces are restored to source order [a, b]. They point into a.value, which owns the
        // nodes.
        std::reverse(pieces.begin(), pieces.end());
        a.appendPieces = std::move(pieces);
    }

    // Dim bounds must begin with an integer literal token, while ReDim bounds may be any
    // expression. "x()" gives an array with no bounds.
    DimItem dimItem(bool redim)
    {
        DimItem item;
        item.name = nameNode();
        if (isOp(u"(")) {
            next();
            item.isArray = true;
            if (!isOp(u")")) {
                for (;;) {
                    if (!redim && peek().kind != Tok::Integer)
                        error(err::ExpectedInteger);
                    item.bounds.push_back(expression());
                    if (!isOp(u","))
                        break;
                    next();
                }
            }
            expectOp(u")", err::ExpectedRParen);
        }
        return item;
    }

    // Handles Dim, Public and Private lists. A Public or Private followed by Sub, Function or
    // Default that reaches here, as inside a procedure, is rejected.
    StmtPtr dim(const Token& at)
    {
        if (at.key != u"dim" && (isKey(u"sub") || isKey(u"function") || isKey(u"default")))
            error(err::ExpectedStatement);
        auto d = node<DimStmt>(at);
        for (;;) {
            d->items.push_back(dimItem(false));
            declare(d->items.back().name->key);
            if (!isOp(u","))
                return d;
            next();
        }
    }

    // Inside a procedure a repeated local name raises NameRedefined. Program-level names are
    // appended without a duplicate check. Class fields are not recorded here.
    void declare(const std::u16string& key)
    {
        if (proc_) {
            if (std::find(proc_->localKeys.begin(), proc_->localKeys.end(), key) != proc_->localKeys.end())
                error(err::NameRedefined);
            proc_->localKeys.push_back(key);
        } else if (!inClass_) {
            program_->globalKeys.push_back(key);
        }
    }

    // Each name in "Const a = 1, b = 2" becomes its own DimStmt carrying constValue. The
    // statements wait in constants_ until the enclosing program or procedure is done.
    void constants(const Token& at)
    {
        for (;;) {
            auto d = node<DimStmt>(at);
            DimItem item;
            item.name = nameNode();
            declare(item.name->key);
            expectOp(u"=", err::ExpectedEquals);
            d->constValue = expression();
            d->items.push_back(std::move(item));
            constants_.push_back(std::move(d));
            if (!isOp(u","))
                return;
            next();
        }
    }

    // Constants take their values before any statement of their program or procedure runs.
    void hoistConstants(Block& body)
    {
        // Moves the pending Consts in front of the body in their source order and leaves
        // constants_ empty for the next scope.
        body.insert(body.begin(), std::make_move_iterator(constants_.begin()),
                    std::make_move_iterator(constants_.end()));
        constants_.clear();
    }

    // Preserve is optional. Every item must give at least one bound, so "ReDim a()" is rejected.
    StmtPtr redim(const Token& at)
    {
        auto r = node<ReDimStmt>(at);
        if (isKey(u"preserve")) {
            next();
            r->preserve = true;
        }
        for (;;) {
            r->items.push_back(dimItem(true));
            if (r->items.back().bounds.empty())
                error(err::ExpectedExpression);
            if (!isOp(u","))
                return r;
            next();
        }
    }

    // Chooses between the block form and the one-line form.
    StmtPtr ifStatement()
    {
        auto s = node<IfStmt>(next());
        s->conditions.push_back(expression());
        expectKey(u"then", err::ExpectedThen);
        // A Then followed by a real line break starts the block form. A colon after Then keeps the
        // one-line form, as in "If c Then : x".
        if (peek().kind == Tok::EndOfStatement && !peek().colon) {
            s->blocks.push_back(block());
            for (;;) {
                if (isKey(u"elseif")) {
                    next();
                    s->conditions.push_back(expression());
                    expectKey(u"then", err::ExpectedThen);
                    s->blocks.push_back(block());
                } else if (isKey(u"else")) {
                    next();
                    s->blocks.push_back(block());
                    expectEnd(u"if", err::ExpectedIf);
                    return s;
                } else {
                    expectEnd(u"if", err::ExpectedIf);
                    return s;
                }
            }
        }
        // One line: If c Then a : b Else c : d
        ++singleLine_;
        // singleLine_ makes atEnd stop at Else. In "If a Then If b Then x Else y" the inner If
        // stops at Else and takes it, so Else binds to the innermost If.
        s->blocks.push_back(lineStatements());
        if (isKey(u"else")) {
            next();
            s->blocks.push_back(lineStatements());
        }
        --singleLine_;
        if (isKey(u"end") && peekAt(1).key == u"if") {  // an End If closing a one-line If is allowed
            next();
            next();
        }
        return s;
    }

    // Statements of one line, separated by colons. The list ends at the line's end, at an Else or
    // at an End If.
    Block lineStatements()
    {
        Block b;
        for (;;) {
            // Colons that separate statements, including leading or doubled ones, are skipped.
            if (peek().kind == Tok::EndOfStatement && peek().colon) {
                next();
                continue;
            }
            if (atEnd() || (isKey(u"end") && peekAt(1).key == u"if"))
                return b;
            statement(b);
            if (peek().kind == Tok::EndOfStatement && peek().colon)
                continue;
            if (!atEnd() && !(isKey(u"end") && peekAt(1).key == u"if"))
                error(err::ExpectedEndOfStatement);
        }
    }

    // Handles both For Each and counted For. The loop counter is raised only around the body, so
    // Exit For is valid only inside it.
    StmtPtr forStatement()
    {
        const Token& at = next();
        if (isKey(u"each")) {
            next();
            auto s = node<ForEachStmt>(at);
            s->var = nameNode();
            expectKey(u"in", err::ExpectedIn);
            s->collection = expression();
            ++loops_.forDepth;
            s->body = block();
            --loops_.forDepth;
            endNext();
            return s;
        }
        auto s = node<ForStmt>(at);
        if (peek().kind != Tok::Name)
            error(1040);
        s->var = nameNode();
        expectOp(u"=", err::ExpectedEquals);
        s->from = expression();
        expectKey(u"to", err::ExpectedTo);
        s->to = expression();
        if (isKey(u"step")) {
            next();
            s->step = expression();
        }
        ++loops_.forDepth;
        s->body = block();
        --loops_.forDepth;
        endNext();
        return s;
    }

    // A counter name after Next is checked with identifier(), so a reserved word there is an
    // error.
    void endNext()
    {
        expectKey(u"next", err::ExpectedNext);
        if (peek().kind == Tok::Name && !atEnd())
            identifier();  // the counter's name after Next is checked only, never bound
    }

    // The condition can come after Do or after Loop but not both; a second condition raises
    // ExpectedEndOfStatement. When it comes after Loop, testFirst is cleared so the body runs
    // before the test.
    StmtPtr doStatement()
    {
        auto s = node<DoStmt>(next());
        if (isKey(u"while") || isKey(u"until")) {
            s->until = next().key == u"until";
            s->condition = expression();
        } else if (!atEnd()) {
            error(err::ExpectedWhileUntil);
        }
        ++loops_.doDepth;
        s->body = block();
        --loops_.doDepth;
        expectKey(u"loop", err::ExpectedLoop);
        if (isKey(u"while") || isKey(u"until")) {
            if (s->condition)
                error(err::ExpectedEndOfStatement);
            s->until = next().key == u"until";
            s->testFirst = false;
            s->condition = expression();
        }
        return s;
    }

    // While ... Wend builds the same DoStmt with a leading While condition. It does not raise
    // loops_.doDepth, so Exit Do is accepted only within an enclosing Do.
    StmtPtr whileStatement()
    {
        auto s = node<DoStmt>(next());
        s->condition = expression();
        s->body = block();
        expectKey(u"wend", err::ExpectedWend);
        return s;
    }

    // Case clauses are read until one that is not a Case. A Case Else clause has no values and
    // must be the last one before End Select.
    StmtPtr selectStatement()
    {
        auto s = node<SelectStmt>(next());
        expectKey(u"case", err::ExpectedCase);
        s->subject = expression();
        endStatement();
        skipEnds();
        while (isKey(u"case")) {
            next();
            CaseClause clause;
            if (isKey(u"else")) {
                next();
            } else {
                for (;;) {
                    clause.values.push_back(expression());
                    if (!isOp(u","))
                        break;
                    next();
                }
            }
            // An empty value list marks Case Else, which ends the clause list.
            const bool last = clause.values.empty();
            clause.body = block();
            s->cases.push_back(std::move(clause));
            if (last)
                break;
        }
        expectEnd(u"select", err::ExpectedSelect);
        return s;
    }

    // Each Exit kind must match its context: Do or For needs an enclosing loop of that kind in the
    // current procedure, Sub and Function must match the procedure's kind, and Property is valid
    // in any Property Get, Let or Set.
    StmtPtr exitStatement()
    {
        const Token& at = next();
        auto s = node<ExitStmt>(at);
        const std::u16string k = peek().key;
        bool valid = false;
        if (k == u"do") {
            s->what = ExitKind::Do;
            valid = loops_.doDepth > 0;
        } else if (k == u"for") {
            s->what = ExitKind::For;
            valid = loops_.forDepth > 0;
        } else if (k == u"sub") {
            s->what = ExitKind::Sub;
            valid = proc_ && proc_->kind == ProcKind::Sub;
        } else if (k == u"function") {
            s->what = ExitKind::Function;
            valid = proc_ && proc_->kind == ProcKind::Function;
        } else if (k == u"property") {
            s->what = ExitKind::Property;
            valid = proc_ && proc_->kind != ProcKind::Sub && proc_->kind != ProcKind::Function;
        }
        if (!valid)
            errorAt(err::InvalidExit, at);
        next();
        return s;
    }

    // Only "On Error Resume Next" and "On Error GoTo 0" are accepted. resumeNext is false for the
    // GoTo 0 form.
    StmtPtr onError()
    {
        auto s = node<OnErrorStmt>(next());
        expectKey(u"error", err::Syntax);
        if (isKey(u"resume")) {
            next();
            expectKey(u"next", err::Syntax);
            s->resumeNext = true;
        } else {
            expectKey(u"goto", err::Syntax);
            if (peek().kind != Tok::Integer || peek().number != 0)
                error(err::Syntax);
            next();
        }
        return s;
    }

    // withDepth_ is raised only for the body, which is what allows leading "." expressions inside
    // it.
    StmtPtr withStatement()
    {
        auto s = node<WithStmt>(next());
        s->object = expression();
        ++withDepth_;
        s->body = block();
        --withDepth_;
        expectEnd(u"with", err::ExpectedWith);
        return s;
    }

    // --- procedures and classes ---------------------------------------------------------------
    std::unique_ptr<Procedure> procedure(bool inClass = false)
    {
        // With inClass set, the procedure is a class member. Default is allowed only on a Public
        // class member.
        auto p = std::make_unique<Procedure>();
        p->line = peek().line;
        if (isModifier())
            p->isPublic = next().key == u"public";
        if (isKey(u"default")) {
            if (!p->isPublic || !inClass)
                error(1057);
            next();
            p->isDefault = true;
        }
        // The word that must follow End: sub, function or property.
        std::u16string endWord = peek().key;
        if (isKey(u"sub")) {
            p->kind = ProcKind::Sub;
        } else if (isKey(u"function")) {
            p->kind = ProcKind::Function;
        } else {
            expectKey(u"property", err::ExpectedProperty);
            const std::u16string k = peek().key;
            if (k == u"get")
                p->kind = ProcKind::PropertyGet;
            else if (k == u"let")
                p->kind = ProcKind::PropertyLet;
            else if (k == u"set")
                p->kind = ProcKind::PropertySet;
            else
                error(err::ExpectedLetSetGet);
        }
        next();
        p->name = identifier(&p->key);
        p->localKeys.push_back(p->key);  // slot 0: the result
        if (isOp(u"(")) {
            next();
            while (!isOp(u")")) {
                Param param;
                if (isKey(u"byval") || isKey(u"byref"))
                    param.byRef = next().key == u"byref";
                const Token& at = peek();
                param.name = identifier(&param.key);
                if (isOp(u"(")) {
                    next();
                    expectOp(u")", err::ExpectedRParen);
                }
                // The search skips slot 0, so only parameters repeated among themselves raise
                // NameRedefined.
                if (std::find(p->localKeys.begin() + 1, p->localKeys.end(), param.key) != p->localKeys.end())
                    errorAt(err::NameRedefined, at);
                p->localKeys.push_back(param.key);
                p->params.push_back(std::move(param));
                if (!isOp(u","))
                    break;
                next();
            }
            expectOp(u")", err::ExpectedRParen);
        }
        // A Property Let or Set without any parameter is rejected.
        if ((p->kind == ProcKind::PropertyLet || p->kind == ProcKind::PropertySet) && p->params.empty())
            error(1054);
        if (peek().kind == Tok::EndOfStatement)
            next();
        // Names parsed from here on belong to this procedure's body. Parameters are read with
        // identifier() and are not among them.
        const size_t firstName = names_.size();
        proc_ = p.get();
        // The outer procedure end word, pending Consts and loop counts are set aside, so the body
        // starts with no pending Consts and with both loop depths at zero.
        const std::u16string outerEnd = std::exchange(procEnd_, endWord);
        Block outerConstants = std::move(constants_);
        constants_.clear();
        const Loops outer = loops_;
        loops_ = {};
        p->body = block();
        hoistConstants(p->body);
        constants_ = std::move(outerConstants);
        loops_ = outer;
        // proc_ is reset to null, not restored. That works because nested procedures never get
        // this far: block() rejects them.
        proc_ = nullptr;
        procEnd_ = outerEnd;
        expectKey(u"end", err::ExpectedEnd);
        expectKey(endWord,
                  p->kind == ProcKind::Sub            ? err::ExpectedSub
                      : p->kind == ProcKind::Function ? err::ExpectedFunction
                                                      : err::ExpectedProperty);
        // "End Function End Class" may close both on one line, so no statement end is required
        // before the class's End.
        if (!classEndsHere())
            endStatement();
        // Binding happens after the whole body is read, so a name used before its Dim still gets
        // the slot.
        bindLocals(*p, firstName);
        return p;
    }

    // Names of the procedure that are its parameters, Dims or result get their frame slot.
    void bindLocals(Procedure& p, size_t firstName)
    {
        // For Function F(a) containing "Dim b", localKeys is [f, a, b]. A use of b gets slot 2,
        // and a use of F gets slot 0, the result.
        for (size_t i = firstName; i < names_.size(); ++i) {
            NameExpr* n = names_[i];
            auto it = std::find(p.localKeys.begin(), p.localKeys.end(), n->key);
            // In a Sub or Property Let/Set, a name matching slot 0 stays unbound, so it calls the
            // procedure instead of reading a result slot.
            if (it == p.localKeys.begin() &&
                (p.kind == ProcKind::Sub || p.kind == ProcKind::PropertyLet || p.kind == ProcKind::PropertySet))
                continue;  // a Sub's own name calls it
            if (it != p.localKeys.end())
                n->local = static_cast<int>(it - p.localKeys.begin());
        }
        // Names of this body are dropped from the list, so a later procedure never rebinds them.
        // Names that matched no key keep the mark set in nameNode.
        names_.resize(firstName);
    }

    // Parses members until End. Any leading Public/Private on the Class line itself is ignored.
    std::unique_ptr<ClassDef> classDef()
    {
        if (isModifier())
            next();
        expectKey(u"class", err::ExpectedClass);
        auto c = std::make_unique<ClassDef>();
        c->name = identifier(&c->key);
        endStatement();
        skipEnds();
        inClass_ = true;
        while (!isKey(u"end")) {
            if (peek().kind == Tok::EndOfInput)
                error(err::ExpectedEnd);
            // A field without Private, including one declared with Dim, is public.
            const bool isPublic = !isKey(u"private");
            // Public/Private followed by Sub, Function, Property or Default starts a member
            // procedure, and so does a bare Sub, Function or Property. Any other modifier or Dim
            // starts a field list.
            if ((isModifier() &&
                 (peekAt(1).key == u"sub" || peekAt(1).key == u"function" || peekAt(1).key == u"property" ||
                  peekAt(1).key == u"default")) ||
                isKey(u"sub") || isKey(u"function") || isKey(u"property")) {
                c->procedures.push_back(procedure(true));
            } else if (isModifier() || isKey(u"dim")) {
                next();
                for (;;) {
                    c->fields.push_back(dimItem(false));
                    c->publicFields.push_back(isPublic);
                    if (!isOp(u","))
                        break;
                    next();
                }
                if (!classEndsHere())
                    endStatement();
            } else {
                error(err::ExpectedStatement);
            }
            skipEnds();
        }
        inClass_ = false;
        // Consumes the End that stopped the member loop.
        next();
        expectKey(u"class", err::ExpectedClass);
        endStatement();
        return c;
    }

    // The full token list. It is assumed to end with an EndOfInput token, which peek, peekAt and
    // next clamp to.
    std::vector<Token> toks_;
    size_t pos_ = 0;
    StackGuard guard_;
    // The tree being built. block() also appends procedures found in nested top-level blocks to
    // it.
    std::unique_ptr<Program> program_;
    // Procedure whose body is being parsed, or null at top level or between class members.
    Procedure* proc_ = nullptr;
    // Name nodes not yet bound to a slot. The pointers are non-owning; the nodes are owned by the
    // tree.
    std::vector<NameExpr*> names_;
    Loops loops_;
    std::u16string procEnd_;  // "sub", "function" or "property" while in a procedure
    Block constants_;         // Consts of the program or procedure being parsed
    int withDepth_ = 0;
    // Nesting count of one-line Ifs being parsed. While it is non-zero, Else ends a statement.
    int singleLine_ = 0;
    bool inClass_ = false;
    bool dynamic_ = false;
};

}  // namespace

// Tokenizes `source` and parses it as a whole script.
std::unique_ptr<Program> parseProgram(std::u16string_view source, size_t stackBudget, bool dynamic)
{
    return Parser(tokenize(source), stackBudget, dynamic).program();
}

// Always parses in dynamic mode, so every name in the expression is looked up by frame rather than
// by slot.
ExprPtr parseExpression(std::u16string_view source, size_t stackBudget)
{
    return Parser(tokenize(source), stackBudget, true).lone();
}

}  // namespace vbs
