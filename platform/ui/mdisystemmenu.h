#pragma once

class QMdiSubWindow;

namespace platform {

// Qt builds the title-bar menu of a workspace window (Restore, Move, Size, Minimise, Maximise,
// Stay on Top, Close) once, in its own words of that moment. After this call the menu speaks the
// program's interface texts, and takes them again at every language change the window receives.
void keepSystemMenuTranslated(QMdiSubWindow& window);

}  // namespace platform
