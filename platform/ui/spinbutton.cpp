/*
 * Builds the widget from two auto-repeating arrow buttons stacked with no margins or spacing, and
 * passes each button's clicks on as the widget's own up or down signal.
 */
#include "platform/ui/spinbutton.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace platform {

namespace {

QToolButton* ArrowButton(QWidget* parent, Qt::ArrowType arrow)
{
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    // With NoFocus, a click on an arrow leaves keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(15, 11);
    return button;
}

}  // namespace

SpinButton::SpinButton(QWidget* parent)
    : QWidget(parent), up_(ArrowButton(this, Qt::UpArrow)), down_(ArrowButton(this, Qt::DownArrow))
{
    up_->setObjectName("up");
    down_->setObjectName("down");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(up_);
    layout->addWidget(down_);
    // A held button repeats clicked, so each repeat sends one more step.
    connect(up_, &QToolButton::clicked, this, &SpinButton::upClicked);
    connect(down_, &QToolButton::clicked, this, &SpinButton::downClicked);
}

}  // namespace platform
