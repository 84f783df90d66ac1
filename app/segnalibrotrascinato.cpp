/*
 * Puts a bookmark's passage into drag data under a private MIME format, also as plain text, and
 * reads it back only when that format is present. RiceviSegnalibri attaches an event filter,
 * parented to the receiving widget so it goes when the widget goes. The filter handles drag enter,
 * move and drop itself. It accepts a copy only when the format is there, the widget is enabled and
 * a copy is allowed, and only the drop calls the action.
 */
#include "app/segnalibrotrascinato.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>

namespace {

const QString kFormato = QStringLiteral("application/x-quorel-segnalibro");

class Ricevitore : public QObject {
public:
    Ricevitore(QWidget& ricevente, std::function<void(const QString&)> azione)
        : QObject(&ricevente), azione_(std::move(azione))
    {
        ricevente.setAcceptDrops(true);
        ricevente.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        const QEvent::Type tipo = evento->type();
        if (tipo != QEvent::DragEnter && tipo != QEvent::DragMove && tipo != QEvent::Drop)
            return QObject::eventFilter(oggetto, evento);
        auto* trascinato = static_cast<QDropEvent*>(evento);
        const std::optional<QString> brano = BranoSegnalibro(trascinato->mimeData());
        // The widget's own handling would take any text; only bookmarks are taken here, and only
        // by a widget the user can use. A move would make the tree delete the bookmark once dropped.
        const bool attivo = static_cast<QWidget*>(oggetto)->isEnabled();
        // Returning true after ignoring keeps the widget's own drag handling from accepting the
        // drag as plain text.
        if (!brano || !attivo || !(trascinato->possibleActions() & Qt::CopyAction)) {
            trascinato->ignore();
            return true;
        }
        trascinato->setDropAction(Qt::CopyAction);
        trascinato->accept();
        if (tipo == QEvent::Drop)
            azione_(*brano);
        return true;
    }

private:
    std::function<void(const QString&)> azione_;
};

// A scroll area gets drag events on its viewport, and an editable combo box on its line edit; a
// non-editable combo receives them itself.
QWidget& Ricevente(QWidget& bersaglio)
{
    if (auto* area = qobject_cast<QAbstractScrollArea*>(&bersaglio))
        return *area->viewport();
    if (auto* combo = qobject_cast<QComboBox*>(&bersaglio); combo && combo->lineEdit())
        return *combo->lineEdit();
    return bersaglio;
}

}  // namespace

void MettiSegnalibro(QMimeData& dati, const QString& brano)
{
    dati.setData(kFormato, brano.toUtf8());
    dati.setText(brano);
}

std::optional<QString> BranoSegnalibro(const QMimeData* dati)
{
    if (!dati || !dati->hasFormat(kFormato))
        return std::nullopt;
    // UTF-8, matching MettiSegnalibro, so a passage survives a drag between two copies of the
    // program.
    return QString::fromUtf8(dati->data(kFormato));
}

void RiceviSegnalibri(QWidget& bersaglio, std::function<void(const QString& brano)> azione)
{
    new Ricevitore(Ricevente(bersaglio), std::move(azione));
}
