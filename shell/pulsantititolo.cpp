#include "shell/pulsantititolo.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPointer>

namespace {

// A workspace window learns which part of its title bar is under the pointer from the pointer's
// moves; but after a click on the title bar it takes the next move for the end of a drag and does
// not look. A click on a button after one move there (a quick flick, a pointer that jumps) went to
// the part of the title bar under the pointer before, and the button ignored it. Before each press
// the window hears of two moves to its place: the first ends the drag, the second finds the part.
class PremiDoveSta : public QObject {
public:
    explicit PremiDoveSta(QMdiArea& area) : QObject(&area), spazio_(area.viewport())
    {
        spazio_->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (evento->type() == QEvent::ChildPolished && oggetto == spazio_) {
            if (auto* finestra = qobject_cast<QMdiSubWindow*>(static_cast<QChildEvent*>(evento)->child()))
                finestra->installEventFilter(this);
        } else if (evento->type() == QEvent::MouseButtonPress && oggetto != spazio_) {
            const auto* premuto = static_cast<const QMouseEvent*>(evento);
            for (int i = 0; i < 2; ++i) {
                QMouseEvent passaggio(QEvent::MouseMove, premuto->position(), premuto->scenePosition(),
                                      premuto->globalPosition(), Qt::NoButton, Qt::NoButton, premuto->modifiers());
                QCoreApplication::sendEvent(oggetto, &passaggio);
            }
        }
        return false;
    }

private:
    QPointer<QWidget> spazio_;
};

}  // namespace

void PulsantiTitoloPronti(QMdiArea& area)
{
    new PremiDoveSta(area);
}
