#pragma once

#include <QString>

#include <functional>
#include <optional>

class QMimeData;
class QWidget;

// Bookmarks leave the bookmark manager's tree "tvSL" as drags that carry their passage. The tree
// marks its drags with a format of its own, so a target tells a bookmark from any other drag (items
// of another tree, text from elsewhere) by the data alone, also when the drag comes from another
// copy of the program.

// Marks `dati` as the drag of a bookmark whose passage is `brano`; the plain text is the passage too.
void MettiSegnalibro(QMimeData& dati, const QString& brano);
// The passage of a bookmark's drag; nothing for any other drag.
std::optional<QString> BranoSegnalibro(const QMimeData* dati);

// Makes `bersaglio` take dropped bookmarks, whose passage goes to `azione`, while it is enabled, and
// refuse every other drag. The drop lands where a real drag does: on a text view's viewport, on an editable combo
// box's edit. The drop is a copy: the bookmark stays in the tree.
void RiceviSegnalibri(QWidget& bersaglio, std::function<void(const QString& brano)> azione);
