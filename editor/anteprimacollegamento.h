#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>
#include <string>

class ContestoApplicazione;
struct Ipertesto;

// What the floating preview of a link shows, as RTF (the engine's bytes): a note's text; a single
// verse with the verse before and the verse after it; other passages as they stand; a search's
// result over the whole current translation. "" for a link with nothing to show (a file, a web
// address, a target that is not there, a search that fails).
std::string TestoAnteprima(ContestoApplicazione& contesto, const Ipertesto& link);

// A preview is at most kMassimoAnteprima characters: a longer one is cut at the first blank from
// there on (or there, without one) and ends in "...".
inline constexpr std::size_t kMassimoAnteprima = 9'999'999;
std::string TagliaAnteprima(std::string rtf);

// The preview's text laid out at a width: its height in pixels and its number of lines.
struct MisuraTesto {
    int altezza = 0;
    int righe = 0;
};

// Where the preview goes in an editor of size `area` with the mouse at `mouse`: a third of the
// editor wide, or narrower and taller for a long text, as tall as its text (at most the editor's
// height less 10), as wide as its text when that takes fewer than three lines
// (`larghezzaTesto`: the text on one line), moved up and left to stay 5 pixels inside the editor.
QRect RiquadroAnteprima(QSize area, QPoint mouse, const std::function<MisuraTesto(int larghezza)>& misura,
                        int larghezzaTesto);
