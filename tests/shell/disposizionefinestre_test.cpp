#include "shell/disposizionefinestre.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>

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

}  // namespace
