#pragma once

#include <QApplication>

// The hourglass for the life of the object, taken away also when the work throws.
class CursoreAttesa {
public:
    explicit CursoreAttesa(bool attivo = true) : attivo_(attivo)
    {
        if (attivo_)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~CursoreAttesa()
    {
        if (attivo_)
            QApplication::restoreOverrideCursor();
    }
    CursoreAttesa(const CursoreAttesa&) = delete;
    CursoreAttesa& operator=(const CursoreAttesa&) = delete;

private:
    bool attivo_;
};
