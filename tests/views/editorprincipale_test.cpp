// The editor inside the program: the keys of its text beside the main window's shortcuts, what
// is dropped on its text and on the main window.
#include "app/contesto.h"
#include "editor/dlgtrova.h"
#include "editor/editor.h"
#include "platform/ui/richtextview.h"
#include "tests/shell/messaggiregistrati.h"
#include "tests/views/programmaprova.h"

#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

#include <fstream>

namespace {

class EditorPrincipale : public ::testing::Test {
protected:
    void SetUp() override
    {
        p_ = &programma_.Avvia();
        p_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(p_));
        ASSERT_TRUE(p_->Contesto().Comandi().Esegui("FileNew1"));
        editor_ = TfEditor::DiFinestra(p_->Contesto().FinestraAttiva());
        ASSERT_NE(editor_, nullptr);
    }
    QList<TfEditor*> Editori() const { return p_->findChildren<TfEditor*>(); }

    MessaggiRegistrati messaggi_;
    platform::ScopedMessageSink pozzo_{messaggi_};
    ProgrammaProva programma_;
    TfPrincipale* p_ = nullptr;
    TfEditor* editor_ = nullptr;
};

// Drags `dati` over the middle of `dove` and lets it go there, as the system delivers it: the
// drop happens only where the last move was taken. True when the drop was taken.
bool Lascia(QWidget& dove, const QMimeData& dati)
{
    const QPoint centro = dove.rect().center();
    const Qt::DropActions azioni = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent entra(centro, azioni, &dati, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&dove, &entra);
    if (!entra.isAccepted())
        return false;
    QDragMoveEvent sopra(centro, azioni, &dati, Qt::LeftButton, Qt::NoModifier);
    sopra.setDropAction(entra.dropAction());
    sopra.accept();
    QApplication::sendEvent(&dove, &sopra);
    if (!sopra.isAccepted())
        return false;
    QDropEvent lascia(QPointF(centro), azioni, &dati, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&dove, &lascia);
    return lascia.isAccepted();
}

// Ctrl+B makes the selection bold and plain again; Ctrl+I and Ctrl+U stay the main window's Jump
// and Replace, and change no format.
TEST_F(EditorPrincipale, CtrlBIsBoldBesideTheMainWindowsKeys)
{
    platform::RichTextView& testo = editor_->Editor();
    testo.setFocus();
    testo.insertPlainText("uno due");
    testo.selectAll();
    QTest::keyClick(&testo, Qt::Key_B, Qt::ControlModifier);
    EXPECT_TRUE(editor_->Formato().grassetto);
    QTest::keyClick(&testo, Qt::Key_I, Qt::ControlModifier);
    QTest::keyClick(&testo, Qt::Key_U, Qt::ControlModifier);
    EXPECT_FALSE(editor_->Formato().corsivo);
    EXPECT_FALSE(editor_->Formato().sottolineato);
    bool sostituzione = false;
    for (QWidget* w : QApplication::topLevelWidgets())
        sostituzione = sostituzione || (qobject_cast<TdlgTrova*>(w) && w->isVisible());
    EXPECT_TRUE(sostituzione);
    EXPECT_EQ(testo.toPlainText(), "uno due");
    testo.setFocus();
    QTest::keyClick(&testo, Qt::Key_B, Qt::ControlModifier);
    EXPECT_FALSE(editor_->Formato().grassetto);
    // With nothing selected, what is typed next is bold.
    testo.moveCursor(QTextCursor::End);
    QTest::keyClick(&testo, Qt::Key_B, Qt::ControlModifier);
    QTest::keyClicks(&testo, "x");
    testo.moveCursor(QTextCursor::End);
    testo.moveCursor(QTextCursor::Left, QTextCursor::KeepAnchor);
    EXPECT_TRUE(editor_->Formato().grassetto);
    // A file opened read-only keeps its format.
    testo.setReadOnly(true);
    QTest::keyClick(&testo, Qt::Key_B, Qt::ControlModifier);
    EXPECT_TRUE(editor_->Formato().grassetto);
}

// The editor's position line stands in the status bar while the editor is active: another window
// made active, or the editor closed (with others left or alone), takes it away.
TEST_F(EditorPrincipale, ThePositionLineGoesWithTheActiveEditor)
{
    QLabel* pannello = p_->PannelloStato(1);
    QMdiArea* area = p_->Contesto().Area();
    auto* cornice = qobject_cast<QMdiSubWindow*>(editor_->parentWidget());
    ASSERT_NE(cornice, nullptr);
    editor_->Editor().insertPlainText("uno due");
    editor_->AggiornaStato();
    ASSERT_FALSE(pannello->text().isEmpty());

    QMdiSubWindow* sfogliare = nullptr;
    for (QMdiSubWindow* sotto : area->subWindowList())
        if (sotto != cornice)
            sfogliare = sotto;
    ASSERT_NE(sfogliare, nullptr);
    area->setActiveSubWindow(sfogliare);
    EXPECT_EQ(pannello->text(), "") << "deactivated";
    area->setActiveSubWindow(cornice);
    EXPECT_FALSE(pannello->text().isEmpty());

    messaggi_.risposta = platform::MessageAnswer::No;
    cornice->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(pannello->text(), "") << "closed, a browse window left";

    for (QMdiSubWindow* sotto : area->subWindowList())
        sotto->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(p_->Contesto().Comandi().Esegui("FileNew1"));
    ASSERT_EQ(area->subWindowList().size(), 1);
    TfEditor::DiFinestra(p_->Contesto().FinestraAttiva())->AggiornaStato();
    ASSERT_FALSE(pannello->text().isEmpty());
    area->subWindowList().front()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(pannello->text(), "") << "closed, the last window";
}

