/*
 * Exercises the translation browse window through a test program whose text the helpers read back
 * as plain lines. Most tests use the Lettura fixture's program and its one open window. They type
 * references or send keys, wheel and scroll-bar moves, then check the window's position, caption,
 * top line and the history. The Riapertura tests start the program, close it, sometimes rewrite
 * its settings, and start it again to see what comes back. Two helpers derive the expected top
 * line and caption from the shown text alone, so the window's own caption is checked against an
 * independent reading of what it displays.
 */
#include "views/visquorel.h"

#include "app/contesto.h"
#include "platform/ui/richtextview.h"
#include "platform/ui/settings.h"
#include "platform/ui/spinbutton.h"
#include "platform/ui/testointerfaccia.h"
#include "shell/navigazione.h"
#include "tests/notes/fixture.h"
#include "tests/support/motoremodificabile.h"
#include "tests/views/programmaprova.h"
#include "views/righe.h"
#include "views/viscoll.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <stdexcept>

namespace {

// Text of the first visible line, counted in the lines RigheTesto splits the control into. value()
// yields an empty string when firstVisibleLine() is past the end, so a mismatch fails a comparison
// instead of reading out of range.
QString RigaInCima(TfVis& vis)
{
    return RigheTesto(*vis.Controllo()).value(vis.Controllo()->firstVisibleLine());
}

// The caption that names the verse on the top line: the verse whose reference begins that line or
// the nearest line above it.
QString DidascaliaDellaCima(TfVis& vis)
{
    // A reference counts only at the very start of a line and only with a space after the verse
    // number. A bare verse number inside a chapter's text, or a line of any other book, does not
    // match.
    static const QRegularExpression inizio(R"(^(Genesis|Exodus|Revelation) (\d+):(\d+) )");
    // Turns the full book name the text shows into the short form the caption uses: a line
    // starting "Genesis 3:7 And" gives "Prova (Gen 3:7)".
    static const QHash<QString, QString> abbreviazioni{{"Genesis", "Gen"}, {"Exodus", "Ex"}, {"Revelation", "Rev"}};
    const QStringList righe = RigheTesto(*vis.Controllo());
    for (int i = vis.Controllo()->firstVisibleLine(); i >= 0; --i) {
        const QRegularExpressionMatch m = inizio.match(righe.value(i));
        if (m.hasMatch())
            return QString("Prova (%1 %2:%3)").arg(abbreviazioni[m.captured(1)], m.captured(2), m.captured(3));
    }
    // Empty when no line at or above the top carries a reference, so an equality check against the
    // window's caption then fails.
    return {};
}

class Lettura : public ConUnaFinestra {
protected:
    // Looks the navigation panel up by object name and dereferences it without a check, so the
    // main window must hold a TNavigazione named "Navigazione".
    TNavigazione& Navigazione() { return *programma.Principale().findChild<TNavigazione*>("Navigazione"); }
};

TEST_F(Lettura, TheFirstRunOpensTheTranslationAtItsStart)
{
    EXPECT_EQ(PosizioneDi(*vis), (Posizione{1, 1, 1}));
    EXPECT_EQ(vis->windowTitle(), "Prova (Gen 1:1)");
    EXPECT_TRUE(RigaInCima(*vis).startsWith("Genesis 1:1 And"));
    EXPECT_FALSE(programma.Principale().Contesto().Occupato());
    EXPECT_FALSE(vis->findChild<QPushButton*>("pulGuida")->isEnabled());  // the fixture has no help pages
    // Nothing stored: the window fills the area instead of its design size in a corner.
    const QMdiArea* area = programma.Principale().Contesto().Area();
    // The frame's geometry must equal the viewport's whole rectangle at the origin. The width
    // check keeps a tiny viewport from passing this trivially.
    EXPECT_EQ(vis->parentWidget()->geometry(), QRect(QPoint(), area->viewport()->size()));
    EXPECT_GT(vis->parentWidget()->width(), 600);
}

TEST_F(Lettura, ATypedReferenceShowsItsChapterWithTheVerseAtTheCaretAndOnTop)
{
    programma.Digita("gn 3:7");
    EXPECT_EQ(PosizioneDi(*vis), (Posizione{1, 3, 7}));
    EXPECT_EQ(vis->windowTitle(), "Prova (Gen 3:7)");
    const QString testo = vis->Controllo()->toPlainText();
    EXPECT_TRUE(testo.startsWith("Genesis 3:1 "));
    EXPECT_TRUE(testo.contains(ProgrammaProva::TestoGenesi(8, 12)));  // six chapters, 3 to 8
    EXPECT_FALSE(testo.contains(ProgrammaProva::TestoGenesi(9, 1)));
    EXPECT_TRUE(testo.mid(vis->Controllo()->caretPosition()).startsWith("7 " + ProgrammaProva::TestoGenesi(3, 7)));
    EXPECT_TRUE(RigaInCima(*vis).startsWith("Genesis 3:7 And"));
    // The verse bar counts verses from the start of the translation. Two full Genesis chapters of
    // 12 verses plus 7 gives 31 for Gen 3:7, the same (chapter - 1) * 12 + verse that the thumb
    // test below moves to.
    EXPECT_EQ(static_cast<TfVisQuorel*>(vis)->BarraVersetti()->value(), 2 * 12 + 7);

    // Once a reference runs, the box is emptied and the typed text, exactly as typed, heads the
    // list of recent inputs.
    EXPECT_EQ(programma.Riferimento().currentText(), "");
    EXPECT_EQ(programma.Riferimento().itemText(0), "gn 3:7");
}

TEST_F(Lettura, AReferenceBeyondTheBookIsClampedAndAnUnknownOneChangesNothing)
{
    programma.Digita("Exodus 9:9");
    // Exodus here has three chapters of five verses, as the scroll bar's maximum below shows.
    // Chapter 9 therefore clamps to 3 and verse 9 to 5.
    EXPECT_EQ(PosizioneDi(*vis), (Posizione{2, 3, 5}));
    EXPECT_EQ(vis->windowTitle(), "Prova (Ex 3:5)");

    // A book the language does not know, or a reference in another book language, says so.
    QLabel* stato = programma.Principale().PannelloStato(0);
    // An unknown book, or a reference in another book language, leaves the window at Ex 3:5 from
    // the clamp above.
    for (const char* ignoto : {"Nowhere 1:1", "Gv 3,16"}) {
        programma.Digita(ignoto);
        EXPECT_EQ(PosizioneDi(*vis), (Posizione{2, 3, 5}));
        EXPECT_EQ(programma.Riferimento().currentText(), ignoto);  // kept for correction
        EXPECT_EQ(stato->text(), QString("Not recognised: ") + ignoto);
    }
    programma.Digita("Gen 2:1");
    // A recognised reference clears the status panel that the failures left.
    EXPECT_EQ(stato->text(), "");
}

// What runs is what was typed: a listed input that begins with the typed text is offered, not
// written into the box.
TEST_F(Lettura, TheRecentInputsOfferAndNeverReplaceTheTypedText)
{
    programma.Digita("Gen 3:7");
    programma.Digita("Ex 1:1");
    QLineEdit& edit = *programma.Riferimento().lineEdit();
    edit.setFocus();
    // Each character goes as its own KeyPress event carrying its text, so the box and its
    // completer see ordinary typing.
    for (const QChar c : QString("Gen 3")) {
        QKeyEvent tasto(QEvent::KeyPress, 0, Qt::NoModifier, c);
        QApplication::sendEvent(&edit, &tasto);
    }
    EXPECT_EQ(programma.Riferimento().currentText(), "Gen 3");
    // Enter goes to the list of offers while it shows.
    QWidget* offerte = programma.Riferimento().completer()->popup();
    // Return goes to the offers popup when the completer shows it, otherwise to the combo. Either
    // way the run must use "Gen 3", which lands on Gen 3:1, not the listed "Gen 3:7".
    Premi(offerte->isVisible() ? *offerte : programma.Riferimento(), Qt::Key_Return);
    EXPECT_EQ(PosizioneDi(*vis), (Posizione{1, 3, 1}));
    EXPECT_EQ(programma.Riferimento().itemText(0), "Gen 3");
}

TEST_F(Lettura, TheSameReferenceTypedTwiceIsListedOnceAsTypedLast)
{
    programma.Digita("Gen 2:1");
    programma.Digita("Gen 3:1");
    // This differs from the first entry only in case. The list keeps a single entry, moved to the
    // top with the latest spelling, so there are two items rather than three.
    programma.Digita("gen 2:1");
    QComboBox& combo = programma.Riferimento();
    ASSERT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(0), "gen 2:1");
    EXPECT_EQ(combo.itemText(1), "Gen 3:1");
}

