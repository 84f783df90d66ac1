// Find and replace in the editor: where each search starts, when it wraps, what counts as not
// found, and how replacements go on.
#include "editor/aperture.h"
#include "editor/dlgtrova.h"
#include "editor/editor.h"
#include "editor/ricercatesto.h"
#include "platform/ui/richtextview.h"
#include "tests/editor/editorfixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTextCursor>

namespace {

// A selection as start and end positions in the editor's text, compared field by field.
struct Selezione {
    int inizio;
    int fine;
    bool operator==(const Selezione&) const = default;
};

// Reads the view's current selection. An empty selection gives equal start and end, which is the
// caret.
Selezione SelezioneDi(const TfEditor& editor)
{
    return {editor.Editor().selectionStart(), editor.Editor().selectionEnd()};
}

}  // namespace

using Trova = EditorFixture;

// Each case starts a fresh document with a given selection, runs find next once, and checks the
// new selection and any message.
TEST_F(Trova, FindNextStartsWrapsAndReportsByTheSelection)
{
    const struct {
        const char* caso;
        const char* testo;
        Selezione prima;
        const char* cercato;
        // As the labelled cases show, the two options read as whole words first and matching case
        // second.
        OpzioniTrova opzioni;
        Selezione dopo;
        // When the search fails, the selection stays where it was and exactly one "Information"
        // message is posted.
        const char* messaggio;  // nullptr: none
    } casi[] = {
        {"from the caret", "the cat the", {4, 4}, "the", {}, {8, 11}, nullptr},
        {"wraps once to the start", "cat dog cat x", {12, 12}, "cat", {}, {0, 3}, nullptr},
        {"case ignored", "The cat", {0, 0}, "the", {}, {0, 3}, nullptr},
        {"case matched", "The cat", {0, 0}, "the", {false, true}, {0, 0}, "Cannot find \"the\"."},
        {"whole word", "other the", {0, 0}, "the", {true, false}, {6, 9}, nullptr},
        {"part of a word", "other the", {0, 0}, "the", {}, {1, 4}, nullptr},
        {"only occurrence selected", "a cat", {2, 5}, "cat", {}, {2, 5}, "Cannot find \"cat\" in the selection."},
        {"selection equal but for case goes on", "CAT cat", {0, 3}, "cat", {}, {4, 7}, nullptr},
        {"other selection limits the search", "cat dog cat", {4, 11}, "cat", {}, {8, 11}, nullptr},
        {"hit at the start of the selection",
         "cat dog",
         {0, 7},
         "cat",
         {},
         {0, 7},
         "Cannot find \"cat\" in the selection."},
        {"nothing anywhere", "abc", {1, 1}, "x", {}, {1, 1}, "Cannot find \"x\"."},
        {"a paragraph end counts one", "uno\ndue uno", {1, 1}, "uno", {}, {8, 11}, nullptr},
    };
    // Case notes: from the caret at 4 the second "the" at 8..11 is found. A selection equal to the
    // text except for case is passed over. A selection that is not a hit limits the search to
    // itself, and a hit at its very start does not count. In "uno\ndue uno" the paragraph end
    // takes one position, so the second "uno" is at 8..11.
    for (const auto& c : casi) {
        TfEditor* editor = NuovoDocumento(contesto);
        editor->Editor().setPlainText(c.testo);
        editor->Editor().select(c.prima.inizio, c.prima.fine);
        editor->TestoCercato = c.cercato;
        editor->OpzioniRicerca = c.opzioni;
        // Cleared before each case, so the checks see only the messages of this call.
        messaggi.messaggi.clear();
        editor->RipTrovaItemClick();
        EXPECT_EQ(SelezioneDi(*editor), c.dopo) << c.caso;
        if (c.messaggio) {
            ASSERT_EQ(messaggi.messaggi.size(), 1u) << c.caso;
            EXPECT_EQ(messaggi.messaggi[0].text, c.messaggio) << c.caso;
            EXPECT_EQ(messaggi.messaggi[0].caption, "Information") << c.caso;
        } else {
            EXPECT_TRUE(messaggi.messaggi.empty()) << c.caso;
        }
        // The text set above counts as a change. Clearing the flag first lets close find the
        // document unmodified.
        editor->ImpostaModificato(false);
        editor->close();
    }
}

