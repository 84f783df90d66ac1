#pragma once

#include <QComboBox>

namespace platform {

// A combo box for names that come from outside the program (translations, collections, schemes,
// fonts, note titles, groups and entries the user made). However long its names, it asks for no
// more room than a line of a few dozen characters, so that a long name never takes its window past
// the screen; a name wider than the box shows shortened with "…" in the middle, and reads whole in
// the box's tip (above the box's own tip) and in the list it drops, where a name wider than the list
// reads whole in the item's tip. currentText() is always the whole name.
class ElidedComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit ElidedComboBox(QWidget* parent = nullptr);

    // The current text as the box draws it in its present width (an editable box scrolls it).
    QString shownText() const;
    bool isElided() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Where the current text goes.
    QRect textRect() const;
    // The box's width for a text of `characters` average characters.
    int widthFor(int characters) const;
};

}  // namespace platform
