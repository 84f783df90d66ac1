/*
 * Builds a bookmarks menu recursively from the bookmark tree, and picks the bookmarks file it is
 * built from.
 */
#include "notes/ui/menusegnalibri.h"

#include "app/suggerimento.h"
#include "app/testomotore.h"

#include <QFileInfo>
#include <QMenu>

void CreaMenuSegnalibri(QMenu& menu, const std::vector<notes::Segnalibro>& segnalibri,
                        const std::function<void(const QString& brano)>& vai)
{
    for (const notes::Segnalibro& segnalibro : segnalibri) {
        QString didascalia = DaMotore(segnalibro.didascalia);
        // Qt reads a single "&" in menu text as a shortcut marker, so each one is doubled to show
        // it literally.
        didascalia.replace("&", "&&");
        if (!segnalibro.figli.empty()) {
            QMenu* sotto = menu.addMenu(didascalia);
            CreaMenuSegnalibri(*sotto, segnalibro.figli, vai);
            continue;
        }
        QAction* voce = menu.addAction(didascalia);
        // A bookmark without a passage stays in the menu as an item that does nothing when
        // clicked.
        if (segnalibro.brano.empty())
            continue;
        const QString brano = DaMotore(segnalibro.brano);
        ImpostaSuggerimento(voce, brano);
        // The lambda keeps its own copies of `vai` and the passage, and using the menu as context
        // ends the connection along with the menu.
        QObject::connect(voce, &QAction::triggered, &menu, [vai, brano] { vai(brano); });
    }
}

std::vector<notes::Segnalibro> SegnalibriDelMenu(const QString& fileUtente, const QString& filePredefiniti)
{
    const QString file = QFileInfo::exists(fileUtente) ? fileUtente : filePredefiniti;
    return notes::LeggiFileSegnalibri(std::filesystem::path(file.toStdString()), false).albero.radici;
}
