/*
 * Each range change goes to mendRange, which swaps in the true maximum. If the thumb was left at
 * the end, mendRange keeps it there while the height is reckoned or has just stopped being so.
 */
#include "platform/ui/textscrollbar.h"

#include <utility>

namespace platform {

TextScrollBar::TextScrollBar(std::function<std::optional<int>()> maximum, std::function<bool()> reckoned,
                             QWidget* parent)
    : QScrollBar(Qt::Vertical, parent), maximum_(std::move(maximum)), reckoned_(std::move(reckoned))
{
}

void TextScrollBar::mendRange()
{
    // setRange and setValue come back through sliderChange; this flag stops them from starting a
    // second mend.
    if (mending_)
        return;
    mending_ = true;
    if (const std::optional<int> maximum = maximum_(); maximum && *maximum != this->maximum())
        setRange(minimum(), *maximum);
    const bool reckoned = reckoned_();
    if (leftAtEnd_ && (reckoned || wasReckoned_) && value() != this->maximum())
        setValue(this->maximum());
    wasReckoned_ = reckoned;
    mending_ = false;
}

void TextScrollBar::sliderChange(SliderChange change)
{
    QScrollBar::sliderChange(change);
    if (change == SliderRangeChange)
        mendRange();
    else if (change == SliderValueChange)
        leftAtEnd_ = atEnd();
}

}  // namespace platform
