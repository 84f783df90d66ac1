/*
 * Paints a triangular arrow button and limits its clicks to that triangle. paintEvent works out
 * the outer triangle from the current size and direction, stores it as the hit region, then draws
 * the frame, the inset fill and the edges. hitButton and the mouse handlers read that region and
 * IsDown, so no press is accepted before the first paint.
 */
#include "platform/ui/arrowbutton.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {

TArrowButton::TArrowButton(QWidget* parent) : QAbstractButton(parent)
{
    // The same size as sizeHint.
    resize(33, 33);
    setFocusPolicy(Qt::NoFocus);
}

void TArrowButton::SetDirection(TButtonDirection direzione)
{
    if (direzione == CurrentDirection)
        return;
    CurrentDirection = direzione;
    update();
}

void TArrowButton::SetButtonColor(const QColor& colore)
{
    if (colore == FillColor)
        return;
    FillColor = colore;
    update();
}

void TArrowButton::paintEvent(QPaintEvent*)
{
    const int w = width(), h = height();
    QPoint p[3];
    // The outer triangle, then its fill moved inwards inside the black frame.
    switch (CurrentDirection) {
    // Each corner lies 3 pixels inside the widget's edges.
    case arwUP:
        p[0] = {w / 2, 3}, p[1] = {w - 3, h - 3}, p[2] = {3, h - 3};
        break;
    case arwRIGHT:
        p[0] = {3, 3}, p[1] = {w - 3, h / 2}, p[2] = {3, h - 3};
        break;
    case arwDOWN:
        p[0] = {w - 3, 3}, p[1] = {w / 2, h - 3}, p[2] = {3, 3};
        break;
    case arwLEFT:
        p[0] = {w - 3, 3}, p[1] = {w - 3, h - 3}, p[2] = {3, h / 2};
        break;
    }
    hitRegion_ = QPolygon({p[0], p[1], p[2]});
    // Rows are indexed by CurrentDirection, whose enum order is up, right, left, down, so they
    // must follow that order and not the order of the switch. For up at 33x33, (16,3), (30,30),
    // (3,30) move to (16,6), (26,28), (6,28).
    static constexpr int spostamenti[4][3][2] = {
        {{0, 3}, {-4, -2}, {3, -2}},  // up
        {{2, 3}, {-3, 0}, {2, -3}},   // right
        {{-2, 3}, {-2, -2}, {3, 0}},  // left
        {{-3, 2}, {0, -3}, {2, 2}},   // down
    };
    for (int i = 0; i < 3; ++i)
        p[i] += QPoint(spostamenti[CurrentDirection][i][0], spostamenti[CurrentDirection][i][1]);

    QPainter pittore(this);
    pittore.setPen(QPen(Qt::black, 2));
    pittore.setBrush(Qt::NoBrush);
    pittore.drawPolygon(hitRegion_);
    pittore.setPen(Qt::black);
    pittore.setBrush(FillColor);
    pittore.drawPolygon(p, 3);
    // The edges: light on the left and top while up, swapped while pressed.
    const QColor chiaro = IsDown ? QColor(Qt::black) : QColor(Qt::white);
    const QColor scuro = IsDown ? FillColor : QColor(Qt::black);
    pittore.setPen(scuro);
    pittore.drawLine(p[0], p[1]);
    pittore.drawLine(p[1], p[2]);
    pittore.setPen(chiaro);
    pittore.drawLine(p[0], p[2]);
}

bool TArrowButton::hitButton(const QPoint& punto) const
{
    // Once a press has started, the whole rectangle counts, so a release anywhere inside it still
    // clicks.
    if (IsDown)
        return rect().contains(punto);
    return !hitRegion_.isEmpty() && hitRegion_.containsPoint(punto, Qt::OddEvenFill);
}

void TArrowButton::mousePressEvent(QMouseEvent* evento)
{
    // A press with another button, or outside the triangle, is ignored, so it passes to the
    // parent.
    if (evento->button() != Qt::LeftButton || !hitButton(evento->position().toPoint())) {
        evento->ignore();
        return;
    }
    // Set before the base handler so that its hitButton check already uses the rectangle.
    IsDown = true;
    QAbstractButton::mousePressEvent(evento);
    update();
}

void TArrowButton::mouseReleaseEvent(QMouseEvent* evento)
{
    if (!IsDown) {
        evento->ignore();
        return;
    }
    // The base handler decides on the click through hitButton, so IsDown must still be true; it is
    // cleared only afterwards.
    QAbstractButton::mouseReleaseEvent(evento);
    IsDown = false;
    update();
}

}  // namespace platform
