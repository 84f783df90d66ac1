#pragma once

#include "app/contesto.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSize>

#include <utility>

// A tool window open once at a time: the open one comes to the front, else a new one, made with
// `argomenti` after the context, opens in the MDI area and goes, with its frame, when closed.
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
