#pragma once

#include <string>
#include <string_view>
#include <vector>

// Splits VBScript source into tokens: names (folded to lower case for lookups), literals,
// operators and statement ends. Comments and line continuations leave no token.
namespace vbs {

enum class Tok {
    Name,
    Integer,  // number holds the value, already typed by its size
    Double,
    Date,  // number holds the date's serial
    String,
    Operator,        // text holds the operator
    EndOfStatement,  // a line end or ':'
    EndOfInput,
};

struct Token {
    Tok kind = Tok::EndOfInput;
    std::u16string text;  // a name as written, a string's value, an operator
    std::u16string key;   // a name folded to lower case
    double number = 0;
    bool colon = false;       // an EndOfStatement made by ':'
    bool wide = false;        // &H or &O of more than four digits and no trailing &: always a Long
    bool afterBlank = false;  // an operator with a blank before it: a With member's '.', an argument's '('
    int line = 1;
    int column = 0;
};

// Throws ScriptException with the position for an invalid character, number or string.
std::vector<Token> tokenize(std::u16string_view source);

}  // namespace vbs
