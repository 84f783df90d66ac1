/*
 * Scrolls word-wrapped text upward: a 40 ms timer advances an offset by one pixel and repaints,
 * and the painter sets the text's top that many pixels above the bottom edge.
 */
#include "shell/testoscorrevole.h"

#include <QPainter>

namespace {

constexpr int kMillisecondiPasso = 40;
constexpr int kMargine = 8;

}  // namespace

TTestoScorrevole::TTestoScorrevole(const QString& testo, QWidget* padre) : QWidget(padre), testo_(testo)
{
    connect(&timer_, &QTimer::timeout, this, &TTestoScorrevole::Passo);
    timer_.start(kMillisecondiPasso);
}

int TTestoScorrevole::AltezzaTesto() const
{
    // The height the centred, wrapped text needs at the widget's width less both margins, measured
    // inside a 10000-pixel-tall box; the width is kept at least 1.
    return fontMetrics()
        .boundingRect(QRect(0, 0, std::max(1, width() - 2 * kMargine), 10000), Qt::AlignHCenter | Qt::TextWordWrap,
                      testo_)
        .height();
}

QSize TTestoScorrevole::sizeHint() const
{
    return {fontMetrics().horizontalAdvance(testo_.section('\n', 0, 0)) + 2 * kMargine,
            fontMetrics().lineSpacing() * 4 + 2 * kMargine};
}

void TTestoScorrevole::Passo()
{
    // Round again once the last line has left at the top.
    scarto_ = scarto_ >= height() + AltezzaTesto() ? 0 : scarto_ + 1;
    update();
}

void TTestoScorrevole::paintEvent(QPaintEvent*)
{
    QPainter pittore(this);
    const int altezza = AltezzaTesto();
    pittore.drawText(QRect(kMargine, height() - scarto_, width() - 2 * kMargine, altezza),
                     Qt::AlignHCenter | Qt::TextWordWrap, testo_);
}
