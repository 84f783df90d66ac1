#pragma once

#include <QString>

// What the engine is handed to read is measured first, whatever carries it: the script's code, the
// code it hands eval and Function, the patterns of its regular expressions and the JSON text it
// hands JSON.parse. Two bounds hold for each.
//
// Nesting: the engine reads code, JSON and patterns by recursion, and reading too deep a nesting
// ends the process. A text that nests deeper than kProfonditaMassima is refused. In code each open
// bracket counts one, each substitution of a template as many as it is the template's, and each
// regular expression its pattern's groups.
//
// Elements: the engine keeps each element of an array literal, each argument of a call in code, and
// each element of an array JSON.parse reads, on a stack of its own until the array or the call is
// whole, and ends the process when they overflow that stack (a little over 500,000 of them, fewer
// when the script's own calls hold part of it). Code and JSON text that would hold more at once
// than kElementiSospesiMassimi are refused. In code strings, comments and regular expressions
// count for nothing; in JSON text strings do not.
enum class TestoJScript { Codice, Json, Modello };

struct MisuraJScript {
    qsizetype profondita = 0;
    // The most elements the text keeps waiting at once: those before each comma of the arrays (and,
    // in code, of the calls) still open there, summed.
    qsizetype sospesi = 0;
};
MisuraJScript MisuraTestoJScript(const QString& testo, TestoJScript tipo);
// Whether the engine may read the text.
bool TestoAmmessoJScript(const QString& testo, TestoJScript tipo);

inline constexpr qsizetype kProfonditaMassima = 1000;
inline constexpr qsizetype kElementiSospesiMassimi = qsizetype(1) << 18;
