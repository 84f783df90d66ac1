#pragma once

#include <QMessageBox>

class QScrollArea;

namespace platform {

// Qt's box, laid out by Qt for its text (wrapped past a line's width), then widened for its
// caption. A text that would take the box past the screen (a long report, a word wider than the
// screen) goes in a scroll area, where every word can be reached.
class FittedMessageBox : public QMessageBox {
public:
    explicit FittedMessageBox(QWidget* owner) : QMessageBox(owner) { }

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    void fit();
    void scroll(QSize size, const QSize& limit);

    QScrollArea* scroll_ = nullptr;
};

}  // namespace platform
