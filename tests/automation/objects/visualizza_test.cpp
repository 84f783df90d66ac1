// The browse windows object on real browse windows in an MDI area.
#include "automation/objects/oggettovisualizza.h"
#include "tests/automation/objects/contestooggetti.h"
#include "tests/notes/fixture.h"
#include "views/viscoll.h"
#include "views/visquorel.h"

#include <QMdiSubWindow>

#include <array>
#include <functional>
#include <limits>
#include <utility>

namespace {

using OggettoVisualizzaTest = ContestoOggetti;

TEST_F(OggettoVisualizzaTest, OpensTranslationsByTheirExactNameAndStartsWithoutGenesisAtMatthew)
{
    OggettoVisualizza v(contesto);
    EXPECT_EQ(v.nFinestre(), 0);
    EXPECT_EQ(v.Nome(1), "");
    // Names must match exactly: "a" is refused even though "A" exists. Neither refusal opens a
    // window or sets the failure flag, as the check at the end of this block confirms.
    EXPECT_FALSE(v.NuovaVersione("a"));
    EXPECT_FALSE(v.NuovaVersione("Z"));
    EXPECT_EQ(area.subWindowList().size(), 0);

    ASSERT_TRUE(v.NuovaVersione("B"));
    // Opening a window for a translation also makes it the engine's current translation.
    EXPECT_EQ(Corrente(), "B");
    ASSERT_TRUE(v.NuovaVersione("Vangeli"));
    EXPECT_EQ(v.nFinestre(), 2);
    EXPECT_EQ(area.subWindowList().size(), 2);
    EXPECT_EQ(v.Nome(1), "B");  // the caption before its first render
    // Vangeli holds only book 40, so its window starts at 40:1:1.
    EXPECT_EQ(v.Libro(2), 40);
    EXPECT_EQ(v.Capitolo(2), 1);
    EXPECT_EQ(v.Versetto(2), 1);
    // The collection is written into the temp folder, and AggiungiDirectory then registers that
    // folder with the note store so NuovaCollezione can find "Appunti".
    fixture::Collection(dir.path(), "Appunti", "Titolo\r\n", fixture::Offsets({0}), "Testo" + fixture::kNul);
    contesto.Nota().AggiungiDirectory(dir.path());
    ASSERT_TRUE(v.NuovaCollezione("Appunti"));
    EXPECT_EQ(v.nFinestre(), 3);
    EXPECT_EQ(area.subWindowList().size(), 3);
    EXPECT_FALSE(v.Fallito());

    // A collection that does not open is the member's failure, and opens no window.
    EXPECT_FALSE(v.NuovaCollezione("Nope2"));
    EXPECT_TRUE(v.Fallito());
    // A failed open reports text 9300 with its %s replaced by the name asked for.
    EXPECT_EQ(v.Errore(), TestoInterfaccia(9300).replace("%s", "Nope2"));
    EXPECT_EQ(v.nFinestre(), 3);
    EXPECT_EQ(area.subWindowList().size(), 3);
}

// A script names the window over all the collections as the interface did when it was written: the
// name opens that window in any language the program has.
TEST_F(OggettoVisualizzaTest, TheWindowOverAllTheCollectionsOpensByItsNameInAnyLanguage)
{
    // Both folders are given with a trailing slash.
    contesto.ImpostaCartelle(QStringLiteral(QUOREL_INSTALL_DIR "/"), QString::fromStdString(dir.path().string()) + "/");
    OggettoVisualizza v(contesto);
    for (const char* nome : {"All collections", "Tutte le collezioni", "Toutes les collections"}) {
        ASSERT_TRUE(v.NuovaCollezione(nome)) << nome;
        const auto* vis = qobject_cast<const TfVisColl*>(area.subWindowList().back()->widget());
        ASSERT_NE(vis, nullptr) << nome;
        // Whichever language's name was used, the window stores the English one.
        EXPECT_EQ(vis->Collezione(), "All collections");
    }
    // A near miss opens nothing, so only the three windows from the loop remain.
    EXPECT_FALSE(v.NuovaCollezione("Tutte le collezion"));
    EXPECT_EQ(area.subWindowList().size(), 3);
}

TEST_F(OggettoVisualizzaTest, APlaceNoTranslationHasIsRefusedAndTheWindowStays)
{
    OggettoVisualizza v(contesto);
    ASSERT_TRUE(v.NuovaVersione("A"));
    // A has three chapters of three verses, so 1:2:3 is a valid place.
    v.SpostaTesto(1, 1, 2, 3);
    const QString nome = v.Nome(1);
    // After each refused move, the place, the caption and the failure flag must all be unchanged.
    const auto fermo = [&](int numero) {
        EXPECT_EQ(v.Libro(1), 1) << numero;
        EXPECT_EQ(v.Capitolo(1), 2) << numero;
        EXPECT_EQ(v.Versetto(1), 3) << numero;
        EXPECT_EQ(v.Nome(1), nome) << numero;
        EXPECT_FALSE(v.Fallito()) << numero;
    };
    constexpr int grande = std::numeric_limits<int>::max();
    constexpr int piccolo = std::numeric_limits<int>::min();
    // A holds only Genesis, so every book here, including 74 and both int extremes, is refused
    // without a failure.
    for (const int libro : {grande, 74, 0, -1, piccolo}) {
        v.SpostaTesto(1, libro, 2, 3);
        v.SetLibro(1, libro);
        fermo(libro);
    }
    // Each value is tried as a chapter and as a verse, through both SpostaTesto and the single
    // setters.
    for (const int numero : {grande, 256, -1, piccolo}) {
        v.SpostaTesto(1, 1, numero, 3);
        v.SpostaTesto(1, 1, 2, numero);
        v.SetCapitolo(1, numero);
        v.SetVersetto(1, numero);
        fermo(numero);
    }
}

TEST_F(OggettoVisualizzaTest, MovingOneSynchronisedWindowMovesTheOthers)
{
    OggettoVisualizza v(contesto);
    ASSERT_TRUE(v.NuovaVersione("A"));
    ASSERT_TRUE(v.NuovaVersione("B"));
    v.SetSincronizzata(1, true);
    v.SetSincronizzata(2, true);
    EXPECT_TRUE(v.Sincronizzata(1));
    // Moving window 1 carries window 2 to the same chapter and verse.
    v.SpostaTesto(1, 1, 2, 3);
    EXPECT_EQ(v.Capitolo(2), 2);
    EXPECT_EQ(v.Versetto(2), 3);

    // Setting only the chapter keeps book and verse, giving 1:3:3.
    v.SetCapitolo(1, 3);
    EXPECT_EQ(v.Libro(1), 1);
    EXPECT_EQ(v.Capitolo(1), 3);
    EXPECT_EQ(v.Versetto(1), 3);
    EXPECT_EQ(v.Capitolo(2), 3);
    // Synchronisation works both ways: moving window 2 moves window 1.
    v.SetVersetto(2, 1);
    EXPECT_EQ(v.Versetto(1), 1);

    // Once window 2 is no longer synchronised it stays at chapter 3 while window 1 goes to 1.
    v.SetSincronizzata(2, false);
    v.SetCapitolo(1, 1);
    EXPECT_EQ(v.Capitolo(2), 3);
    EXPECT_TRUE(v.Nome(2).startsWith("B ("));
}

// A place in a book the window's translation lacks, asked for by a caller or brought by a
// synchronised window, sets the window at the start of the first book it holds: never a window
// with no place and nothing to show.
TEST_F(OggettoVisualizzaTest, AWindowSentToABookItsTranslationLacksStandsAtOneItHolds)
{
    OggettoVisualizza v(contesto);
    ASSERT_TRUE(v.NuovaVersione("Vangeli"));
    ASSERT_TRUE(v.NuovaVersione("A"));
    const struct {
        const char* caso;
        bool sincronizzate;
        std::function<void()> mossa;
        std::array<int, 3> vangeli, a;
    } casi[] = {
        {"Genesis in A", true, [&] { v.SpostaTesto(2, 1, 2, 3); }, {40, 1, 1}, {1, 2, 3}},
        {"Matthew in Vangeli", true, [&] { v.SpostaTesto(1, 40, 1, 2); }, {40, 1, 2}, {1, 1, 1}},
        {"Genesis in Vangeli", false, [&] { v.SpostaTesto(1, 1, 3, 2); }, {40, 1, 1}, {1, 1, 1}},
        {"Genesis 3 in A", false, [&] { v.SpostaTesto(2, 1, 3, 2); }, {40, 1, 1}, {1, 3, 2}},
        {"the book of A", false, [&] { v.SetLibro(2, 40); }, {40, 1, 1}, {1, 1, 1}},
    };
    // Cases run in order and share the two windows, so each starts from the places the previous
    // case left. In case 4, for example, Vangeli is still at 40:1:1 from case 3 while A moves to
    // 1:3:2.
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        v.SetSincronizzata(1, c.sincronizzate);
        v.SetSincronizzata(2, c.sincronizzate);
        c.mossa();
        for (const auto& [n, atteso] : {std::pair{1, c.vangeli}, std::pair{2, c.a}}) {
            EXPECT_EQ((std::array{v.Libro(n), v.Capitolo(n), v.Versetto(n)}), atteso) << n;
            // No caption may ever hold interface text 7051.
            EXPECT_FALSE(v.Nome(n).contains(TestoInterfaccia(7051))) << v.Nome(n).toStdString();
        }
    }
    EXPECT_FALSE(v.Fallito());
}

