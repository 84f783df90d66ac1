#include "shell/invioinput.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>

TInvioInput::TInvioInput(QComboBox& combo, std::function<void()> invio)
    : QObject(&combo), combo_(combo), invio_(std::move(invio))
{
    combo.setInsertPolicy(QComboBox::NoInsert);
    combo.completer()->setCompletionMode(QCompleter::PopupCompletion);
    // The box hands its keys to its edit directly, past the edit's filters: both are watched.
    combo.installEventFilter(this);
    combo.lineEdit()->installEventFilter(this);
    combo.completer()->popup()->installEventFilter(this);
}

bool TInvioInput::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (evento->type() != QEvent::KeyPress)
        return QObject::eventFilter(oggetto, evento);
    const int tasto = static_cast<QKeyEvent*>(evento)->key();
    if (tasto != Qt::Key_Return && tasto != Qt::Key_Enter)
        return false;
    QAbstractItemView* offerte = combo_.completer()->popup();
    if (oggetto == offerte) {
        // A chosen offer is the completer's to take; with none chosen the text runs as typed.
        if (offerte->currentIndex().isValid())
            return false;
        offerte->hide();
    }
    invio_();
    return true;
}
