#include <gtest/gtest.h>

#include "notes/mappaimmagine.h"

using notes::LeggiMappa;
using notes::PuntoImmagine;
using notes::RettangoloColpito;

TEST(MappaImmagine, LinesReadAsTheMapFileSays)
{
    const notes::MappaImmagine mappa =
        LeggiMappa("collezione=Luoghi\r\nTempio=10,20,110,80\nSolo due=10,20\rMura=a,5,9,x\r\nsenza uguale\r\n"
                   "Larghezza=1\r\nUltimo=0,0,5,5,99\r\n");
    EXPECT_EQ(mappa.collezione, "Luoghi");
    EXPECT_FALSE(mappa.nomeRifiutato);
    EXPECT_TRUE(mappa.limitaLarghezza);
    ASSERT_EQ(mappa.rettangoli.size(), 4u);
    const struct {
        const char* chiave;
        int x1, y1, x2, y2;
    } attesi[] = {
        {"Tempio", 10, 20, 110, 80}, {"Solo due", 10, -1, -1, 20}, {"Mura", -1, 5, 9, -1}, {"Ultimo", 0, 0, 5, 5}};
    for (size_t i = 0; i < 4; ++i) {
        const notes::RettangoloMappa& r = mappa.rettangoli[i];
        EXPECT_EQ(r.chiave, attesi[i].chiave);
        EXPECT_EQ((std::vector<int>{r.x1, r.y1, r.x2, r.y2}),
                  (std::vector<int>{attesi[i].x1, attesi[i].y1, attesi[i].x2, attesi[i].y2}))
            << r.chiave;
    }
    EXPECT_FALSE(LeggiMappa("Larghezza=\r\n").limitaLarghezza);
    EXPECT_TRUE(LeggiMappa("A=1,1,2,2").collezione.empty());
}

// A collection named by the map becomes part of a path: one that could lead elsewhere is refused.
TEST(MappaImmagine, CollectionNamesThatLeaveTheFolderAreRefused)
{
    for (const char* nome : {"../segreto", "a/b", "..", "x\\y"})
        EXPECT_TRUE(LeggiMappa(std::string("Collezione=") + nome).nomeRifiutato) << nome;
}

// Clicks mapped to the picture by the zoom, or by the window when stretched; the first rectangle
// listed wins; a rectangle with a missing upper bound is never hit.
TEST(MappaImmagine, HitTestsAtEveryZoom)
{
    const notes::MappaImmagine mappa = LeggiMappa("Tempio=10,20,110,80\r\nAltro=0,0,200,200\r\nRotto=10,20\r\n");
    const struct {
        int X, Y, zoom, larghezzaFinestra, altezzaFinestra;
        int atteso;
    } casi[] = {
        {60, 50, 100, 0, 0, 0},      // inside at 100 %
        {60, 50, 200, 0, 0, 0},      // (30, 25) at 200 %
        {250, 50, 200, 0, 0, 1},     // (125, 25): only the second
        {10, 20, 100, 0, 0, 0},      // the bounds count
        {120, 40, -1, 400, 200, 0},  // stretched to twice the width: x = 60
        {500, 500, 100, 0, 0, -1},   // nothing
    };
    for (const auto& c : casi) {
        const notes::Punto p = PuntoImmagine(c.X, c.Y, c.zoom, 200, 100, c.larghezzaFinestra, c.altezzaFinestra);
        EXPECT_EQ(RettangoloColpito(mappa, p.x, p.y), c.atteso) << c.X << "," << c.Y << " at " << c.zoom;
    }
    EXPECT_EQ(notes::FileMappa("/a/my.pics/Gerusalemme.jpg"), "/a/my.pics/Gerusalemme.qmb");
    EXPECT_EQ(notes::FileMappa("/a/my.pics/pianta"), "/a/my.pics/pianta.qmb");
}
