#include "platform/ui/textscrollbar.h"

#include <utility>

namespace platform {

TextScrollBar::TextScrollBar(std::function<std::optional<int>()> maximum, QWidget* parent)
    : QScrollBar(Qt::Vertical, parent), maximum_(std::move(maximum))
{
}

void TextScrollBar::mendRange()
{
    if (mending_)
        return;
    const std::optional<int> maximum = maximum_();
    if (!maximum || *maximum == this->maximum())
        return;
    mending_ = true;
    setRange(minimum(), *maximum);
    mending_ = false;
}

void TextScrollBar::sliderChange(SliderChange change)
{
    QScrollBar::sliderChange(change);
    if (change == SliderRangeChange)
        mendRange();
}

}  // namespace platform