// Each case checks that replace all resumes after each inserted text, never scanning the
// replacement itself.
TEST_F(Trova, ReplaceAllGoesOnAfterTheInsertedText)
{
    const struct {
        const char* caso;
        const char* testo;
        const char* cercato;
        const char* sostituto;
        OpzioniTrova opzioni;
        const char* atteso;
    } casi[] = {
        {"letter doubled, one pass", "a b a", "a", "aa", {}, "aa b aa"},
        {"capital for lower case, case ignored", "a A b", "a", "A", {}, "A A b"},
        {"adjacent hits", "aaaa", "aa", "b", {}, "bb"},
        {"whole words only", "the other the", "the", "a", {true, false}, "a other a"},
        {"case matched", "The the", "the", "a", {false, true}, "The a"},
        {"removal", "x-y-z", "-", "", {}, "xyz"},
        {"no occurrence changes nothing", "abc", "q", "z", {}, "abc"},
        // The neighbour of a hit right after the one before is the replacement, not the text
        // replaced: here "-" follows the inserted "x", a word character.
        {"whole word after an adjacent replacement", "--", "-", "x", {true, false}, "x-"},
    };
    for (const auto& c : casi) {
        TfEditor* editor = NuovoDocumento(contesto);
        editor->Editor().setPlainText(c.testo);
        editor->TestoCercato = c.cercato;
        editor->TestoSostituto = c.sostituto;
        editor->OpzioniRicerca = c.opzioni;
        // Makes RipSostItemClick replace every occurrence instead of only the next one.
        editor->SostituisciTutto = true;
        messaggi.messaggi.clear();
        editor->RipSostItemClick();
        EXPECT_EQ(editor->Editor().toPlainText(), c.atteso) << c.caso;
        EXPECT_TRUE(messaggi.messaggi.empty()) << c.caso;
        editor->ImpostaModificato(false);
        editor->close();
    }
}

// Replace all keeps the format of what it replaces and undoes in one step.
TEST_F(Trova, ReplaceAllKeepsFormatsAndUndoesAtOnce)
{
    TfEditor* editor = NuovoDocumento(contesto);
    editor->CaricaRTF("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard\\f0 {\\b the} cat the end\\par}");
    editor->TestoCercato = "the";
    editor->TestoSostituto = "a";
    editor->SostituisciTutto = true;
    editor->RipSostItemClick();
    // trimmed drops the paragraph end that the RTF load leaves after "end".
    EXPECT_EQ(editor->Editor().toPlainText().trimmed(), "a cat a end");
    QTextCursor cursore(editor->Editor().document());
    // A cursor's charFormat is that of the character before it. Position 1 reads the "a" that
    // replaced the bold "the", and position 7 reads the second "a", which was plain.
    cursore.setPosition(1);
    EXPECT_EQ(cursore.charFormat().fontWeight(), QFont::Bold);
    cursore.setPosition(7);
    EXPECT_NE(cursore.charFormat().fontWeight(), QFont::Bold);
    // One undo restores both replacements, so replace all is a single undoable step.
    editor->Annulla();
    EXPECT_EQ(editor->Editor().toPlainText().trimmed(), "the cat the end");
    editor->ImpostaModificato(false);
}

// Replace next replaces only an exact selection; otherwise it finds, and replaces what it found
// only when that is exact.
TEST_F(Trova, ReplaceNextReplacesOnlyTheExactText)
{
    TfEditor* editor = NuovoDocumento(contesto);
    editor->Editor().setPlainText("The the");
    editor->Editor().setCaretPosition(0);
    editor->TestoCercato = "the";
    editor->TestoSostituto = "THE";
    // With the caret at 0, "The" is found and selected, but it differs in case from "the", so it
    // is not replaced.
    editor->RipSostItemClick();
    EXPECT_EQ(editor->Editor().toPlainText(), "The the");
    EXPECT_EQ(SelezioneDi(*editor), (Selezione{0, 3}));
    // The selected "The" is not exact, so the search goes on to "the" at 4..7. That hit is exact,
    // so it is replaced and the caret is left at its start.
    editor->RipSostItemClick();
    EXPECT_EQ(editor->Editor().toPlainText(), "The THE");
    EXPECT_EQ(SelezioneDi(*editor), (Selezione{4, 4}));

    editor->Editor().setPlainText("x the");
    // A selection that already holds the exact text is replaced directly, without a search and
    // without a message.
    editor->Editor().select(2, 5);
    editor->RipSostItemClick();
    EXPECT_EQ(editor->Editor().toPlainText(), "x THE");
    EXPECT_EQ(SelezioneDi(*editor), (Selezione{2, 2}));
    EXPECT_TRUE(messaggi.messaggi.empty());
    editor->ImpostaModificato(false);
}

