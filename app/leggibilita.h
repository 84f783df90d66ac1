#pragma once

#include <QColor>
#include <QPalette>

class QPixmap;
class QWidget;

// How far apart two colours stand for the eye: the ratio of their relative luminances (sRGB), from
// 1 for the same colour to 21 for black on white.
double Contrasto(const QColor& a, const QColor& b);
// `voluto` where it can be read on `fondo`, else whichever of black and white stands out more.
QColor Leggibile(const QColor& voluto, const QColor& fondo);
// `voluto` where it can be read on `fondo` as a coloured mark, else `voluto` taken towards white or
// black just as far as it takes: a colour that means something keeps its hue.
QColor TintaLeggibile(const QColor& voluto, const QColor& fondo);
// The colour half way between two.
QColor Mezzo(const QColor& a, const QColor& b);
// The colour a picture shows from afar: the mean of its pixels.
QColor ColoreMedio(const QPixmap& immagine);
// Texts drawn in `ruolo` take colours readable on `fondo`; where the active one has to change, or
// the disabled one could not be made out there, the disabled one is the active colour faded three
// eighths of the way into the background.
void TestoSu(QPalette& colori, QPalette::ColorRole ruolo, const QColor& fondo);
// The controls of `finestra` that the style draws on the button face rather than on the window
// (tab pages and their tabs; the arrows of scroll bars, spin boxes and tool buttons) take texts
// readable on that face: a window of a dark colour gives its own texts a light one, which would
// vanish there.
void ControlliLeggibili(QWidget& finestra);