TEST_F(OggettoVisualizzaTest, NumbersOutsideTheListDoNothingAndClosedWindowsFail)
{
    OggettoVisualizza v(contesto);
    // With no windows, these calls do nothing and raise no failure.
    v.SpostaTesto(1, 1, 2, 1);
    v.Chiudi(1);
    ASSERT_TRUE(v.NuovaVersione("A"));
    ASSERT_TRUE(v.NuovaVersione("B"));
    // With two windows, 0, -1 and 3 are all out of range: reads give 0, false or an empty string,
    // and writes and closes do nothing.
    for (int n : {0, -1, 3}) {
        EXPECT_EQ(v.Libro(n), 0) << n;
        EXPECT_FALSE(v.Sincronizzata(n)) << n;
        EXPECT_EQ(v.Nome(n), "") << n;
        v.SetCapitolo(n, 2);
        v.Chiudi(n);
    }
    EXPECT_EQ(area.subWindowList().size(), 2);

    v.Chiudi(1);
    // Deletion of the closed subwindow is deferred, so posted deletions are flushed before
    // counting.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(area.subWindowList().size(), 1);
    // The closed window keeps its number, so the count stays 2 and window 2 is still reached as 2.
    EXPECT_EQ(v.nFinestre(), 2);
    EXPECT_FALSE(v.Fallito());
    EXPECT_TRUE(v.Nome(2).startsWith("B"));

    // A window closed by the object or by the user keeps its number and is never touched.
    area.subWindowList().first()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const std::vector<std::function<void()>> membri = {
        [&] { v.Libro(1); }, [&] { v.SetCapitolo(1, 2); },         [&] { v.SpostaTesto(2, 1, 1, 1); },
        [&] { v.Nome(2); },  [&] { v.SetSincronizzata(2, true); }, [&] { v.Chiudi(2); },
    };
    for (std::size_t i = 0; i < membri.size(); ++i) {
        v.AzzeraErrore();
        membri[i]();
        EXPECT_TRUE(v.Fallito()) << "member " << i;
    }
    // Errore holds the message of the last failing call, Chiudi(2).
    EXPECT_EQ(v.Errore(), "Window 2 of the Visualizza object has been closed.");
    EXPECT_EQ(v.nFinestre(), 2);

    v.Distruggi();
    EXPECT_EQ(v.nFinestre(), 0);
}

TEST_F(OggettoVisualizzaTest, TheHostAppendsOnlyTheProgramsOpenBrowseWindows)
{
    OggettoVisualizza aperte(contesto);
    ASSERT_TRUE(aperte.NuovaVersione("A"));
    // This window is built outside the area and is not one of the program's open browse windows.
    TfVisQuorel fuori(contesto, nullptr, 1);

    OggettoVisualizza v(contesto);
    EXPECT_FALSE(v.AggiungiFinestra(nullptr));
    EXPECT_FALSE(v.AggiungiFinestra(&fuori));
    EXPECT_EQ(v.nFinestre(), 0);
    // Only the window opened through aperte is listed, so exactly one is appended.
    for (TfVis* vis : TfVis::Finestre(contesto))
        EXPECT_TRUE(v.AggiungiFinestra(vis));
    EXPECT_EQ(v.nFinestre(), 1);
    EXPECT_TRUE(v.Nome(1).startsWith("A"));
}

}  // namespace
