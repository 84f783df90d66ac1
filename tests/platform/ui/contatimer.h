#pragma once

#include <QEvent>
#include <QObject>

// Counts the timer events of an object: Qt's layout asks for its next step on a timer.
class ContaTimer : public QObject {
public:
    explicit ContaTimer(QObject& oggetto) { oggetto.installEventFilter(this); }
    int volte = 0;

protected:
    bool eventFilter(QObject*, QEvent* evento) override
    {
        volte += evento->type() == QEvent::Timer;
        return false;
    }
};
