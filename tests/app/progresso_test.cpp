#include "app/progresso.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <stdexcept>

namespace {

class Progresso : public ::testing::Test {
protected:
    void SetUp() override
    {
        principale.setCentralWidget(area);
        principale.addToolBar(barra);
        for (int tag : {1, 2, -2}) {
            auto* figlio = new QWidget;
            figlio->setProperty("Tag", tag);
            finestre.append(area->addSubWindow(figlio));
        }
        principale.show();
    }

    QMainWindow principale;
    QMdiArea* area = new QMdiArea;
    QToolBar* barra = new QToolBar;
    QList<QMdiSubWindow*> finestre;
    TfProgresso progresso{&principale, area, nullptr};
};

TEST_F(Progresso, WhileShownOnlyTheResultsWindowStaysEnabled)
{
    progresso.SetMassimo(100);
    progresso.Inizia();
    EXPECT_TRUE(progresso.isVisible());
    EXPECT_FALSE(finestre[0]->isEnabled());
    EXPECT_TRUE(finestre[1]->isEnabled());
    EXPECT_FALSE(finestre[2]->isEnabled());
    EXPECT_FALSE(barra->isEnabled());  // no command starts under the running work
    progresso.SetPercentuale(100);
    EXPECT_EQ(progresso.Progresso(), 99);
    progresso.Termina();
    EXPECT_FALSE(progresso.isVisible());
    for (QMdiSubWindow* f : finestre)
        EXPECT_TRUE(f->isEnabled());
    EXPECT_TRUE(barra->isEnabled());
}

TEST_F(Progresso, CloseStopsTheWorkAndTheNextStartBeginsAfresh)
{
    progresso.Inizia();
    progresso.SetProgresso(40);
    progresso.SetStato("step");
    // The state names translations: a name is shown as written, never read as markup.
    EXPECT_EQ(progresso.findChild<QLabel*>("labStato")->textFormat(), Qt::PlainText);
    progresso.findChild<QPushButton*>("bChiudi")->click();
    EXPECT_EQ(progresso.Tag, 1);
    EXPECT_FALSE(progresso.isVisible());
    EXPECT_TRUE(finestre[0]->isEnabled());

    progresso.Inizia();
    EXPECT_EQ(progresso.Tag, 0);
    EXPECT_EQ(progresso.Progresso(), 0);
    EXPECT_EQ(progresso.findChild<QLabel*>("labStato")->text(), "");
    progresso.close();  // the desktop's close request stops the work too
    EXPECT_EQ(progresso.Tag, 1);
    EXPECT_FALSE(progresso.isVisible());
}

// Work started from a modal window: Close and Escape reach the progress window through the window
// system all the same, which opens in the middle of the screen.
TEST_F(Progresso, CloseAndEscapeWorkAboveAModalWindowThatStartedTheWork)
{
    QWidget modale;
    modale.setWindowModality(Qt::ApplicationModal);
    modale.show();
    progresso.Inizia();
    // Centred by its size: the frame, unknown until the window shows, shifts it by its width.
    const QPoint scarto = progresso.frameGeometry().center() - progresso.screen()->availableGeometry().center();
    EXPECT_LE(std::abs(scarto.x()), 4) << scarto.x();
    EXPECT_LE(std::abs(scarto.y()), 4) << scarto.y();
    auto* chiudi = progresso.findChild<QPushButton*>("bChiudi");
    QTest::mouseClick(progresso.windowHandle(), Qt::LeftButton, {}, chiudi->mapTo(&progresso, chiudi->rect().center()));
    EXPECT_EQ(progresso.Tag, 1);
    EXPECT_FALSE(progresso.isVisible());
    progresso.Termina();

    progresso.Inizia();
    QTest::keyClick(progresso.windowHandle(), Qt::Key_Escape);
    EXPECT_EQ(progresso.Tag, 1);
    progresso.Termina();
    modale.hide();

    // Work started from the main window leaves the results window usable: no modality then.
    progresso.Inizia();
    EXPECT_FALSE(progresso.isModal());
    progresso.Termina();
}

TEST_F(Progresso, WorkThatThrowsStillEndsTheProgress)
{
    try {
        ProgressoInCorso inCorso(progresso);
        throw std::runtime_error("failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(progresso.isVisible());
    EXPECT_TRUE(finestre[0]->isEnabled());
}

// Disabled while the work runs, a document passes the keyboard on; when the work ends or is
// stopped the keys go to it again, without a click. A window that went meanwhile takes nothing.
TEST_F(Progresso, TheKeyboardGoesBackToWhatHadItBeforeTheWork)
{
    const struct {
        const char* caso;
        std::function<void(TfProgresso&)> fine;
    } casi[] = {
        {"ended", [](TfProgresso& p) { p.Termina(); }},
        {"stopped with Close",
         [](TfProgresso& p) {
             p.findChild<QPushButton*>("bChiudi")->click();
             p.Termina();
         }},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.caso);
        auto* testo = new QTextEdit;
        testo->setPlainText("one\ntwo\nthree");
        QMdiSubWindow* finestra = area->addSubWindow(testo);
        finestra->show();
        area->setActiveSubWindow(finestra);
        principale.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&principale));
        testo->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), testo);

        progresso.Inizia();
        EXPECT_NE(QApplication::focusWidget(), testo);
        EXPECT_EQ(QApplication::activeWindow(), &progresso);
        caso.fine(progresso);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), testo);
        EXPECT_EQ(area->activeSubWindow(), finestra);
        QTest::keyClick(principale.windowHandle(), Qt::Key_End, Qt::ControlModifier);
        EXPECT_TRUE(testo->textCursor().atEnd());
        delete finestra;
    }

    auto* andato = new QTextEdit;
    QMdiSubWindow* finestra = area->addSubWindow(andato);
    finestra->show();
    andato->setFocus();
    progresso.Inizia();
    delete finestra;
    progresso.Termina();
    EXPECT_FALSE(progresso.isVisible());
}

}  // namespace
