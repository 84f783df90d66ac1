// The editor's line in the status bar: caret, typing mode and the lock keys that are on.
#include "editor/editor.h"
#include "platform/ui/keyboardlocks.h"
#include "platform/ui/richtextview.h"
#include "platform/ui/rtftextdocument.h"
#include "tests/editor/editorfixture.h"

#include <QApplication>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

#include <string>

namespace {

using Stato = EditorFixture;

// Each key, once up, shows the lock keys as they then are, after the typing mode.
TEST_F(Stato, TheLineShowsTheLockKeysThatAreOn)
{
    auto* editor = new TfEditor(contesto, QString(QChar(0)) + "Prova");
    editor->MostraInArea();
    QString riga;
    QObject::connect(editor, &TfEditor::Stato, editor, [&riga](int pannello, const QString& testo) {
        if (pannello == 1)
            riga = testo;
    });
    const struct {
        bool maiuscole;
        bool numeri;
        Qt::Key tasto;
        QString atteso;
    } casi[] = {{false, false, Qt::Key_A, "Line 1  Col 2   INS"},
                {true, false, Qt::Key_CapsLock, "Line 1  Col 2   INS CAPS"},
                {true, true, Qt::Key_NumLock, "Line 1  Col 2   INS CAPS NUM"},
                {false, true, Qt::Key_CapsLock, "Line 1  Col 2   INS NUM"},
                {false, true, Qt::Key_Insert, "Line 1  Col 2   OVR NUM"},
                {false, false, Qt::Key_NumLock, "Line 1  Col 2   OVR"}};
    for (const auto& c : casi) {
        const platform::ScopedKeyboardLocks blocchi({c.maiuscole, c.numeri});
        QTest::keyClick(&editor->Editor(), c.tasto);
        EXPECT_EQ(riga, c.atteso) << c.maiuscole << c.numeri;
        EXPECT_EQ(editor->RigaStato(), c.atteso);
    }
}

// The line of a position as the view lays it out: its line in its block after every line of the
// blocks above. (Not its height over the line's: in a font with a leading of its own, lines stand
// closer or further apart than they are high.)
int RigaMostrata(platform::RichTextView& vista, int posizione)
{
    const QTextBlock blocco = vista.document()->findBlock(posizione);
    int riga = blocco.layout()->lineForTextPosition(posizione - blocco.position()).lineNumber() + 1;
    for (QTextBlock sopra = blocco.previous(); sopra.isValid(); sopra = sopra.previous())
        riga += sopra.layout()->lineCount();
    return riga;
}

// In a paragraph longer than a text block holds, the line counts every line shown above the caret,
// and so does the paragraph after it: one way for every line.
TEST_F(Stato, TheLineOfALongParagraphCountsItsLinesShown)
{
    std::string parole = "{\\rtf1\\ansi ";
    for (int i = 0; i < 3000; ++i)
        parole += "word ";
    auto* editor = new TfEditor(contesto, QString(QChar(0)) + "Prova");
    editor->CaricaRTF(parole + "\\par end}");
    area.resize(600, 400);
    area.show();
    editor->MostraInArea();
    editor->resize(400, 300);
    QApplication::processEvents();
    platform::RichTextView& vista = editor->Editor();
    const QTextBlock terzo = vista.document()->findBlockByNumber(2);
    ASSERT_EQ(platform::jointBefore(terzo), platform::RtfJoint::Blank);
    vista.setCaretPosition(terzo.position() + 7);
    const int attesa = RigaMostrata(vista, terzo.position() + 7);
    EXPECT_GT(attesa, 3);
    EXPECT_TRUE(editor->RigaStato().startsWith("Line " + QString::number(attesa) + " "))
        << editor->RigaStato().toStdString();
    // The paragraph after it comes after all the lines it shows.
    vista.moveCursor(QTextCursor::End);
    const int ultima = RigaMostrata(vista, vista.textCursor().position());
    EXPECT_GT(ultima, attesa);
    EXPECT_EQ(editor->RigaStato(), "Line " + QString::number(ultima) + "  Col 4   INS");
    editor->ImpostaModificato(false);
    editor->close();
}

// The line of the caret lays out no block after the caret's: a long document just opened, its caret
// at the start, is not laid out whole in one go for the status line. The lines above a caret further
// on are all counted, and counted again after a change above it.
TEST_F(Stato, TheLineOfTheCaretLaysOutNoBlockAfterIt)
{
    std::string paragrafi = "{\\rtf1\\ansi ";
    for (int i = 0; i < 20000; ++i)
        paragrafi += "\\pard\\plain\\f0\\fs20\\par ";
    auto* editor = new TfEditor(contesto, QString(QChar(0)) + "Prova");
    ASSERT_TRUE(editor->CaricaRTF(paragrafi + "end}"));
    area.resize(600, 400);
    area.show();
    editor->MostraInArea();
    platform::RichTextView& vista = editor->Editor();
    const QTextLayout* ultimo = vista.document()->lastBlock().layout();
    EXPECT_EQ(editor->RigaStato(), "Line 1  Col 1   INS");
    EXPECT_EQ(ultimo->lineCount(), 0);

    const int posizione = vista.document()->findBlockByNumber(5000).position();
    vista.setCaretPosition(posizione);
    EXPECT_EQ(editor->RigaStato(), "Line 5001  Col 1   INS");
    EXPECT_EQ(ultimo->lineCount(), 0);
    QTextCursor(vista.document()).insertBlock();
    vista.setCaretPosition(posizione + 1);
    EXPECT_EQ(editor->RigaStato(), "Line 5002  Col 1   INS");
    editor->ImpostaModificato(false);
    editor->close();
}

// A typed paragraph that wraps: the line after it is one further than its last, whichever way the
// caret got there, and a change of width counts the lines anew.
TEST_F(Stato, TheLinesOfTypedParagraphsCountOneWayUpAndDown)
{
    auto* editor = new TfEditor(contesto, QString(QChar(0)) + "Prova");
    area.resize(600, 400);
    area.show();
    editor->MostraInArea();
    editor->resize(400, 300);
    QApplication::processEvents();
    platform::RichTextView& vista = editor->Editor();
    QString paragrafo;
    for (int i = 0; i < 40; ++i)
        paragrafo += "parola ";
    QTest::keyClicks(&vista, paragrafo);
    const int righe = vista.document()->firstBlock().layout()->lineCount();
    ASSERT_GE(righe, 3);
    QTest::keyClick(&vista, Qt::Key_Return);
    QTest::keyClick(&vista, Qt::Key_X);
    EXPECT_EQ(editor->RigaStato(), "Line " + QString::number(righe + 1) + "  Col 2   INS");
    QTest::keyClick(&vista, Qt::Key_Up);
    EXPECT_TRUE(editor->RigaStato().startsWith("Line " + QString::number(righe) + " "))
        << editor->RigaStato().toStdString();
    QTest::keyClick(&vista, Qt::Key_Down);
    EXPECT_EQ(editor->RigaStato(), "Line " + QString::number(righe + 1) + "  Col 2   INS");

    editor->resize(250, 300);
    QApplication::processEvents();
    const int strette = vista.document()->firstBlock().layout()->lineCount();
    ASSERT_GT(strette, righe);
    EXPECT_EQ(editor->RigaStato(), "Line " + QString::number(strette + 1) + "  Col 2   INS");
    editor->ImpostaModificato(false);
    editor->close();
}

}  // namespace
