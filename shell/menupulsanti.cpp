#include "shell/menupulsanti.h"

#include "app/menu.h"
#include "shell/sceltapulsanti.h"

#include <QMouseEvent>
#include <QToolBar>
#include <QToolButton>

#include <utility>

namespace {

// The short part of a hint: the tooltip.
QString Breve(const QString& suggerimento)
{
    return suggerimento.section('|', 0, 0);
}

}  // namespace

TSceltaPulsanti::TSceltaPulsanti(QToolBar& barra, QToolButton& personalizza)
    : QMenu(&personalizza), barra_(barra), personalizza_(personalizza)
{
    setObjectName(menu::pmPersonToolbar);
    personalizza.setMenu(this);
    personalizza.setPopupMode(QToolButton::InstantPopup);
    // The chooser has no command of its own: its button is always there to drop it.
    personalizza.setEnabled(true);
    connect(this, &QMenu::aboutToShow, this, &TSceltaPulsanti::CreaVoci);
}

void TSceltaPulsanti::CreaVoci()
{
    premuto_ = false;
    clear();
    const QList<QAction*> posti = barra_.actions();
    const QString propria = Breve(personalizza_.toolTip());
    for (int i = 0; i < posti.size(); ++i) {
        QAction* posto = posti[i];
        if (posto->isSeparator())
            continue;
        QWidget* controllo = barra_.widgetForAction(posto);
        QString testo = Breve(controllo ? controllo->toolTip() : posto->toolTip());
        if (testo.isEmpty())
            testo = objectName();
        if (testo == "Personalizza")
            continue;
        QAction* voce = addAction(testo);
        voce->setCheckable(true);
        voce->setChecked(posto->isVisible());
        voce->setEnabled(controllo != &personalizza_ && testo != propria);
        if (auto* pulsante = qobject_cast<QToolButton*>(controllo))
            voce->setIcon(pulsante->icon());
        voce->setData(i);
        connect(voce, &QAction::triggered, this, [this, voce] { ShowHideButton(voce); });
    }
}

void TSceltaPulsanti::ShowHideButton(QAction* voce)
{
    const QList<QAction*> azioni = barra_.actions();
    std::vector<PostoBarra> posti;
    for (QAction* azione : azioni)
        posti.push_back({.separatore = azione->isSeparator(),
                         .visibile = azione->isVisible(),
                         .fine = barra_.widgetForAction(azione) == &personalizza_});
    MostraNascondiPulsante(posti, voce->data().toInt(), voce->isChecked());
    for (qsizetype i = 0; i < azioni.size(); ++i)
        azioni[i]->setVisible(posti[static_cast<size_t>(i)].visibile);
}

void TSceltaPulsanti::mousePressEvent(QMouseEvent* event)
{
    premuto_ = rect().contains(event->position().toPoint());
    QMenu::mousePressEvent(event);
}

void TSceltaPulsanti::mouseReleaseEvent(QMouseEvent* event)
{
    // The release of the click that opened the menu may land on an item, when the menu opens over
    // its button for want of room below: that is no click on the item. A button item keeps the
    // menu open.
    const bool premuto = std::exchange(premuto_, false);
    QAction* voce = actionAt(event->position().toPoint());
    if (premuto && voce && voce->isEnabled() && voce->isCheckable()) {
        voce->trigger();
        event->accept();
        return;
    }
    QMenu::mouseReleaseEvent(event);
}
