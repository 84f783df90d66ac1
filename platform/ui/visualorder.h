#pragma once

#include <QChar>
#include <QString>

// Text already put into display order (the right-to-left pane reverses its lines itself) must not
// be reordered again by Qt's bidirectional layout, which would turn Hebrew letters back round. A
// left-to-right override at the start of a left-to-right paragraph keeps every character where it
// stands; it carries no byte of the engine's text.
namespace platform {

inline constexpr QChar kLeftToRightOverride{0x202D};

QString keptInDisplayOrder(const QString& line);

}  // namespace platform
