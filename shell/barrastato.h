#pragma once

#include <QObject>

#include <array>

class QAction;
class QLabel;
class QMdiSubWindow;
class QWidget;
class TfPrincipale;

// The main window's status bar and the application events it follows: panel widths, hints into
// panel 0, the translation and collection menus of panels 2 and 3, and the commands, caption and
// toolbars that suit the active window.
class TBarraStato : public QObject {
    Q_OBJECT

public:
    explicit TBarraStato(TfPrincipale& principale);

    // Panel widths for a status bar `larghezza` pixels wide.
    static std::array<int, 4> LarghezzePannelli(int larghezza);
    void StatusBarMenuClick(QAction* voce);
    void FinestraAttiva(QMdiSubWindow* finestra);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void Ridimensiona();
    void ApriMenu(int pannello, const QPoint& dove);

    TfPrincipale& principale_;
    QWidget* barra_;
    std::array<QLabel*, 2> pannelliMenu_;
    // The active window's title, which the main window's caption follows.
    QMetaObject::Connection titolo_;
};
