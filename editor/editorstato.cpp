// The editor's line in the status bar: caret position, typing mode and the lock keys.
#include "editor/editor.h"
#include "platform/ui/keyboardlocks.h"
#include "platform/ui/richtextview.h"
#include "platform/ui/rtftextdocument.h"
#include "platform/ui/testointerfaccia.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>

QString TfEditor::RigaStato() const
{
    const int inizio = reEditor_->selectionStart();
    const QTextBlock blocco = reEditor_->document()->findBlock(inizio);
    // A line for each paragraph before (the document counts them), and the lines shown in this one
    // before the caret: those of its blocks before the caret's and of the caret's own.
    const QTextBlock primo = platform::paragraphStart(blocco);
    int riga = primo.firstLineNumber();
    QAbstractTextDocumentLayout* impaginazione = reEditor_->document()->documentLayout();
    for (QTextBlock b = primo; b.isValid() && b != blocco; b = b.next()) {
        impaginazione->blockBoundingRect(b);  // lays the block out
        riga += b.layout() ? std::max(1, b.layout()->lineCount()) : 1;
    }
    int inizioRiga = blocco.position();
    if (const QTextLayout* layout = blocco.layout(); layout && layout->lineCount() > 0) {
        const QTextLine linea = layout->lineForTextPosition(inizio - blocco.position());
        if (linea.isValid()) {
            riga += linea.lineNumber();
            inizioRiga += linea.textStart();
        }
    }
    QString stato = TestoInterfaccia(2110) + ' ' + QString::number(riga + 1) + "  " + TestoInterfaccia(2115) + ' ' +
        QString::number(inizio - inizioRiga + 1) + "   " + TestoInterfaccia(reEditor_->overwriteMode() ? 2117 : 2116);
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
