#pragma once

#include <QString>

namespace platform {

// Puts `argument` in place of the first "%s" of an interface text and turns "%%" into "%"; every
// other "%" sequence stays as written. Texts come from language files, so they are never handed
// to a printf-style function.
QString formatText(const QString& text, const QString& argument);

}  // namespace platform
