#pragma once

#include "app/contesto.h"

#include <QList>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSize>

#include <type_traits>

// What a sub-window's frame and caption add around the window inside it.
inline constexpr QSize kCorniceStrumento(12, 40);

// Every open window of the kind.
struct OgniFinestra {
    bool operator()(const QWidget&) const { return true; }
};

// The newest open window of kind Finestra for which `scelta` holds, brought to the front; nullptr
// when there is none.
template <class Finestra, class Scelta = OgniFinestra>
Finestra* PortaAvanti(const ContestoApplicazione& contesto, const Scelta& scelta = {})
{
    QMdiArea* area = contesto.Area();
    if (!area)
        return nullptr;
    const QList<QMdiSubWindow*> finestre = area->subWindowList();
    for (qsizetype i = finestre.size(); i-- > 0;) {
        if (auto* aperta = qobject_cast<Finestra*>(finestre[i]->widget()); aperta && scelta(*aperta)) {
            area->setActiveSubWindow(finestre[i]);
            return aperta;
        }
    }
    return nullptr;
}

// A tool window open once at a time (once for each window `scelta` tells apart): the open one
// comes to the front, else `crea` makes one, which opens in the MDI area and goes, with its frame,
// when closed. `minimo` is its least size, or works that out from the new window.
template <class Finestra, class Crea, class Minimo, class Scelta = OgniFinestra>
Finestra& ApriStrumento(ContestoApplicazione& contesto, const Crea& crea, const Minimo& minimo,
                        const Scelta& scelta = {})
{
    if (Finestra* aperta = PortaAvanti<Finestra>(contesto, scelta))
        return *aperta;
    Finestra* finestra = crea();
    finestra->setAttribute(Qt::WA_DeleteOnClose);
    if constexpr (std::is_invocable_v<const Minimo&, const Finestra&>)
        contesto.MostraInArea(*finestra, minimo(*finestra));
    else
        contesto.MostraInArea(*finestra, minimo);
    return *finestra;
}