TEST_F(Lettura, LineDownPastTheSixthChapterShiftsTheWindowAndKeepsTheTopLine)
{
    programma.Digita("Gen 1:2");
    // Down is pressed at most 2000 times while the window is still in chapter 1. From Gen 1:2 the
    // loaded text spans six chapters, and passing its end shifts the loaded text to start at
    // chapter 3.
    for (int i = 0; i < 2000 && PosizioneDi(*vis).capitolo == 1; ++i) {
        const QString cima = RigaInCima(*vis);
        Premi(*vis->Controllo(), Qt::Key_Down);
        if (PosizioneDi(*vis).capitolo != 1) {
            EXPECT_EQ(PosizioneDi(*vis), (Posizione{1, 3, 1}));
            const QStringList righe = RigheTesto(*vis->Controllo());
            // The old top line must now sit exactly one line above the new top. The text was
            // replaced, yet the view moved only by the one line the key asked for.
            EXPECT_EQ(righe.value(vis->Controllo()->firstVisibleLine() - 1), cima);
            EXPECT_TRUE(vis->Controllo()->toPlainText().startsWith("Genesis 3:1 "));
            // The caption follows the top line, not the window's nominal verse 3:1, and the next
            // check makes sure the two differ here.
            EXPECT_EQ(vis->windowTitle(), DidascaliaDellaCima(*vis));
            EXPECT_NE(vis->windowTitle(), "Prova (Gen 3:1)");
        }
    }
    EXPECT_EQ(PosizioneDi(*vis).capitolo, 3);
    EXPECT_EQ(programma.Principale().Contesto().Cronologia().Voci().size(), 1);  // shifting adds no history
}

TEST_F(Lettura, ResizingKeepsTheTopLine)
{
    programma.Digita("gn 3:7");
    ASSERT_TRUE(RigaInCima(*vis).startsWith("Genesis 3:7 And"));
    QWidget* cornice = vis->parentWidget();
    // A wider and a much narrower frame wrap the lines differently. The same verse must still
    // begin the top line after each.
    for (const QSize dimensione : {QSize(880, 600), QSize(340, 300)}) {
        cornice->resize(dimensione);
        EXPECT_TRUE(RigaInCima(*vis).startsWith("Genesis 3:7 And")) << RigaInCima(*vis).toStdString();
    }
}

