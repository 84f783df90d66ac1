#pragma once

#include "automation/vbscript/ast.h"
#include "automation/vbscript/value.h"

// VBScript's operators on Variants: the result subtypes, Null propagation and comparison rules.
namespace vbs {

// `literalSide`: one operand was written as a literal, so a number and a string compare as numbers
// when the string reads as one.
Value binaryOp(Op op, const Value& a, const Value& b, bool literalSide = false);
Value unaryOp(Op op, const Value& v);
// -1, 0, 1; Null when either side is Null (returned as 2).
int compare(const Value& a, const Value& b, bool literalSide, bool textCompare = false);
// Is: both sides must be objects.
bool sameObject(const Value& a, const Value& b);
// If, Do and Select tests: Null counts as False.
bool conditionTrue(const Value& v);

}  // namespace vbs