// The dialogs: F3 with no text ever searched opens the find dialog; their buttons carry the texts
// and options into the editor, and Replace All closes the replace dialog.
TEST_F(Trova, DialogsOpenWithoutATextAndCarryTheirChoices)
{
    TfEditor* editor = NuovoDocumento(contesto);
    editor->Editor().setPlainText("Uno uno unodue");
    editor->Editor().select(0, 3);
    // No text has been searched yet, so this opens the find dialog, filled with the selected
    // "Uno".
    editor->RipTrovaItemClick();
    auto* trova = editor->findChild<TdlgTrova*>("dlgTrova");
    ASSERT_NE(trova, nullptr);
    EXPECT_TRUE(trova->isVisible());
    EXPECT_EQ(trova->TestoTrova(), "Uno");

    trova->findChild<QCheckBox*>("cbParole")->setChecked(true);
    trova->findChild<QCheckBox*>("cbMaiuscole")->setChecked(true);
    trova->findChild<QLineEdit*>("edTrova")->setText("uno");
    // With whole words and matching case on, the search from the selection skips "unodue" and
    // lands on "uno" at 4..7. The dialog's options are then copied into the editor.
    trova->findChild<QPushButton*>("bTrova")->click();
    EXPECT_EQ(SelezioneDi(*editor), (Selezione{4, 7}));
    EXPECT_TRUE(editor->OpzioniRicerca.paroleIntere);
    EXPECT_TRUE(editor->OpzioniRicerca.maiuscole);

    editor->SostituisciItemClick();
    auto* sostituisci = editor->findChild<TdlgTrova*>("dlgSostituisci");
    ASSERT_NE(sostituisci, nullptr);
    EXPECT_TRUE(sostituisci->isVisible());
    sostituisci->findChild<QLineEdit*>("edSostituisci")->setText("tre");
    // This is the replace dialog's own button: it replaces every "uno" in any case and inside
    // words, then hides the dialog.
    sostituisci->findChild<QPushButton*>("bTutto")->click();
    // The replace dialog's own options (both off) hold for its search.
    EXPECT_EQ(editor->Editor().toPlainText(), "tre tre tredue");
    EXPECT_FALSE(sostituisci->isVisible());
    editor->ImpostaModificato(false);
}

// The dialogs belong to their window: another window made active closes them; the program losing
// the focus does not.
TEST_F(Trova, AnotherWindowMadeActiveClosesTheDialogs)
{
    TfEditor* editor = NuovoDocumento(contesto);
    editor->TrovaItemClick();
    auto* trova = editor->findChild<TdlgTrova*>("dlgTrova");
    ASSERT_NE(trova, nullptr);
    editor->SostituisciItemClick();
    auto* sostituisci = editor->findChild<TdlgTrova*>("dlgSostituisci");
    ASSERT_NE(sostituisci, nullptr);
    // Activation with no window, as when the program loses focus, leaves both dialogs open.
    emit area.subWindowActivated(nullptr);
    EXPECT_TRUE(trova->isVisible());
    EXPECT_TRUE(sostituisci->isVisible());
    TfEditor* altro = NuovoDocumento(contesto);
    // The editor's parent widget is its MDI subwindow, and making another subwindow active hides
    // both dialogs.
    area.setActiveSubWindow(qobject_cast<QMdiSubWindow*>(altro->parentWidget()));
    EXPECT_FALSE(trova->isVisible());
    EXPECT_FALSE(sostituisci->isVisible());
}
