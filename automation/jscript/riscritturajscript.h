#pragma once

#include <QString>

// Classic JScript assigns through a COM object's parameterised property: d.Item(k) = v. The
// language has no such assignment; the host writes it as the call d.Item(k, v) before compiling.
// Strings and comments are left alone; the value ends at ';', ',', a line end or a closing
// bracket outside brackets of its own, so the lines keep their numbers.
QString RiscriviAssegnazioniItem(const QString& codice);

// Classic JScript's typeof gives "date" for a VT_DATE (Date's getVarDate). The engine's typeof
// cannot; the host hands the operand, when it is a name or a bracketed group followed by members,
// indexes and calls, to the environment's own typeof (`kTipoJScript`). Other operands stay as
// written; so do strings and comments and the lines' numbers.
QString RiscriviTypeof(const QString& codice);
inline constexpr char kTipoJScript[] = "__tipoJScript";

// In classic JScript an error a catch takes carries the same classic text in message as in
// description. The engine's own errors carry its own text in message; the host starts every
// `catch (name) {` block with handing the error to the environment (`kErroreClassicoJScript`),
// which gives it the classic text. Strings, comments and the lines' numbers stay as written.
QString RiscriviCatch(const QString& codice);
inline constexpr char kErroreClassicoJScript[] = "__erroreClassicoJScript";

// Every direct call of eval in the code hands its argument first to the environment's check of code
// (`kCodiceEvalJScript`), which gives it back: eval(x) becomes eval(__codiceEvalJScript(x)), still
// a direct eval, on the same line. `new eval(x)` is no call of eval and stays as written.
QString RiscriviEval(const QString& codice);
inline constexpr char kCodiceEvalJScript[] = "__codiceEvalJScript";

// The engine puts every element a call spreads (f(...x), new F(...x), super(...x)) on its stack
// without looking whether they fit. Each such argument is handed first to the environment
// (`kEspansioneJScript`), which counts the elements and gives back what the call may spread:
// f(a, ...x) becomes f(a, ...__espansioneJScript(x)), on the same line. The rest parameters of a
// function, an arrow or a method, and the spreads of array and object literals stay as written.
QString RiscriviEspansioni(const QString& codice);
inline constexpr char kEspansioneJScript[] = "__espansioneJScript";

// What the engine is never given unguarded, in code the script adds and in code it hands to eval
// or Function: the direct evals and the spreads of calls, rewritten as above.
QString RiscriviGuardieJScript(const QString& codice);

// A JScript regular expression's pattern as PCRE2 (with PCRE2_ALT_BSUX) reads it the same: a
// backslash before a letter that means nothing to JScript stands for the letter itself, where
// PCRE2 gives many of them a meaning of its own (\A and \Z anchor, \Q quotes); a dot matches no
// line end of JScript's, U+2028 and U+2029 among them.
QString ModelloPcreJScript(const QString& modello);
