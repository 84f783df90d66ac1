#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QPolygon>

namespace platform {

// A small triangular arrow button: a black-framed triangle in a colour of its own, with edges that
// change while it is pressed. Only a press inside the triangle starts a click; the click comes when
// the button is released anywhere inside its rectangle. Outside the triangle the parent shows
// through.
class TArrowButton : public QAbstractButton {
    Q_OBJECT

public:
    enum TButtonDirection { arwUP, arwRIGHT, arwLEFT, arwDOWN };

    explicit TArrowButton(QWidget* parent = nullptr);

    void SetDirection(TButtonDirection direzione);
    const QColor& ButtonColor() const { return FillColor; }
    void SetButtonColor(const QColor& colore);

    // The triangle as last painted, before its fill moved inwards; empty before the first paint.
    const QPolygon& HitRegion() const { return hitRegion_; }

    QSize sizeHint() const override { return {33, 33}; }

protected:
    void paintEvent(QPaintEvent* evento) override;
    bool hitButton(const QPoint& punto) const override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;

private:
    TButtonDirection CurrentDirection = arwUP;
    QColor FillColor = QColor(0, 128, 128);
    bool IsDown = false;  // a press that started inside the triangle is in progress
    QPolygon hitRegion_;
};

}  // namespace platform
