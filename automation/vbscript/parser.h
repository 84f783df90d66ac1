#pragma once

#include "automation/vbscript/ast.h"

#include <memory>
#include <string_view>

namespace vbs {

// Parses a whole script. A fault throws ScriptException with the compile error's number, line and
// column (the caller adds the line's text). `stackBudget` bounds the bytes of stack it may use.
// `dynamic`: code for Execute, whose names are looked up in the running procedure's frame.
std::unique_ptr<Program> parseProgram(std::u16string_view source, size_t stackBudget, bool dynamic = false);

// Parses one expression (Eval); the names in it are resolved at run time.
ExprPtr parseExpression(std::u16string_view source, size_t stackBudget);

}  // namespace vbs
