#pragma once

#include <QString>

#include <functional>

// Classic JScript's conditional compilation. After @cc_on (in the code, or opening a comment
// "/*@cc_on" or "//@cc_on") the comments that open with "/*@" (up to "@*/") or "//@" are code; @if
// (condition), @elif, @else and @end keep or drop what they enclose; @set @name = value sets a
// variable; @name stands for its value: @_jscript, @_jscript_version 5.8, @_jscript_build,
// @_win32, @_x86, NaN for any other. What is dropped becomes blanks, so the lines keep their
// numbers. `valuta` gives the value of an expression of literals as JavaScript writes it ("true",
// "5.8", "NaN").
QString CompilazioneCondizionale(const QString& codice, const std::function<QString(const QString&)>& valuta);