// However the window's size changes, the verse on its top line stays there, the caption names it,
// and typing the verse the window was sent to brings it back to the top.
TEST_F(Lettura, EveryResizeKeepsTheVerseOnTopAndTheCaptionNamesIt)
{
    QWidget* cornice = vis->parentWidget();
    ContestoApplicazione& contesto = programma.Principale().Contesto();
    // Opens a second window over this one, maximises it, waits for it to render, then closes it.
    // An ASSERT failing inside the lambda returns only from the lambda, so the remaining moves
    // still run.
    const auto sopraEChiusa = [&] {
        programma.Principale().findChild<TNavigazione*>("Navigazione")->ApriTraduzione(0);
        QWidget* sopra = programma.Finestre().back()->parentWidget();
        sopra->showMaximized();
        ASSERT_TRUE(AspettaMostra(*programma.Finestre().back()));
        QApplication::processEvents();
        sopra->close();
    };
    const struct {
        const char* mossa;
        std::function<void()> fai;
    } mosse[] = {
        {"maximise", [&] { cornice->showMaximized(); }},
        {"restore", [&] { cornice->showNormal(); }},
        {"maximise again", [&] { cornice->showMaximized(); }},
        {"a maximised window closed over it", sopraEChiusa},
        {"tile", [&] { contesto.Comandi().Esegui("WindowTileHorizontal1"); }},
        {"cascade", [&] { contesto.Comandi().Esegui("WindowCascade1"); }},
        {"tile side by side", [&] { contesto.Comandi().Esegui("WindowTileVertical1"); }},
        {"main window resized", [&] { programma.Principale().resize(700, 520); }},
        {"main window resized back", [&] { programma.Principale().resize(900, 700); }},
    };
    // For each typed verse, every move is checked in turn: the top verse read with
    // GetPosizioneCima after the move must equal the one before it.
    for (const char* riferimento : {"Gen 2:11", "Gen 7:5"}) {
        programma.Digita(riferimento);
        for (const auto& m : mosse) {
            SCOPED_TRACE(std::string(riferimento) + ", " + m.mossa);
            Posizione prima;
            vis->GetPosizioneCima(prima.libro, prima.capitolo, prima.versetto);
            m.fai();
            QApplication::processEvents();
            Posizione dopo;
            vis->GetPosizioneCima(dopo.libro, dopo.capitolo, dopo.versetto);
            EXPECT_EQ(dopo, prima);
            EXPECT_EQ(vis->windowTitle(), DidascaliaDellaCima(*vis));
        }
        // Scrolling 4 lines away while maximised and then typing the same reference again must put
        // that verse back on top. The references are written in the caption's own form, so "Gen
        // 7:5" must give "Prova (Gen 7:5)".
        cornice->showMaximized();
        vis->Controllo()->scrollLines(4);
        programma.Digita(riferimento);
        EXPECT_EQ(vis->windowTitle(), "Prova (" + QString(riferimento) + ")");
        EXPECT_EQ(vis->windowTitle(), DidascaliaDellaCima(*vis));
        cornice->showNormal();
    }
}

