#pragma once

#include <QScrollBar>

#include <functional>
#include <optional>

namespace platform {

// The vertical scroll bar of a long text. QTextEdit sets its range from the text's height, and gets
// it wrong past about 1,300,000 lines; the bar mends each range it is given before anyone sees it,
// QTextEdit's own check of whether the bar is to be shown included, so the bar is never hidden and
// shown by turns (each turn a new width, and the whole text laid out again).
//
// While the height of a text is reckoned from the part laid out, a thumb at the end stays at the end
// as the reckoning changes and when the height is known: there it shows the text's last lines,
// however the thumb got there.
class TextScrollBar : public QScrollBar {
public:
    // `maximum` gives the range's true end, or nothing where the one given is right; `reckoned`
    // whether the text's height is reckoned rather than laid out.
    TextScrollBar(std::function<std::optional<int>()> maximum, std::function<bool()> reckoned, QWidget* parent);

    // Mends the range now: the text was laid out without the range being set again.
    void mendRange();
    // The thumb stands at the end of a range it can move in.
    bool atEnd() const { return value() == maximum() && maximum() > minimum(); }

protected:
    void sliderChange(SliderChange change) override;

private:
    std::function<std::optional<int>()> maximum_;
    std::function<bool()> reckoned_;
    bool mending_ = false;
    bool leftAtEnd_ = false;    // the thumb was at the end when the value last changed
    bool wasReckoned_ = false;  // the range in force was reckoned
};

}  // namespace platform