// In a document never searched F3 opens the find dialog and F4 the replace dialog: the keys are
// never dead.
TEST_F(EditorPrincipale, F3AndF4OpenTheirDialogsInADocumentNeverSearched)
{
    platform::RichTextView& testo = editor_->Editor();
    testo.insertPlainText("uno due");
    const auto aperto = [this](const char* nome) {
        const auto* dialogo = editor_->findChild<TdlgTrova*>(nome);
        return dialogo && dialogo->isVisible();
    };
    const struct {
        Qt::Key tasto;
        const char* dialogo;
    } casi[] = {{Qt::Key_F3, "dlgTrova"}, {Qt::Key_F4, "dlgSostituisci"}};
    for (const auto& c : casi) {
        p_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(p_));
        testo.setFocus();
        QTest::keyClick(&testo, c.tasto);
        EXPECT_TRUE(aperto(c.dialogo)) << c.dialogo;
        EXPECT_TRUE(editor_->TestoCercato.isEmpty());
        if (auto* dialogo = editor_->findChild<TdlgTrova*>(c.dialogo))
            dialogo->close();
    }
}

// Text and files dragged onto the editor's text are refused: nothing comes in and nothing opens.
// A file dropped on the main window opens in an editor of its own.
TEST_F(EditorPrincipale, DropsOnTheTextAreRefusedAndFilesOnTheMainWindowOpen)
{
    platform::RichTextView& testo = editor_->Editor();
    testo.setPlainText("uno");
    const std::filesystem::path file = programma_.Cartella() / "lettera.txt";
    std::ofstream(file) << "Cara lettera";
    QMimeData parole;
    parole.setText("parole trascinate");
    QMimeData documento;
    documento.setUrls({QUrl::fromLocalFile(QString::fromStdString(file.string()))});

    EXPECT_FALSE(Lascia(*testo.viewport(), parole));
    EXPECT_FALSE(Lascia(*testo.viewport(), documento));
    EXPECT_EQ(testo.toPlainText(), "uno");
    EXPECT_EQ(Editori().size(), 1);

    EXPECT_TRUE(Lascia(*p_->Contesto().Area()->viewport(), documento));
    ASSERT_EQ(Editori().size(), 2);
    EXPECT_EQ(TfEditor::DiFinestra(p_->Contesto().FinestraAttiva())->Editor().toPlainText(), "Cara lettera");
}

// With no document active the font boxes name nothing: not the first font of their list at start,
// not the font and size of a document gone or of one behind another window.
TEST(BarraFormato, WithoutAnActiveDocumentTheFontBoxesNameNothing)
{
    ProgrammaProva programma;
    TfPrincipale& p = programma.Avvia();
    auto* font = p.findChild<QComboBox*>("cbFontTipo");
    auto* dimensione = p.findChild<QComboBox*>("cbFontDim");
    ASSERT_GT(font->count(), 1);
    EXPECT_EQ(font->currentIndex(), -1) << font->currentText().toStdString();
    EXPECT_TRUE(font->currentText().isEmpty());
    EXPECT_TRUE(dimensione->currentText().isEmpty());

    ASSERT_TRUE(p.Contesto().Comandi().Esegui("FileNew1"));
    QMdiSubWindow* documento = p.Contesto().Area()->activeSubWindow();
    ASSERT_NE(TfEditor::DiFinestra(documento), nullptr);
    font->setCurrentIndex(1);
    dimensione->setEditText("14");
    QMdiSubWindow* sfogliare = nullptr;
    for (QMdiSubWindow* sotto : p.Contesto().Area()->subWindowList())
        if (sotto != documento)
            sfogliare = sotto;
    ASSERT_NE(sfogliare, nullptr);
    p.Contesto().Area()->setActiveSubWindow(sfogliare);
    EXPECT_EQ(font->currentIndex(), -1) << "a browse window active";
    EXPECT_TRUE(dimensione->currentText().isEmpty());

    p.Contesto().Area()->setActiveSubWindow(documento);
    font->setCurrentIndex(1);
    dimensione->setEditText("14");
    for (QMdiSubWindow* sotto : p.Contesto().Area()->subWindowList())
        sotto->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(font->currentIndex(), -1) << "every window closed";
    EXPECT_TRUE(dimensione->currentText().isEmpty());
}

}  // namespace
