/*
 * Styles push buttons with the scheme's two button colours through one stylesheet of vertical
 * gradients, one per button state, and sets each caption to a colour readable on its face.
 */
#include "app/coloripulsanti.h"

#include "app/leggibilita.h"
#include "app/schemi.h"

#include <QApplication>
#include <QPushButton>

void ColoriPulsanti(const TSchemi& schemi, std::initializer_list<QPushButton*> pulsanti)
{
    const QColor faccia = QApplication::palette().color(QPalette::Button);
    const QColor bianco(Qt::white);
    const QColor colore = schemi.GetColore("FinestraPulsanteColore", faccia);
    const QColor attivo = schemi.GetColore("FinestraPulsanteColoreAttivo", bianco);
    // Both colours are still at their defaults, so no stylesheet is set and the buttons keep the
    // platform style.
    if (colore == faccia && attivo == bianco)
        return;
    // Runs from top (%1) to bottom (%2).
    const QString sfumatura = QStringLiteral("qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2)");
    // Each face's caption readable on the middle of its gradient.
    const QColor testo = QApplication::palette().color(QPalette::ButtonText);
    // Each face is reduced to the midpoint of its two gradient ends, and Leggibile takes the
    // palette's caption colour together with that midpoint.
    const auto su = [&testo](const QColor& a, const QColor& b) { return Leggibile(testo, Mezzo(a, b)).name(); };
    // Normal buttons run from 40% lighter down to the colour, hover or focus runs from the active
    // colour down to the colour, and pressed is flat at 15% darker.
    const QString foglio =
        QStringLiteral("QPushButton { background: %1; color: %4; border: 1px solid palette(dark); border-radius: 3px;"
                       " padding: 3px 10px; }"
                       "QPushButton:hover, QPushButton:focus { background: %2; color: %5;"
                       " border-color: palette(highlight); }"
                       "QPushButton:pressed { background: %3; color: %6; }")
            .arg(sfumatura.arg(colore.lighter(140).name(), colore.name()), sfumatura.arg(attivo.name(), colore.name()),
                 colore.darker(115).name(), su(colore.lighter(140), colore), su(attivo, colore),
                 su(colore.darker(115), colore.darker(115)));
    // Each button gets its own stylesheet, which affects only that button.
    for (QPushButton* pulsante : pulsanti)
        pulsante->setStyleSheet(foglio);
}
