// The Window menu's Tile and Cascade on windows of mixed kinds in a main window of a 1024 x 768
// screen: every window whole inside the workspace and none below the least size at which it shows
// every control; tiled, none covers another while they fit, and each caption shows.
#include "app/contesto.h"
#include "platform/ui/settings.h"
#include "shell/navigazione.h"
#include "tests/views/programmaprova.h"
#include "views/vis.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string Rettangolo(const QRect& r)
{
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
        std::to_string(r.height());
}

TEST(Affiancamento, TileAndCascadeKeepEveryWindowWholeAndUsable)
{
    // The windows opened after the browse window the program starts with, in order; the last is a
    // second browse window.
    const std::vector<const char*> comandi = {"ToolsSearch1", "ToolsShow1", "ToolsCreate1", "ToolsOrder1", ""};
    for (size_t n = 1; n <= comandi.size() + 1; ++n) {
        SCOPED_TRACE(std::to_string(n) + " windows");
        ProgrammaProva programma;
        {
            platform::Settings registro;
            registro.writeInteger("FinestraPrincipale", "Larghezza", 1024);
            registro.writeInteger("FinestraPrincipale", "Altezza", 740);
            registro.sync();
        }
        TfPrincipale& p = programma.Avvia();
        ASSERT_TRUE(AspettaMostra(*programma.Attiva()));
        ContestoApplicazione& contesto = p.Contesto();
        for (size_t i = 0; i + 1 < n; ++i) {
            if (*comandi[i])
                ASSERT_TRUE(contesto.Comandi().Esegui(comandi[i])) << comandi[i];
            else
                p.findChild<TNavigazione*>("Navigazione")->ApriTraduzione(0);
        }
        QMdiArea* area = contesto.Area();
        ASSERT_EQ(area->subWindowList().size(), static_cast<qsizetype>(n));
        for (const char* disposizione : {"WindowTileHorizontal1", "WindowTileVertical1", "WindowCascade1"}) {
            SCOPED_TRACE(disposizione);
            ASSERT_TRUE(contesto.Comandi().Esegui(disposizione));
            QApplication::processEvents();
            const QRect spazio = area->viewport()->rect();
            const QList<QMdiSubWindow*> finestre = area->subWindowList();
            for (QMdiSubWindow* f : finestre) {
                const std::string nome = f->widget()->metaObject()->className();
                EXPECT_TRUE(spazio.contains(f->geometry()))
                    << nome << " " << Rettangolo(f->geometry()) << " in " << Rettangolo(spazio);
                const QSize minima = f->minimumSize().expandedTo(f->minimumSizeHint());
                EXPECT_GE(f->width(), minima.width()) << nome;
                EXPECT_GE(f->height(), minima.height()) << nome;
                // Where the least sizes leave room, tiled windows cover none of each other; else
                // and in a cascade each shows its caption, to be brought up by it.
                const QList<QMdiSubWindow*> pila = area->subWindowList(QMdiArea::StackingOrder);
                const bool affiancate = std::string(disposizione) != "WindowCascade1" && n <= 2;
                for (qsizetype i = pila.indexOf(f) + 1; i < pila.size(); ++i) {
                    if (affiancate) {
                        EXPECT_FALSE(pila[i]->geometry().intersects(f->geometry()))
                            << nome << " " << Rettangolo(f->geometry()) << " and " << Rettangolo(pila[i]->geometry());
                    }
                    EXPECT_FALSE(pila[i]->geometry().contains(f->geometry().topLeft() + QPoint(12, 6)))
                        << nome << "'s caption under " << Rettangolo(pila[i]->geometry());
                }
            }
        }
    }
}

}  // namespace
