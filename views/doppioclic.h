#pragma once

#include <functional>

namespace platform {
class RichTextView;
}

// A left double click in `vista` runs `segui` (follows the link at the caret) before the view
// selects the word: the caret still stands where the first click put it.
void SeguiConDoppioClic(platform::RichTextView& vista, std::function<void()> segui);
