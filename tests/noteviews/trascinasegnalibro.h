#pragma once

// Drags of bookmarks and of other tree items, and their drop, as the system delivers them: a real
// drag cannot run headless, so the events go straight to the widget under the mouse.
#include "noteviews/segnalibri.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QTreeWidget>

#include <memory>

namespace testnote {

// The data of a drag of the bookmark whose passage is `brano`, as the manager's tree makes it.
inline std::unique_ptr<QMimeData> Segnalibro(const QString& brano)
{
    VistaSegnalibri albero(nullptr);
    auto* voce = new QTreeWidgetItem(&albero, {QStringLiteral("Segnalibro")});
    voce->setData(0, VistaSegnalibri::RuoloBrano, brano);
    return std::unique_ptr<QMimeData>(albero.model()->mimeData({albero.indexFromItem(voce)}));
}

// Items of another tree, whose text reads as a passage too.
inline std::unique_ptr<QMimeData> AltroAlbero(const QString& testo)
{
    QTreeWidget albero;
    auto* voce = new QTreeWidgetItem(&albero, {testo});
    std::unique_ptr<QMimeData> dati(albero.model()->mimeData({albero.indexFromItem(voce)}));
    dati->setText(testo);
    return dati;
}

// Drags `dati` onto `dove` and drops it there; true when the drop was taken, and taken as a copy
// (a move would make the bookmark tree delete the bookmark).
inline bool Rilascia(QWidget& dove, const QMimeData& dati, Qt::DropActions azioni = Qt::CopyAction | Qt::MoveAction)
{
    const QPoint centro = dove.rect().center();
    QDragEnterEvent entra(centro, azioni, &dati, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&dove, &entra);
    if (!entra.isAccepted())
        return false;
    QDropEvent lascia(QPointF(centro), azioni, &dati, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&dove, &lascia);
    return lascia.isAccepted() && lascia.dropAction() == Qt::CopyAction;
}

}  // namespace testnote
