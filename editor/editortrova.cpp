// Find and replace of the editor window.
#include "editor/dlgtrova.h"
#include "editor/editor.h"
#include "editor/ricercatesto.h"
#include "platform/ui/formattext.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/richtextview.h"
#include "platform/ui/rtftextdocument.h"
#include "platform/ui/testointerfaccia.h"

#include <QTextCursor>
#include <QTextDocument>

// Builds each dialog on first use and keeps it in a QPointer, so a dialog that has been destroyed
// reads as null and is built again on the next call; find and replace use separate instances.
TdlgTrova& TfEditor::Dialogo(bool sostituzione)
{
    QPointer<TdlgTrova>& dialogo = sostituzione ? dlgSostituisci_ : dlgTrova_;
    if (!dialogo) {
        dialogo = new TdlgTrova(sostituzione, this);
        // The handler looks the dialog up again through Dialogo at each signal, so it reads the
        // instance the member holds at that moment.
        connect(dialogo, &TdlgTrova::Trova, this, [this, sostituzione] { dlgTrovaFind(Dialogo(sostituzione)); });
        if (sostituzione)
            connect(dialogo, &TdlgTrova::Sostituisci, this, &TfEditor::dlgSostituisciReplace);
    }
    return *dialogo;
}

void TfEditor::MostraDialogo(bool sostituzione)
{
    TdlgTrova& dialogo = Dialogo(sostituzione);
    // Each showing takes the current selection as the text to find.
    dialogo.ImpostaTestoTrova(reEditor_->textCursor().selectedText());
    dialogo.show();
    dialogo.raise();
    dialogo.activateWindow();
}

void TfEditor::TrovaItemClick()
{
    MostraDialogo(false);
}

void TfEditor::SostituisciItemClick()
{
    MostraDialogo(true);
}

void TfEditor::dlgTrovaFind(const TdlgTrova& dialogo)
{
    // Kept in members so that repeat find and repeat replace can run again without the dialog
    // open.
    OpzioniRicerca = {dialogo.ParoleIntere(), dialogo.Maiuscole()};
    TestoCercato = dialogo.TestoTrova();
    RipTrovaItemClick();
}

void TfEditor::dlgSostituisciReplace(bool tutto)
{
    const TdlgTrova& dialogo = Dialogo(true);
    OpzioniRicerca = {dialogo.ParoleIntere(), dialogo.Maiuscole()};
    TestoCercato = dialogo.TestoTrova();
    TestoSostituto = dialogo.TestoSostituisci();
    SostituisciTutto = tutto;
    RipSostItemClick();
}

void TfEditor::RipTrovaItemClick()
{
    if (TestoCercato.isEmpty()) {
        TrovaItemClick();
        return;
    }
    TrovaSuccessivo();
    reEditor_->setFocus();
    reEditor_->ensureCursorVisible();
}

bool TfEditor::TrovaSuccessivo()
{
    const QTextCursor selezione = reEditor_->textCursor();
    const bool selezionato = selezione.hasSelection();
    const RicercaTesto ricerca(platform::rawText(*reEditor_->document()), TestoCercato, OpzioniRicerca);
    // characterCount includes the final paragraph separator, so one less is the length of the
    // text.
    const int fineTesto = reEditor_->document()->characterCount() - 1;
    int da = selezione.position();
    int a = fineTesto;
    if (selezionato) {
        da = selezione.selectionStart();
        // A selection that already is a match, case aside, moves the start one past it: a selected
        // "Casa" when "casa" is searched makes the search go on to the next occurrence. Any other
        // selection limits the first search to itself.
        if (selezione.selectedText().toLower() == TestoCercato.toLower())
            ++da;
        else
            a = selezione.selectionEnd();
    }
    int trovato = ricerca.Trova(da, a);
    // Nothing was found from the caret or in the selection, so the search runs again over the
    // whole text, wrapping around to the start.
    if (trovato < 0)
        trovato = ricerca.Trova(0, fineTesto);
    // The occurrence already selected, or one at the start of the selection searched, is no news.
    if (trovato < 0 || (selezionato && trovato == selezione.selectionStart())) {
        QString testo = platform::formatText(TestoInterfaccia(2160), TestoCercato);
        if (selezionato)
            testo += TestoInterfaccia(2165);
        platform::showMessage({testo + '.', TestoInterfaccia(30), platform::MessageIcon::Information});
        return false;
    }
    reEditor_->select(trovato, trovato + static_cast<int>(TestoCercato.size()));
    return true;
}

void TfEditor::RipSostItemClick()
{
    if (TestoCercato.isEmpty()) {
        SostituisciItemClick();
        return;
    }
    if (SostituisciTutto) {
        const QString testo = platform::rawText(*reEditor_->document());
        const RicercaTesto ricerca(testo, TestoCercato, OpzioniRicerca);
        SostituisciPosizioni(*reEditor_->document(), testo, ricerca.Tutte(TestoSostituto),
                             static_cast<int>(TestoCercato.size()), TestoSostituto);
        // Replace all closes the replace dialog; a single replace leaves it open for the next one.
        if (dlgSostituisci_)
            dlgSostituisci_->close();
    } else {
        // Replaces only when the selection equals the searched text exactly, case included, and
        // leaves the caret at the start of the inserted text.
        const auto sostituisci = [this] {
            QTextCursor cursore = reEditor_->textCursor();
            if (cursore.selectedText() != TestoCercato)
                return false;
            const int inizio = cursore.selectionStart();
            cursore.insertText(TestoSostituto);
            reEditor_->setCaretPosition(inizio);
            return true;
        };
        // One click replaces one occurrence: the selected match if there is one, otherwise the
        // next one found, which TrovaSuccessivo has just selected.
        if (!sostituisci() && TrovaSuccessivo())
            sostituisci();
    }
    reEditor_->setFocus();
    reEditor_->ensureCursorVisible();
}
