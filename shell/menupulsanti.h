#pragma once

#include <QMenu>

class QToolBar;
class QToolButton;

// The drop-down of a toolbar's customise button: one checked item per button of the toolbar,
// built each time it opens; an item shows or hides its button and the menu stays open, so that
// several buttons can be switched in one go.
class TSceltaPulsanti : public QMenu {
    Q_OBJECT

public:
    TSceltaPulsanti(QToolBar& barra, QToolButton& personalizza);

    void CreaVoci();
    void ShowHideButton(QAction* voce);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QToolBar& barra_;
    QToolButton& personalizza_;
    // A press began on the menu: only its release is a click on an item.
    bool premuto_ = false;
};
