#include "shell/disposizionefinestre.h"

#include "app/registrocomandi.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include <gtest/gtest.h>

namespace {

class Disposizione : public ::testing::Test {
protected:
    void SetUp() override
    {
        area.resize(600, 400);
        for (int i = 0; i < 3; ++i) {
            QMdiSubWindow* finestra = area.addSubWindow(new QLabel(QString::number(i)));
            finestra->resize(150, 100);
            finestra->show();
            finestre.append(finestra);
        }
        area.show();
    }

    QMdiArea area;
    QList<QMdiSubWindow*> finestre;
};

TEST_F(Disposizione, TilingSharesTheWholeAreaInCreationOrder)
{
    const QRect spazio = area.viewport()->rect();
    finestre[1]->showMaximized();
    Affianca(area, Affiancamento::Orizzontale);
    int cima = 0;
    for (QMdiSubWindow* finestra : finestre) {
        EXPECT_FALSE(finestra->isMaximized());
        EXPECT_EQ(finestra->geometry().top(), cima);
        EXPECT_EQ(finestra->width(), spazio.width());
        cima += finestra->height();
    }
    EXPECT_EQ(cima, spazio.height());

    finestre[2]->showMinimized();
    Affianca(area, Affiancamento::Verticale);
    EXPECT_EQ(finestre[0]->geometry(), QRect(0, 0, spazio.width() / 2, spazio.height()));
    EXPECT_EQ(finestre[1]->geometry().left(), spazio.width() / 2);
    EXPECT_EQ(finestre[1]->geometry().right(), spazio.width() - 1);
    EXPECT_TRUE(finestre[2]->isMinimized());
}

TEST_F(Disposizione, MinimisingAllLinesTheWindowsUpAlongTheBottom)
{
    RiduciTutte(area);
    const int fondo = area.viewport()->rect().height();
    int x = 0;
    for (QMdiSubWindow* finestra : finestre) {
        EXPECT_TRUE(finestra->isMinimized());
        EXPECT_EQ(finestra->geometry().bottom(), fondo - 1);
        EXPECT_EQ(finestra->geometry().left(), x);
        x += finestra->width();
    }
    // A window moved away comes back to the row.
    finestre[1]->move(200, 20);
    DisponiIcone(area);
    EXPECT_EQ(finestre[1]->geometry().bottom(), fondo - 1);
}

// Cascade keeps each window's size, only cut to the area, each one lower and further right: one
// too large for its place is cut to it, not put back over the first one's caption.
TEST_F(Disposizione, CascadeKeepsTheSizes)
{
    finestre[1]->resize(420, 260);
    finestre[2]->resize(900, 700);
    finestre[0]->showMaximized();
    Sovrapponi(area);
    const QRect spazio = area.viewport()->rect();
    EXPECT_EQ(finestre[0]->geometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(finestre[0]->size(), QSize(150, 100));
    EXPECT_EQ(finestre[1]->size(), QSize(420, 260));
    EXPECT_GT(finestre[1]->x(), 0);
    EXPECT_EQ(finestre[1]->x(), finestre[1]->y());
    // Too large for the area: it is cut to it, below and right of the one before.
    const int scarto = finestre[1]->x() + finestre[1]->x() - finestre[0]->x();
    EXPECT_EQ(finestre[2]->geometry(), QRect(scarto, scarto, spazio.width() - scarto, spazio.height() - scarto));
}

// A window shown for the first time stands whole inside the area, wherever it was put.
TEST_F(Disposizione, ANewWindowOpensInsideTheArea)
{
    RegistroComandi comandi;
    CollegaDisposizioneFinestre(comandi, area);
    const QRect spazio = area.viewport()->rect();
    const QRect casi[] = {{500, 350, 200, 150}, {-40, -30, 100, 80}, {10, 10, 1000, 900}};
    for (const QRect& posto : casi) {
        QMdiSubWindow* finestra = area.addSubWindow(new QLabel("nuova"));
        finestra->setGeometry(posto);
        finestra->show();
        EXPECT_TRUE(spazio.contains(finestra->geometry()))
            << finestra->geometry().x() << "," << finestra->geometry().y();
        EXPECT_EQ(finestra->size(), posto.size().boundedTo(spazio.size()));
    }
}

// The Window menu lists the open windows with the active one checked; choosing one brings it up.
TEST_F(Disposizione, TheWindowMenuListsTheWindows)
{
    QMenu menu;
    menu.addAction("Cascade");
    ElencoFinestre(menu, area);
    for (int i = 0; i < 3; ++i)
        finestre[i]->setWindowTitle(QString("Rom %1:1").arg(i));
    for (int volta = 0; volta < 2; ++volta) {
        area.setActiveSubWindow(finestre[1]);
        emit menu.aboutToShow();
        QList<QAction*> voci;
        for (QAction* voce : menu.actions())
            if (voce->isCheckable())
                voci.append(voce);
        ASSERT_EQ(voci.size(), 3);
        EXPECT_EQ(voci[2]->text(), "&3 Rom 2:1");
        EXPECT_TRUE(voci[1]->isChecked());
        EXPECT_FALSE(voci[0]->isChecked());
        finestre[0]->showMinimized();
        voci[0]->trigger();
        EXPECT_EQ(area.activeSubWindow(), finestre[0]);
        EXPECT_FALSE(finestre[0]->isMinimized());
    }
    EXPECT_EQ(menu.actions().size(), 5);
}

}  // namespace
