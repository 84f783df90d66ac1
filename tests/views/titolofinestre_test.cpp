// The workspace's windows: the buttons on a title bar take the first click, also right after a click
// on the title bar itself with the pointer gone to the button in one step; a window that closes
// hands the keyboard back to the one the user came from.
#include "app/contesto.h"
#include "tests/views/programmaprova.h"
#include "views/vis.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <gtest/gtest.h>

#include <functional>

namespace {

QPoint Centro(const QMdiSubWindow& finestra, QStyle::SubControl parte)
{
    QStyleOptionTitleBar opzione;
    opzione.initFrom(&finestra);
    opzione.subControls = QStyle::SC_All;
    opzione.titleBarFlags = finestra.windowFlags();
    opzione.titleBarState = static_cast<int>(finestra.windowState());
    opzione.text = finestra.windowTitle();
    opzione.icon = finestra.windowIcon();
    const int bordo = finestra.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &finestra);
    const int alto = finestra.style()->pixelMetric(QStyle::PM_TitleBarHeight, &opzione, &finestra);
    opzione.rect = QRect(bordo, bordo, finestra.width() - 2 * bordo, alto - bordo);
    return finestra.style()->subControlRect(QStyle::CC_TitleBar, &opzione, parte, &finestra).center();
}

// The pointer goes to `dove` in one move, and presses and lets go there.
void Clic(QMdiSubWindow& finestra, const QPoint& dove)
{
    const QPointF globale = finestra.mapToGlobal(QPointF(dove));
    for (const auto& [tipo, tasto] :
         {std::pair{QEvent::MouseMove, Qt::NoButton}, std::pair{QEvent::MouseButtonPress, Qt::LeftButton},
          std::pair{QEvent::MouseButtonRelease, Qt::LeftButton}}) {
        QMouseEvent evento(tipo, QPointF(dove), globale, tasto, tipo == QEvent::MouseButtonPress ? tasto : Qt::NoButton,
                           Qt::NoModifier);
        QApplication::sendEvent(&finestra, &evento);
    }
}

TEST(TitoloFinestre, AButtonTakesTheFirstClickAfterAClickOnTheTitleBar)
{
    const struct {
        QStyle::SubControl pulsante;
        const char* nome;
        std::function<bool(const QMdiSubWindow&)> fatto;
    } casi[] = {
        {QStyle::SC_TitleBarMaxButton, "maximise", [](const QMdiSubWindow& f) { return f.isMaximized(); }},
        {QStyle::SC_TitleBarMinButton, "minimise", [](const QMdiSubWindow& f) { return f.isMinimized(); }},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        ProgrammaProva programma;
        programma.Avvia();
        TfVis* vis = programma.Attiva();
        ASSERT_TRUE(vis);
        auto* finestra = qobject_cast<QMdiSubWindow*>(vis->parentWidget());
        ASSERT_TRUE(finestra);
        finestra->showNormal();
        finestra->setGeometry(10, 10, 600, 400);
        QApplication::processEvents();
        ASSERT_FALSE(caso.fatto(*finestra));
        Clic(*finestra, Centro(*finestra, QStyle::SC_TitleBarLabel));
        EXPECT_FALSE(caso.fatto(*finestra));
        Clic(*finestra, Centro(*finestra, caso.pulsante));
        EXPECT_TRUE(caso.fatto(*finestra));
    }
}

}  // namespace

// Opened A, B, C, then used C, A, B: closing B goes back to A, not on to C, the next one opened.
TEST(TitoloFinestre, AWindowThatClosesHandsBackToTheOneBefore)
{
    ProgrammaProva programma;
    TfPrincipale& p = programma.Avvia();
    ASSERT_TRUE(AspettaMostra(*programma.Attiva()));
    QMdiArea& area = *p.Contesto().Area();
    QMdiSubWindow* finestre[3];
    for (QMdiSubWindow*& finestra : finestre) {
        finestra = area.addSubWindow(new QWidget);
        finestra->show();
    }
    for (int i : {2, 0, 1})
        area.setActiveSubWindow(finestre[i]);
    delete finestre[1];
    EXPECT_EQ(area.activeSubWindow(), finestre[0]);
}
