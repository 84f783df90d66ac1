#pragma once

#include <QScrollBar>

#include <functional>
#include <optional>

namespace platform {

// The vertical scroll bar of a long text. QTextEdit sets its range from the text's height, and gets
// it wrong past about 1,300,000 lines; the bar mends each range it is given before anyone sees it,
// QTextEdit's own check of whether the bar is to be shown included, so the bar is never hidden and
// shown by turns (each turn a new width, and the whole text laid out again).
class TextScrollBar : public QScrollBar {
public:
    // `maximum` gives the range's true end, or nothing where the one given is right.
    TextScrollBar(std::function<std::optional<int>()> maximum, QWidget* parent);

    // Mends the range now: the text was laid out without the range being set again.
    void mendRange();

protected:
    void sliderChange(SliderChange change) override;

private:
    std::function<std::optional<int>()> maximum_;
    bool mending_ = false;
};

}  // namespace platform
