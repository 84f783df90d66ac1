/*
 * Switches tooltips off by installing an application-wide event filter that swallows every ToolTip
 * event, and back on by deleting that filter; whether the filter exists is the switch's whole
 * state.
 */
#include "shell/suggerimentiattivi.h"

#include <QApplication>
#include <QEvent>

namespace {

class FiltroSuggerimenti : public QObject {
public:
    bool eventFilter(QObject*, QEvent* evento) override { return evento->type() == QEvent::ToolTip; }
};

FiltroSuggerimenti* filtro = nullptr;

}  // namespace

void MostraSuggerimenti(bool mostra)
{
    if (mostra == SuggerimentiMostrati())
        return;
    if (mostra) {
        delete filtro;
        filtro = nullptr;
        return;
    }
    filtro = new FiltroSuggerimenti;
    QApplication::instance()->installEventFilter(filtro);
}

bool SuggerimentiMostrati()
{
    return filtro == nullptr;
}
