// The editor's line in the status bar: caret position, typing mode and the lock keys.
#include "editor/editor.h"
#include "platform/ui/keyboardlocks.h"
#include "platform/ui/richtextview.h"
#include "platform/ui/testointerfaccia.h"

#include <QEvent>
#include <QKeyEvent>

QString TfEditor::RigaStato() const
{
    const int inizio = reEditor_->selectionStart();
    // Every line shown counts one, those of the paragraphs above and those of the caret's alike.
    const TRigheMostrate::Posto posto = righe_.Di(*reEditor_->document(), inizio);
    QString stato = TestoInterfaccia(2110) + ' ' + QString::number(posto.riga + 1) + "  " + TestoInterfaccia(2115) +
        ' ' + QString::number(inizio - posto.inizioRiga + 1) + "   " +
        TestoInterfaccia(reEditor_->overwriteMode() ? 2117 : 2116);
    const platform::KeyboardLocks blocchi = platform::keyboardLocks();
    if (blocchi.capsLock)
        stato += ' ' + TestoInterfaccia(2118);
    if (blocchi.numLock)
        stato += ' ' + TestoInterfaccia(2119);
    return stato;
}

void TfEditor::AggiornaStato()
{
    emit Stato(1, RigaStato());
}

void TfEditor::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        AggiornaStato();
    QWidget::changeEvent(event);
}

bool TfEditor::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (EventoCollegamenti(oggetto, evento) || EventoTrascinamento(oggetto, evento))
        return true;
    // A key may have been Caps Lock or Num Lock: the line shows them as they are once it is up.
    if (oggetto == reEditor_ && evento->type() == QEvent::KeyRelease)
        AggiornaStato();
    if (oggetto == reEditor_ && evento->type() == QEvent::KeyPress) {
        const auto* tasto = static_cast<QKeyEvent*>(evento);
        if (tasto->key() == Qt::Key_Insert &&
            !(tasto->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) {
            reEditor_->setOverwriteMode(!reEditor_->overwriteMode());
            AggiornaStato();
            return true;
        }
        // The key the Edit menu shows for Select all.
        if (tasto->key() == Qt::Key_5 && tasto->modifiers() == Qt::ControlModifier) {
            SelezionaTutto();
            return true;
        }
        // The rich-text control's key for bold (its keys for italic and underline are the main
        // window's Jump and Replace); a read-only text keeps its format.
        if (tasto->key() == Qt::Key_B && tasto->modifiers() == Qt::ControlModifier) {
            if (!reEditor_->isReadOnly())
                CambiaGrassetto();
            return true;
        }
    }
    return QWidget::eventFilter(oggetto, evento);
}
