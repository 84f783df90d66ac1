/*
 * Maps VBScript error numbers to their standard texts and builds the ScriptException that carries
 * an error through the interpreter. errorText holds the table. The two constructors fill the
 * exception's ScriptError, and when only a number is given the description comes from that table.
 * fail, failNamed and failFromHost are the throwing entry points the runtime calls. They differ
 * only in how the description and source are formed: the plain text, the text with a quoted name,
 * or text and source supplied by a host object.
 */
#include "automation/vbscript/errors.h"

#include <utility>

namespace vbs {

// Runtime errors (below 1000 and 32811) and compile errors (1001 and up) share one table. A number
// not listed, such as 99 or a number passed to Err.Raise, falls to the default text rather than
// failing.
std::u16string errorText(int number)
{
    switch (number) {
    case 5:
        return u"Invalid procedure call or argument";
    case 6:
        return u"Overflow";
    case 7:
        return u"Out of memory";
    case 9:
        return u"Subscript out of range";
    case 10:
        return u"This array is fixed or temporarily locked";
    case 11:
        return u"Division by zero";
    case 13:
        return u"Type mismatch";
    case 14:
        return u"Out of string space";
    case 28:
        return u"Out of stack space";
    case 35:
        return u"Sub or Function not defined";
    case 51:
        return u"Internal error";
    case 91:
        return u"Object variable not set";
    case 92:
        return u"For loop not initialized";
    case 94:
        return u"Invalid use of Null";
    case 424:
        return u"Object required";
    case 429:
        return u"ActiveX component can't create object";
    case 438:
        return u"Object doesn't support this property or method";
    case 445:
        return u"Object doesn't support this action";
    case 450:
        return u"Wrong number of arguments or invalid property assignment";
    case 451:
        return u"Object not a collection";
    case 457:
        return u"This key is already associated with an element of this collection";
    case 500:
        return u"Variable is undefined";
    case 501:
        return u"Illegal assignment";
    case 505:
        return u"Invalid or unqualified reference";
    case 506:
        return u"Class not defined";
    case 32811:
        return u"Element not found";
    case 1001:
        return u"Out of memory";
    case 1002:
        return u"Syntax error";
    case 1003:
        return u"Expected ':'";
    case 1005:
        return u"Expected '('";
    case 1006:
        return u"Expected ')'";
    case 1010:
        return u"Expected identifier";
    case 1011:
        return u"Expected '='";
    case 1012:
        return u"Expected 'If'";
    case 1013:
        return u"Expected 'To'";
    case 1014:
        return u"Expected 'End'";
    case 1015:
        return u"Expected 'Function'";
    case 1016:
        return u"Expected 'Sub'";
    case 1017:
        return u"Expected 'Then'";
    case 1018:
        return u"Expected 'Wend'";
    case 1019:
        return u"Expected 'Loop'";
    case 1020:
        return u"Expected 'Next'";
    case 1021:
        return u"Expected 'Case'";
    case 1022:
        return u"Expected 'Select'";
    case 1023:
        return u"Expected expression";
    case 1024:
        return u"Expected statement";
    case 1025:
        return u"Expected end of statement";
    case 1026:
        return u"Expected integer constant";
    case 1027:
        return u"Expected 'While' or 'Until'";
    case 1029:
        return u"Expected 'With'";
    case 1030:
        return u"Identifier too long";
    case 1031:
        return u"Invalid number";
    case 1032:
        return u"Invalid character";
    case 1033:
        return u"Unterminated string constant";
    case 1037:
        return u"Invalid use of 'Me' keyword";
    case 1039:
        return u"Invalid 'exit' statement";
    case 1040:
        return u"Invalid 'for' loop control variable";
    case 1041:
        return u"Name redefined";
    case 1042:
        return u"Must be first statement on the line";
    case 1044:
        return u"Cannot use parentheses when calling a Sub";
    case 1045:
        return u"Expected literal constant";
    case 1046:
        return u"Expected 'In'";
    case 1047:
        return u"Expected 'Class'";
    case 1049:
        return u"Expected Let or Set or Get in property declaration";
    case 1050:
        return u"Expected 'Property'";
    case 1054:
        return u"Property Set or Let must have at least one argument";
    case 1057:
        return u"'Default' must be used together with 'Public'";
    default:
        return u"Unknown runtime error";
    }
}

// Delegates to the full constructor, so the source is the default runtime source declared for that
// parameter.
ScriptException::ScriptException(int number) : ScriptException(number, errorText(number)) { }

// Line and column stay 0 and positioned stays false; the statement that was running fills them in
// later.
ScriptException::ScriptException(int number, std::u16string description, std::u16string source)
{
    error.number = number;
    error.description = std::move(description);
    error.source = std::move(source);
}

// The plain form of a runtime error: number, standard text and runtime source.
void fail(int number)
{
    throw ScriptException(number);
}

void failNamed(int number, const std::u16string& name)
{
    // For example failNamed(501, u"x") yields the description "Illegal assignment: 'x'" under the
    // runtime source.
    throw ScriptException(number, errorText(number) + u": '" + name + u"'");
}

// The number is fixed for every host failure; only the source and description vary, and they are
// moved into the exception without further formatting.
void failFromHost(std::u16string source, std::u16string description)
{
    throw ScriptException(err::HostException, std::move(description), std::move(source));
}

}  // namespace vbs
