// The editor's line in the status bar: caret, typing mode and the lock keys that are on.
#include "editor/editor.h"
#include "platform/ui/keyboardlocks.h"
#include "platform/ui/richtextview.h"
#include "tests/editor/editorfixture.h"

#include <QTest>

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

}  // namespace
