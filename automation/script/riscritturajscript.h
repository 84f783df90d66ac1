#pragma once

#include <QString>

// Classic JScript assigns through a COM object's parameterised property: d.Item(k) = v. The
// language has no such assignment; the host writes it as the call d.Item(k, v) before compiling.
// Strings and comments are left alone; the value ends at ';', ',', a line end or a closing
// bracket outside brackets of its own, so the lines keep their numbers.
QString RiscriviAssegnazioniItem(const QString& codice);
