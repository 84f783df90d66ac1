#include "app/leggibilita.h"

#include <QAbstractSpinBox>
#include <QImage>
#include <QPixmap>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace {

// Below this ratio a text is hard to read (the usual bar for text of ordinary size).
constexpr double kMinimo = 4.5;
// A colour that means something (a link's, a number's) stays as designed down to this ratio, the
// bar for coloured marks and large text: green on the menu's light grey is read well enough.
constexpr double kMinimoColore = 3.0;
// A disabled text is faint on purpose, yet still to be made out: the desktop's own grey on its own
// window colour stands at about 1.6 (Fusion's #bebebe on #efefef); the same grey on a silver bar
// vanishes.
constexpr double kMinimoSpento = 1.5;

double Luminanza(const QColor& colore)
{
    const auto lineare = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lineare(colore.redF()) + 0.7152 * lineare(colore.greenF()) + 0.0722 * lineare(colore.blueF());
}

}  // namespace

QColor Mezzo(const QColor& a, const QColor& b)
{
    return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
}

double Contrasto(const QColor& a, const QColor& b)
{
    const double la = Luminanza(a);
    const double lb = Luminanza(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor Leggibile(const QColor& voluto, const QColor& fondo)
{
    if (Contrasto(voluto, fondo) >= kMinimo)
        return voluto;
    const QColor nero(Qt::black);
    const QColor bianco(Qt::white);
    return Contrasto(nero, fondo) >= Contrasto(bianco, fondo) ? nero : bianco;
}

QColor TintaLeggibile(const QColor& voluto, const QColor& fondo)
{
    if (Contrasto(voluto, fondo) >= kMinimoColore)
        return voluto;
    // Towards white on a dark background, towards black on a light one, a tenth at a time.
    const QColor verso = Contrasto(Qt::white, fondo) >= Contrasto(Qt::black, fondo) ? Qt::white : Qt::black;
    for (int decimi = 1; decimi < 10; ++decimi) {
        const auto passo = [decimi](int da, int a) { return da + (a - da) * decimi / 10; };
        const QColor colore(passo(voluto.red(), verso.red()), passo(voluto.green(), verso.green()),
                            passo(voluto.blue(), verso.blue()));
        if (Contrasto(colore, fondo) >= kMinimoColore)
            return colore;
    }
    return verso;
}

QColor ColoreMedio(const QPixmap& immagine)
{
    const QImage pixel = immagine.toImage().convertToFormat(QImage::Format_RGB32);
    if (pixel.isNull())
        return {};
    double r = 0, g = 0, b = 0;
    for (int y = 0; y < pixel.height(); ++y) {
        const auto* riga = reinterpret_cast<const QRgb*>(pixel.constScanLine(y));
        for (int x = 0; x < pixel.width(); ++x) {
            r += qRed(riga[x]);
            g += qGreen(riga[x]);
            b += qBlue(riga[x]);
        }
    }
    const double n = static_cast<double>(pixel.width()) * pixel.height();
    return QColor(static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n));
}

void TestoSu(QPalette& colori, QPalette::ColorRole ruolo, const QColor& fondo)
{
    const QColor attivo = Leggibile(colori.color(QPalette::Active, ruolo), fondo);
    if (attivo == colori.color(QPalette::Active, ruolo) && attivo == colori.color(QPalette::Inactive, ruolo) &&
        Contrasto(colori.color(QPalette::Disabled, ruolo), fondo) >= kMinimoSpento)
        return;
    colori.setColor(QPalette::Active, ruolo, attivo);
    colori.setColor(QPalette::Inactive, ruolo, attivo);
    // Disabled texts fade towards the background, still to be made out.
    const auto sfuma = [](int testo, int sotto) { return (testo * 5 + sotto * 3) / 8; };
    colori.setColor(QPalette::Disabled, ruolo,
                    QColor(sfuma(attivo.red(), fondo.red()), sfuma(attivo.green(), fondo.green()),
                           sfuma(attivo.blue(), fondo.blue())));
}

void ControlliLeggibili(QWidget& finestra)
{
    // The style draws their texts and arrows in the window's text colour, on the button face; a
    // tool button that rises only under the pointer stands on what is behind it.
    const auto sulPulsante = [](const QWidget* w) {
        const auto* strumento = qobject_cast<const QToolButton*>(w);
        return qobject_cast<const QTabWidget*>(w) || qobject_cast<const QScrollBar*>(w) ||
            qobject_cast<const QAbstractSpinBox*>(w) || (strumento && !strumento->autoRaise());
    };
    QList<QWidget*> controlli = finestra.findChildren<QWidget*>();
    controlli.removeIf([&](const QWidget* w) { return !sulPulsante(w); });
    for (QWidget* controllo : controlli) {
        QPalette colori = controllo->palette();
        TestoSu(colori, QPalette::WindowText, colori.color(QPalette::Button));
        controllo->setPalette(colori);
    }
}
