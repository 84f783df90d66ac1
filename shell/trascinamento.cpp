/*
 * An event filter on the target widget accepts drags that carry local file URLs; on a drop it
 * expands them through FileTrascinati and opens each one with ApriDocumento.
 */
#include "shell/trascinamento.h"

#include "editor/aperture.h"
#include "platform/ui/filetrascinati.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace {

// Collects the local-file paths among the drag data's URLs; other URLs are skipped, and null or
// URL-less data gives an empty list.
QStringList FileLocali(const QMimeData* dati)
{
    QStringList file;
    if (!dati || !dati->hasUrls())
        return file;
    for (const QUrl& indirizzo : dati->urls())
        if (indirizzo.isLocalFile())
            file.append(indirizzo.toLocalFile());
    return file;
}

}  // namespace

TTrascinamento::TTrascinamento(QWidget& destinazione, ContestoApplicazione& contesto)
    : QObject(&destinazione), contesto_(contesto)
{
    destinazione.setAcceptDrops(true);
    destinazione.installEventFilter(this);
}

bool TTrascinamento::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (evento->type() == QEvent::DragEnter || evento->type() == QEvent::DragMove) {
        auto* trascinato = static_cast<QDragMoveEvent*>(evento);
        // With no local file the event goes on unaccepted, so the drop is not offered.
        if (FileLocali(trascinato->mimeData()).isEmpty())
            return QObject::eventFilter(oggetto, evento);
        trascinato->acceptProposedAction();
        return true;
    }
    if (evento->type() == QEvent::Drop) {
        auto* lasciato = static_cast<QDropEvent*>(evento);
        const QStringList file = FileTrascinati(FileLocali(lasciato->mimeData()));
        if (file.isEmpty())
            return QObject::eventFilter(oggetto, evento);
        lasciato->acceptProposedAction();
        // A file that cannot be read says so and the next one opens.
        for (const QString& percorso : file)
            ApriDocumento(contesto_, percorso);
        return true;
    }
    return QObject::eventFilter(oggetto, evento);
}