TEST_F(Lettura, PageDownAndTheWheelScrollOnThroughTheChapters)
{
    // A vertical angle delta of -120 is one wheel notch towards the end of the text.
    QWheelEvent rotella(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
    QApplication::sendEvent(vis->Controllo()->viewport(), &rotella);
    EXPECT_GT(vis->Controllo()->firstVisibleLine(), 0);

    // PageDown repeats, at most 200 times, until the window leaves chapter 1. It lands on Gen 3:1
    // because the shift starts the loaded text there.
    for (int i = 0; i < 200 && PosizioneDi(*vis).capitolo == 1; ++i)
        Premi(*vis->Controllo(), Qt::Key_PageDown);
    EXPECT_EQ(PosizioneDi(*vis), (Posizione{1, 3, 1}));
    EXPECT_GT(vis->Controllo()->firstVisibleLine(), 0);  // the old page stays in view
    // Nothing was typed in this test, so an empty history shows that scrolling and shifting add no
    // entries.
    EXPECT_TRUE(programma.Principale().Contesto().Cronologia().Voci().isEmpty());
}

// However the text moves under it (keys, the wheel, the verse scroll bar's arrows, the chapters
// shifting at either end), the caption names the verse on the top line.
TEST_F(Lettura, TheCaptionFollowsTheVerseOnTheTopLine)
{
    programma.Digita("Gen 5:1");
    QScrollBar* barra = static_cast<TfVisQuorel*>(vis)->BarraVersetti();
    // Sends one wheel event with the given vertical delta to the viewport: -120 is one notch down,
    // 120 one notch up.
    const auto rotella = [this](int delta) {
        QWheelEvent evento(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                           Qt::NoScrollPhase, false);
        QApplication::sendEvent(vis->Controllo()->viewport(), &evento);
    };
    const struct {
        const char* mossa;
        std::function<void()> fai;
    } mosse[] = {
        {"Down", [this] { Premi(*vis->Controllo(), Qt::Key_Down); }},
        {"Up", [this] { Premi(*vis->Controllo(), Qt::Key_Up); }},
        {"wheel down", [&] { rotella(-120); }},
        {"wheel up", [&] { rotella(120); }},
        {"arrow down", [barra] { barra->triggerAction(QAbstractSlider::SliderSingleStepAdd); }},
        {"arrow up", [barra] { barra->triggerAction(QAbstractSlider::SliderSingleStepSub); }},
        {"Page Down", [this] { Premi(*vis->Controllo(), Qt::Key_PageDown); }},
        {"Page Up", [this] { Premi(*vis->Controllo(), Qt::Key_PageUp); }},
    };
    // Each move runs 40 times. After every step the caption must equal the one read from the text,
    // and at least two different captions must appear over the 40 steps, so a caption that never
    // changes fails.
    for (const auto& m : mosse) {
        QSet<QString> didascalie;
        for (int i = 0; i < 40; ++i) {
            m.fai();
            ASSERT_EQ(vis->windowTitle(), DidascaliaDellaCima(*vis)) << m.mossa << " " << i;
            didascalie.insert(vis->windowTitle());
        }
        EXPECT_GT(didascalie.size(), 1) << m.mossa;
    }
    // A typed reference names the verse typed.
    programma.Digita("Ex 2:3");
    EXPECT_EQ(vis->windowTitle(), "Prova (Ex 2:3)");
}

TEST_F(Lettura, PageUpAtTheFirstChapterAndCtrlEndAtTheLastVerse)
{
    programma.Digita("Gen 1:1");
    const QString testo = vis->Controllo()->toPlainText();
    // PageUp at the very first verse has nothing before it, so both the position and the whole
    // text stay as they were.
    Premi(*vis->Controllo(), Qt::Key_PageUp);
    EXPECT_EQ(PosizioneDi(*vis), (Posizione{1, 1, 1}));
    EXPECT_EQ(vis->Controllo()->toPlainText(), testo);

    // Ctrl+End goes to the last verse of the translation, Rev 22:21 here, and Ctrl+Home goes back
    // to Gen 1:1.
    Premi(*vis->Controllo(), Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(PosizioneDi(*vis), (Posizione{66, 22, 21}));
    Premi(*vis->Controllo(), Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(PosizioneDi(*vis), (Posizione{1, 1, 1}));
}

TEST_F(Lettura, TheVerseScrollBarMovesToTheVerseOfItsThumb)
{
    QScrollBar* barra = static_cast<TfVisQuorel*>(vis)->BarraVersetti();
    // The maximum counts every verse: ten Genesis chapters of 12, three Exodus chapters of 5 and
    // 22 Revelation chapters of 21, so 120 + 15 + 462 = 597.
    EXPECT_EQ(barra->maximum(), 10 * 12 + 3 * 5 + 22 * 21);
    barra->setSliderPosition(12 + 5);
    // Setting the slider position moves nothing by itself; sliderReleased acts as the end of a
    // drag. Thumb 17 = 12 + 5 maps to Gen 2:5, and the jump makes one history entry.
    emit barra->sliderReleased();
    EXPECT_EQ(PosizioneDi(*vis), (Posizione{1, 2, 5}));
    EXPECT_EQ(barra->value(), 17);
    EXPECT_EQ(programma.Principale().Contesto().Cronologia().Voci().size(), 1);

    // The arrows scroll the text a line and leave the thumb on the window's verse.
    const int cima = vis->Controllo()->firstVisibleLine();
    // An arrow step scrolls the text by one line but leaves the bar's value on the window's verse,
    // 17.
    barra->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(vis->Controllo()->firstVisibleLine(), cima + 1);
    EXPECT_EQ(barra->value(), 17);
    EXPECT_EQ(vis->windowTitle(), DidascaliaDellaCima(*vis));
}

TEST_F(Lettura, AWindowOpenedWhileAnotherRendersWaitsAndThenKeepsItsTopLines)
{
    programma.Digita("Gen 5:1");
    const QStringList righe = RigheTesto(*vis->Controllo());
    ASSERT_GT(righe.size(), 20);
    TfPrincipale& p = programma.Principale();
    // With the context marked busy, the render of the new window, opened at Gen 5:1 like the
    // first, must wait.
    p.Contesto().ImpostaOccupato(true);
    auto* nuova = new TfVisQuorel(p.Contesto(), nullptr, 0, 1, 5, 1);
    nuova->MostraInArea();
    nuova->parentWidget()->setGeometry(vis->parentWidget()->geometry());  // the lines wrap alike
    nuova->RipristinaRighe("nothing like it", righe[11]);
    // Three of the window's first ticks (200 ms) go by while the program is busy.
    EXPECT_FALSE(Aspetta([&] { return nuova->Mostrata(); }, 600));
    p.Contesto().ImpostaOccupato(false);
    ASSERT_TRUE(AspettaMostra(*nuova));
    // Only the second line matched: the line before it is the top one, and the caption names its
    // verse.
    EXPECT_EQ(nuova->Controllo()->firstVisibleLine(), 10);
    EXPECT_EQ(nuova->windowTitle(), "Prova (Gen 5:11)");
    EXPECT_FALSE(p.Contesto().Occupato());
}

TEST_F(Lettura, SynchronisedWindowsMoveTogetherWithOneHistoryEntry)
{
    Navigazione().ApriTraduzione(0);
    Navigazione().ApriTraduzione(0);
    ASSERT_EQ(programma.Finestre().size(), 3);
    TfVis* seconda = programma.Finestre()[1];
    TfVis* terza = programma.Finestre()[2];
    ASSERT_TRUE(AspettaMostra(*seconda));
    ASSERT_TRUE(AspettaMostra(*terza));
    ASSERT_EQ(programma.Attiva(), terza);
    // Only the first and third windows are synchronised. The second is left out and must stay at
    // Gen 1:1.
    vis->SetSinc(true);
    terza->SetSinc(true);
    const qsizetype prima = programma.Principale().Contesto().Cronologia().Voci().size();

    // Typing goes to the active third window, and the first follows it.
    programma.Digita("Ex 2:3");
    EXPECT_EQ(PosizioneDi(*terza), (Posizione{2, 2, 3}));
    EXPECT_EQ(PosizioneDi(*vis), (Posizione{2, 2, 3}));
    EXPECT_EQ(PosizioneDi(*seconda), (Posizione{1, 1, 1}));
    EXPECT_EQ(vis->windowTitle(), "Prova (Ex 2:3)");
    // The synchronised move adds a single history entry, not one per window.
    EXPECT_EQ(programma.Principale().Contesto().Cronologia().Voci().size(), prima + 1);
}

TEST_F(Lettura, BackAndForwardWalkTheHistory)
{
    TfPrincipale& p = programma.Principale();
    for (const char* r : {"Gen 2:1", "Gen 3:1"})
        programma.Digita(r);
    const QStringList voci = {"Gen 1:1", "Gen 2:1", "Gen 3:1"};
    ASSERT_EQ(p.Contesto().Cronologia().Voci(), QStringList(voci.mid(1)));
    // Replaces the history with three entries and puts the index on the last, so Back has a target
    // and Forward will have one after it.
    ImpostaCronologia(p.Contesto().Cronologia(), voci, 2);

    QToolButton* indietro = p.Pulsante("tbutNavIndietro");
    QToolButton* avanti = p.Pulsante("tbutNavAvanti");
    // Back moves the window to the previous entry and keeps all three entries. Each button's
    // tooltip ends with the reference it would go to.
    indietro->click();
    EXPECT_EQ(PosizioneDi(*vis), (Posizione{1, 2, 1}));
    EXPECT_EQ(p.Contesto().Cronologia().Voci(), voci);
    EXPECT_EQ(p.Contesto().Cronologia().Indice(), 1);
    EXPECT_TRUE(indietro->isEnabled());
    EXPECT_TRUE(avanti->isEnabled());
    EXPECT_TRUE(avanti->toolTip().endsWith("Gen 3:1"));
    EXPECT_TRUE(indietro->toolTip().endsWith("Gen 1:1"));

    avanti->click();
    EXPECT_EQ(PosizioneDi(*vis), (Posizione{1, 3, 1}));
    EXPECT_EQ(p.Contesto().Cronologia().Indice(), 2);
    EXPECT_FALSE(avanti->isEnabled());

    indietro->click();
    // Typing after going back drops the forward entry "Gen 3:1" and appends the new reference at
    // index 2. Forward is then disabled and shows its bare tooltip.
    programma.Digita("Ex 1:1");
    EXPECT_EQ(p.Contesto().Cronologia().Voci(), (QStringList{"Gen 1:1", "Gen 2:1", "Ex 1:1"}));
    EXPECT_EQ(p.Contesto().Cronologia().Indice(), 2);
    EXPECT_FALSE(avanti->isEnabled());
    EXPECT_EQ(avanti->toolTip(), "Forward");

    // Back onto the present position still pushes and drops exactly one entry.
    ImpostaCronologia(p.Contesto().Cronologia(), {"Gen 1:1", "Ex 1:1", "Gen 3:1"}, 2);
    indietro->click();
    EXPECT_EQ(p.Contesto().Cronologia().Voci(), (QStringList{"Gen 1:1", "Ex 1:1", "Gen 3:1"}));
    EXPECT_EQ(p.Contesto().Cronologia().Indice(), 1);
}

TEST_F(Lettura, SpinButtonsStepAcrossChaptersAndBooks)
{
    // Traced on the fixture's sizes. Vers +1 goes from Gen 1:12 to 2:1 and from Gen 10:12 to Ex
    // 1:1; Vers -1 from Ex 1:1 goes back to Gen 10:12. Gen 1:1 and Rev 22:21 have nowhere further
    // to go. Cap -1 from Ex 1:4 lands on Gen 10:1 with the verse reset to 1. Lib +1 from Gen 5:5
    // starts Exodus at 1:1.
    const struct {
        const char* da;
        const char* spin;
        int passo;
        Posizione attesa;
    } casi[] = {
        {"Gen 1:1", "Vers", -1, {1, 1, 1}},     {"Gen 1:12", "Vers", 1, {1, 2, 1}},
        {"Gen 10:12", "Vers", 1, {2, 1, 1}},    {"Ex 1:1", "Vers", -1, {1, 10, 12}},
        {"Rev 22:21", "Vers", 1, {66, 22, 21}}, {"Gen 10:4", "Cap", 1, {2, 1, 1}},
        {"Ex 1:4", "Cap", -1, {1, 10, 1}},      {"Gen 5:5", "Lib", 1, {2, 1, 1}},
    };
    // The arrows carry no value to show: the up one steps back, the down one forward.
    for (const auto& c : casi) {
        programma.Digita(c.da);
        // The spin boxes are found by name: "seNav" followed by Vers, Cap or Lib.
        auto* spin = programma.Principale().findChild<platform::SpinButton*>(QString("seNav") + c.spin);
        ASSERT_TRUE(spin && spin->isEnabled());
        (c.passo < 0 ? spin->upButton() : spin->downButton())->click();
        EXPECT_EQ(PosizioneDi(*vis), c.attesa) << c.da << " " << c.spin << " " << c.passo;
    }
}

TEST_F(Lettura, ASearchFromTheBarListsTheHitsAndGoesToTheFirst)
{
    TfPrincipale& p = programma.Principale();
    auto* espressione = p.findChild<QComboBox*>("cbNavEspressione");
    auto* colpi = p.findChild<QComboBox*>("cbNavRicercaVers");
    // Sets the engine's MultipleVolte to 1 before searching. The last check shows it is still 1
    // after all the searches below.
    MotoreModificabile(p.Contesto()).Formato.SetMultipleVolte(1);
    espressione->setEditText("jordan");
    // One hit, Ex 2:4: the hit list holds it and is enabled, and the window jumps there. The
    // expression heads the recent list while the box empties.
    Premi(*espressione, Qt::Key_Return);
    ASSERT_EQ(colpi->count(), 1);
    EXPECT_EQ(colpi->itemText(0), "Ex 2:4");
    EXPECT_TRUE(colpi->isEnabled());
    EXPECT_EQ(PosizioneDi(*vis), (Posizione{2, 2, 4}));
    EXPECT_EQ(espressione->itemText(0), "jordan");
    EXPECT_EQ(espressione->currentText(), "");

    // An expression that finds nothing, or that is wrong, says why and stays for correction.
    const struct {
        const char* espressione;
        QString avviso;
    } falliti[] = {
        {"nowhere", "Nothing found"},
        {"(jordan", "Round brackets"},
        {"[jordan", "Square brackets"},
        {"jordan &", "Syntax error at 7"},
    };
    // A failed search empties the hit list but keeps it enabled and moves nothing. It leaves the
    // expression in the box and shows the reason in the first status panel.
    for (const auto& f : falliti) {
        espressione->setEditText(f.espressione);
        Premi(*espressione, Qt::Key_Return);
        EXPECT_EQ(colpi->count(), 0) << f.espressione;
        EXPECT_TRUE(colpi->isEnabled());
        EXPECT_EQ(PosizioneDi(*vis), (Posizione{2, 2, 4}));
        EXPECT_EQ(espressione->currentText(), f.espressione);
        EXPECT_EQ(p.PannelloStato(0)->text(), f.avviso) << f.espressione;
    }
    EXPECT_EQ(espressione->itemText(0), "jordan");
    EXPECT_EQ(p.Contesto().Testo().Formato.MultipleVolte(), 1);  // restored after each search
}

TEST_F(Lettura, ThePopupSearchesTheWordAtTheCaret)
{
    programma.Digita("Ex 2:4");
    const QString testo = vis->Controllo()->toPlainText();
    // The caret sits two characters inside "Jordan", so the word has to be found by looking both
    // ways from it.
    vis->Controllo()->setCaretPosition(static_cast<int>(testo.indexOf("Jordan")) + 2);
    QMenu menu;
    vis->PreparaMenu(menu);
    QAction* parola = menu.findChild<QAction*>("pmRicVocaro");
    ASSERT_NE(parola, nullptr);
    EXPECT_EQ(parola->text(), "Jordan");
    // Moving away before triggering shows that the action keeps the word found when the menu was
    // built. It runs the search and lands on the single hit, Ex 2:4.
    programma.Digita("Gen 1:1");
    parola->trigger();
    EXPECT_EQ(PosizioneDi(*vis), (Posizione{2, 2, 4}));
    EXPECT_EQ(programma.Principale().findChild<QComboBox*>("cbNavRicercaVers")->itemText(0), "Ex 2:4");
}

TEST_F(Lettura, ThePopupTakesEveryLetterOfTheTextsCodingIntoTheWord)
{
    // The RTF's \'9c and \'8a are escaped bytes of its ANSI code page. The expected words show
    // each of them must count as a letter of its word, not as a break.
    vis->Controllo()->loadRtf("{\\rtf1\\ansi Le c\\'9cur d'\\'8aaron}");
    const struct {
        const char* dopo;
        QString parola;
    } casi[] = {{"Le c", QString::fromUtf8("cœur")}, {"d'", QString::fromUtf8("Šaron")}};
    for (const auto& c : casi) {
        const QString testo = vis->Controllo()->toPlainText();
        // The caret goes right after "Le c" and right after "d'". The word must reach back over
        // the letter before the caret, while the apostrophe ends the word before "Šaron".
        vis->Controllo()->setCaretPosition(static_cast<int>(testo.indexOf(c.dopo) + qstrlen(c.dopo)));
        QMenu menu;
        vis->PreparaMenu(menu);
        EXPECT_EQ(menu.findChild<QAction*>("pmRicVocaro")->text(), c.parola) << c.dopo;
    }
}

TEST_F(Lettura, TheSelectionPrintsAsADocumentOfItsOwnUnderTheWindowsName)
{
    QMenu vuoto;
    vis->PreparaMenu(vuoto);
    // With nothing selected, Print is off.
    EXPECT_FALSE(vuoto.findChild<QAction*>("pmStampa")->isEnabled());

    const QString testo = vis->Controllo()->toPlainText();
    const int inizio = static_cast<int>(testo.indexOf("Genesis 1:2"));
    // Selects exactly the 11 characters of "Genesis 1:2". The print document holds just them, and
    // its title is the window's name "Prova", not its caption.
    vis->Controllo()->select(inizio, inizio + 11);
    QMenu menu;
    vis->PreparaMenu(menu);
    EXPECT_TRUE(menu.findChild<QAction*>("pmCopia")->isEnabled());
    EXPECT_TRUE(menu.findChild<QAction*>("pmStampa")->isEnabled());
    const auto documento = vis->DocumentoSelezione();
    EXPECT_EQ(documento->toPlainText(), "Genesis 1:2");
    EXPECT_EQ(documento->metaInformation(QTextDocument::DocumentTitle), "Prova");
}

// A window whose render fails.
class VisGuasta : public TfVis {
public:
    // Every render of this window throws. Tick exposes the protected TimStatoTick, so a test
    // drives one timer step directly instead of waiting for the timer.
    explicit VisGuasta(ContestoApplicazione& contesto) : TfVis(contesto)
    {
        titolo = "Guasta";
        timStato.setInterval(kPrimoIntervallo);
    }
    void Tick() { TimStatoTick(); }

protected:
    void Mostra(bool) override { throw std::runtime_error("render failed"); }
};

TEST_F(Lettura, AFailedRenderLeavesTheBusyFlagAndTheHistoryIndexSound)
{
    TfPrincipale& p = programma.Principale();
    auto* guasta = new VisGuasta(p.Contesto());
    guasta->MostraInArea();
    // The exception escapes Tick, yet the context is not left busy.
    EXPECT_THROW(guasta->Tick(), std::runtime_error);
    EXPECT_FALSE(p.Contesto().Occupato());

    ImpostaCronologia(p.Contesto().Cronologia(), {"Gen 2:1", "Gen 1:1"}, 1);
    ASSERT_EQ(programma.Attiva(), guasta);
    // With the broken window active, Back throws from its render, and the history index must still
    // be a valid one, not -1.
    EXPECT_THROW(Navigazione().Indietro(), std::runtime_error);
    EXPECT_GE(p.Contesto().Cronologia().Indice(), 0);

    guasta->close();
    // After the broken window closes, a new translation window still renders, so the failures left
    // nothing that blocks it.
    Navigazione().ApriTraduzione(0);
    EXPECT_TRUE(AspettaMostra(*programma.Finestre().back()));
}

TEST(Riapertura, CloseAndRestartReopenTheWindowsAtTheirVersesAndTopLines)
{
    ProgrammaProva programma;
    programma.Avvia();
    TfVis* prima = programma.Finestre().front();
    ASSERT_TRUE(AspettaMostra(*prima));
    // The first window goes to Gen 4:5 and is scrolled three lines. The second goes to Ex 2:2, is
    // synchronised, and is still active when the program closes.
    programma.Digita("Gen 4:5");
    prima->Controllo()->scrollLines(3);
    const QString cimaPrima = RigaInCima(*prima);
    programma.Principale().findChild<TNavigazione*>("Navigazione")->ApriTraduzione(0);
    TfVis* seconda = programma.Finestre().back();
    ASSERT_TRUE(AspettaMostra(*seconda));
    programma.Digita("Ex 2:2");
    seconda->SetSinc(true);
    programma.Chiudi();

    programma.Avvia();
    const QList<TfVis*> finestre = programma.Finestre();
    ASSERT_EQ(finestre.size(), 2);
    for (TfVis* f : finestre)
        ASSERT_TRUE(AspettaMostra(*f));
    // Scrolled three lines past the verse typed, the window comes back at the verse on its top line.
    EXPECT_EQ(PosizioneDi(*finestre[0]), (Posizione{1, 4, 8}));
    EXPECT_EQ(RigaInCima(*finestre[0]), cimaPrima);
    // The sync box, the active window and the positions come back, but the history does not: it is
    // empty with index -1.
    EXPECT_FALSE(finestre[0]->GetSinc());
    EXPECT_EQ(PosizioneDi(*finestre[1]), (Posizione{2, 2, 2}));
    EXPECT_TRUE(finestre[1]->GetSinc());
    EXPECT_EQ(programma.Attiva(), finestre[1]);
    EXPECT_TRUE(programma.Principale().Contesto().Cronologia().Voci().isEmpty());
    EXPECT_EQ(programma.Principale().Contesto().Cronologia().Indice(), -1);
}

// A maximised window comes back maximised with the same verse on top, and its caption names that
// verse: the one typed, or the one the reader scrolled to by lines.
TEST(Riapertura, AMaximisedWindowComesBackAtItsTopVerseAndNamesIt)
{
    // Each case starts its own program. From Gen 10:11, three Down presses pass 10:12 and the
    // empty line between the books, so Ex 1:1 is on top and the caption names it.
    const struct {
        const char* riferimento;
        int righe;  // lines scrolled down after typing it
        const char* didascalia;
    } casi[] = {
        {"Gen 10:12", 0, "Prova (Gen 10:12)"},
        {"Gen 10:11", 3, "Prova (Ex 1:1)"},
        {"Gen 10:12", 1, "Prova (Gen 10:12)"},  // an empty line between the books on top
        {"Gen 4:5", 0, "Prova (Gen 4:5)"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.riferimento);
        ProgrammaProva programma;
        programma.Avvia();
        TfVis* vis = programma.Finestre().front();
        ASSERT_TRUE(AspettaMostra(*vis));
        vis->parentWidget()->showMaximized();
        programma.Digita(c.riferimento);
        for (int i = 0; i < c.righe; ++i)
            Premi(*vis->Controllo(), Qt::Key_Down);
        const QString cima = RigaInCima(*vis);
        programma.Chiudi();

        programma.Avvia();
        ASSERT_EQ(programma.Finestre().size(), 1);
        TfVis* tornata = programma.Finestre().front();
        ASSERT_TRUE(AspettaMostra(*tornata));
        // The maximised state comes back too, with the same top line and the case's caption.
        EXPECT_TRUE(tornata->parentWidget()->isMaximized());
        EXPECT_EQ(RigaInCima(*tornata), cima);
        EXPECT_EQ(tornata->windowTitle(), c.didascalia);
    }
}

// A maximised window under another maximised one is stored at the verse it shows, not one its
// hidden frame would show at another size.
TEST(Riapertura, AMaximisedWindowUnderAnotherComesBackAtItsVerse)
{
    ProgrammaProva programma;
    programma.Avvia();
    TfVis* sotto = programma.Finestre().front();
    ASSERT_TRUE(AspettaMostra(*sotto));
    // Both windows are maximised, so the lower one is hidden behind the upper. Typing Ex 2:2 moves
    // only the upper one, and the lower keeps Gen 2:11.
    sotto->parentWidget()->showMaximized();
    programma.Digita("Gen 2:11");
    programma.Principale().findChild<TNavigazione*>("Navigazione")->ApriTraduzione(0);
    TfVis* sopra = programma.Finestre().back();
    ASSERT_TRUE(AspettaMostra(*sopra));
    sopra->parentWidget()->showMaximized();
    programma.Digita("Ex 2:2");
    EXPECT_EQ(sotto->windowTitle(), "Prova (Gen 2:11)");
    programma.Chiudi();

    programma.Avvia();
    const QList<TfVis*> finestre = programma.Finestre();
    ASSERT_EQ(finestre.size(), 2);
    ASSERT_TRUE(AspettaMostra(*finestre[0]));
    Posizione cima;
    // The restored lower window's top verse is compared, not its nominal position.
    finestre[0]->GetPosizioneCima(cima.libro, cima.capitolo, cima.versetto);
    EXPECT_EQ(cima, (Posizione{1, 2, 11}));
    EXPECT_EQ(finestre[0]->windowTitle(), "Prova (Gen 2:11)");
}

// Settings written before the window was stored at its top verse hold the verse the window was
// moved to and top lines scrolled further on: the view comes back at those lines and the caption
// names the verse they show, not the stored one.
TEST(Riapertura, AnOlderStoredWindowNamesTheVerseOfItsTopLines)
{
    ProgrammaProva programma;
    programma.Avvia();
    TfVis* vis = programma.Finestre().front();
    ASSERT_TRUE(AspettaMostra(*vis));
    programma.Digita("Gen 5:4");
    const QString cima = RigaInCima(*vis);
    programma.Chiudi();
    {
        platform::Settings registro;
        // Overwrites window 1's stored chapter and verse with 3 and 7 while the stored top lines
        // still show Gen 5:4.
        registro.writeString("Sfogliare", "Capitolo1", "3");
        registro.writeString("Sfogliare", "Versetto1", "7");
        registro.sync();
    }

    programma.Avvia();
    ASSERT_EQ(programma.Finestre().size(), 1);
    TfVis* tornata = programma.Finestre().front();
    ASSERT_TRUE(AspettaMostra(*tornata));
    EXPECT_EQ(RigaInCima(*tornata), cima);
    // The stored top lines win: the view shows the old top line and the caption names Gen 5:4, not
    // the stored 3:7.
    EXPECT_EQ(tornata->windowTitle(), "Prova (Gen 5:4)");
}

TEST(Riapertura, AWindowCountBeyondTheStoredWindowsStopsAtTheFirstMissingOne)
{
    ProgrammaProva programma;
    {
        platform::Settings registro;
        // The count is the largest 32-bit int and Finestra2 is absent. Reading stops at that first
        // missing entry, so one window opens and Finestra3 is never reached.
        registro.writeInteger("Sfogliare", "nFinestre", 2147483647);
        registro.writeString("Sfogliare", "Finestra1", "Prova");
        registro.writeString("Sfogliare", "Finestra3", "Prova");
        registro.sync();
    }
    programma.Avvia();
    EXPECT_EQ(programma.Finestre().size(), 1);
}

// The window over all the collections is stored under its name in the language of the day: it comes
// back in another language, as it does from the settings of an older run in a third one. A stored
// name that is no translation, no collection and no language's name of that window opens nothing.
TEST(Riapertura, TheWindowOverAllTheCollectionsComesBackInAnyLanguage)
{
    ProgrammaProva programma;
    // InLingua runs for French, then English. The program starts in the last of them, English, as
    // the LinguaDLL check confirms.
    for (const char* lingua : {"qrlintfr.txt", "qrlinten.txt"})
        programma.InLingua(lingua);
    std::filesystem::create_directories(programma.Cartella() / "utente");
    for (const char* nome : {"Appunti", "Lettere"})
        fixture::Collection(programma.Cartella() / "utente", nome, "Titolo\r\n", fixture::Offsets({0}),
                            std::string("Testo") + '\0');
    // Returns the first collection window. The all-collections window is the only one opened in
    // this test.
    auto tutte = [&programma]() -> TfVisColl* {
        for (TfVis* vis : programma.Finestre())
            if (auto* collezione = qobject_cast<TfVisColl*>(vis))
                return collezione;
        return nullptr;
    };
    TfPrincipale& p = programma.Avvia();
    ASSERT_EQ(p.LinguaDLL, "qrlinten.txt");
    p.findChild<QAction*>("VisualNotaTutte")->trigger();
    ASSERT_NE(tutte(), nullptr);
    EXPECT_EQ(tutte()->Collezione(), "All collections");
    tutte()->VaiA(1, 2, 3, false);
    programma.Chiudi();

    programma.InLingua("qrlintit.txt");
    programma.Avvia();
    // Stored under the English name, the window reopens under the Italian name that interface text
    // 318 gives.
    ASSERT_NE(tutte(), nullptr) << "stored in English, back in Italian";
    EXPECT_EQ(tutte()->Collezione(), TestoInterfaccia(318));
    EXPECT_EQ(tutte()->Collezione(), "Tutte le collezioni");
    EXPECT_EQ(PosizioneDi(*tutte()), (Posizione{1, 2, 3}));
    programma.Chiudi();

    {
        platform::Settings registro;
        // Three stored windows: the all-collections window under its French name, a collection
        // that does not exist, and the translation Prova. The missing collection opens nothing,
        // yet the entry after it still opens, so two windows come back.
        registro.writeInteger("Sfogliare", "nFinestre", 3);
        registro.writeString("Sfogliare", "Finestra1", "Toutes les collections");
        registro.writeString("Sfogliare", "Finestra2", "Collezione cancellata");
        registro.writeString("Sfogliare", "Finestra3", "Prova");
        registro.sync();
    }
    programma.Avvia();
    ASSERT_EQ(programma.Finestre().size(), 2);
    ASSERT_NE(tutte(), nullptr) << "stored in French by an older run";
    EXPECT_EQ(tutte()->Collezione(), "Tutte le collezioni");
}

// The text's pop-up menu waits in a loop of its own, in which the window may be closed (by another
// program, say): the window, and the menu it owns, stay whole until the menu is over, then go.
TEST_F(Lettura, AWindowClosedWhileItsPopUpMenuIsOpenGoesOnceTheMenuIsOver)
{
    QPointer<TfVis> guardia(vis);
    bool chiusa = false;
    // Fires inside the pop-up menu's own event loop, closing the window's MDI frame while the menu
    // is open, then the menu. If no pop-up is active yet, nothing happens, chiusa stays false and
    // the assert below fails.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        chiusa = qobject_cast<QMdiSubWindow*>(vis->parentWidget())->close();
        menu->close();
    });
    vis->MostraMenu(*vis->Controllo(), QPoint(5, 5));
    ASSERT_TRUE(chiusa);
    // Right after the menu ends the window still exists. It goes only when deferred deletes are
    // delivered, leaving the program with no windows.
    ASSERT_FALSE(guardia.isNull());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guardia.isNull());
    EXPECT_TRUE(programma.Finestre().isEmpty());
}

}  // namespace
