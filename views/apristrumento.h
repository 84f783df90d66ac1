#pragma once

#include "app/contesto.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSize>

#include <utility>

// A tool window open once at a time: the open one comes to the front, else a new one, made with
// `argomenti` after the context, opens in the MDI area and goes when closed.
template <class Finestra, class... Argomenti>
Finestra& ApriStrumento(ContestoApplicazione& contesto, const QSize& minimo, Argomenti&&... argomenti)
{
    if (QMdiArea* area = contesto.Area())
        for (QMdiSubWindow* sotto : area->subWindowList())
            if (auto* aperta = qobject_cast<Finestra*>(sotto->widget())) {
                area->setActiveSubWindow(sotto);
                return *aperta;
            }
    auto* finestra = new Finestra(contesto, std::forward<Argomenti>(argomenti)...);
    finestra->setAttribute(Qt::WA_DeleteOnClose);
    contesto.MostraInArea(*finestra, minimo);
    return *finestra;
}

// Closes a tool and, inside the MDI area, the frame round it, which would stay behind empty.
inline void ChiudiStrumento(QWidget& finestra)
{
    if (auto* cornice = qobject_cast<QMdiSubWindow*>(finestra.parentWidget()))
        cornice->close();
    else
        finestra.close();
}
