// The editor's line in the status bar: caret, typing mode and the lock keys that are on.
#include "editor/editor.h"
#include "platform/ui/keyboardlocks.h"
#include "platform/ui/richtextview.h"
#include "platform/ui/rtftextdocument.h"
#include "tests/editor/editorfixture.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <cmath>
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

// In a paragraph longer than a text block holds, the line counts every line shown above the caret
// in the paragraph: the text is one font and size, so a line is as far down as its number says.
// The paragraph after it counts one line further, as after any other.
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
    QAbstractTextDocumentLayout* layout = vista.document()->documentLayout();
    layout->blockBoundingRect(terzo);
    const QTextLine linea = terzo.layout()->lineForTextPosition(7);
    const double y = layout->blockBoundingRect(terzo).top() + linea.y() - vista.document()->documentMargin();
    const int attesa = static_cast<int>(std::lround(y / linea.height())) + 1;
    EXPECT_GT(attesa, 3);
    EXPECT_TRUE(editor->RigaStato().startsWith("Line " + QString::number(attesa) + " "))
        << editor->RigaStato().toStdString();
    // The paragraph after it is one line further, as after any paragraph.
    vista.moveCursor(QTextCursor::End);
    EXPECT_TRUE(editor->RigaStato().startsWith("Line 2 ")) << editor->RigaStato().toStdString();
    editor->ImpostaModificato(false);
    editor->close();
}

}  // namespace
