#pragma once

#include <QWidget>

class QToolButton;

namespace platform {

// Two small arrow buttons, one above the other, that carry no value: each click (repeated while
// held) asks for one step up or down.
class SpinButton : public QWidget {
    Q_OBJECT

public:
    explicit SpinButton(QWidget* parent = nullptr);

    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

signals:
    void upClicked();
    void downClicked();

private:
    QToolButton* up_;
    QToolButton* down_;
};

}  // namespace platform
