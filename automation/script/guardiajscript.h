#pragma once

#include <QString>

// The engine keeps each element of an array literal, each argument of a call in code, and each
// element of an array JSON.parse reads, on a stack of its own until the array or the call is
// whole, and ends the process when they overflow that stack (a little over 500,000 of them,
// fewer when the script's own calls hold part of it). Code and JSON text that would hold more at
// once than kElementiSospesiMassimi are refused before the engine reads them.

// The most elements the text keeps waiting at once: those before each comma of the arrays (and,
// in code, of the calls) still open there, summed. In code strings, comments and regular
// expressions count for nothing; in JSON text strings do not.
qsizetype ElementiSospesiJScript(const QString& testo, bool json);
inline constexpr qsizetype kElementiSospesiMassimi = qsizetype(1) << 18;
