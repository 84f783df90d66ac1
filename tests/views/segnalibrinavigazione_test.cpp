// A bookmark chosen from the drop-down of the navigation bar's bookmark button moves the active
// browse window; one chosen from the main toolbar's opens a window of its own.
#include "app/contesto.h"
#include "tests/views/programmaprova.h"
#include "views/vis.h"

#include <QApplication>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QToolButton>
#include <gtest/gtest.h>

#include <fstream>

namespace {

class MenuSegnalibri : public ConUnaFinestra {
protected:
    void SetUp() override
    {
        ConUnaFinestra::SetUp();
        std::filesystem::create_directories(programma.Cartella() / "utente");
        std::ofstream(programma.Cartella() / "utente" / "segnalibri.qsl", std::ios::binary)
            << "Cieli\xB6Gen 3:2\r\nAltrove\xB6"
               "Ex 2:4\r\n";
    }

    // Drops the button's menu, as its arrow does, and chooses the bookmark.
    void Scegli(const char* pulsante, const QString& segnalibro)
    {
        QMenu* menu = programma.Principale().Pulsante(pulsante)->menu();
        ASSERT_NE(menu, nullptr);
        menu->popup(QPoint(0, 0));
        QAction* scelta = nullptr;
        for (QAction* voce : menu->actions())
            if (voce->text() == segnalibro)
                scelta = voce;
        ASSERT_NE(scelta, nullptr) << segnalibro.toStdString();
        scelta->trigger();
        menu->hide();
    }

    TCronologia& Cronologia() { return programma.Principale().Contesto().Cronologia(); }
};

TEST_F(MenuSegnalibri, FromTheNavigationBarTheActiveWindowMovesWithAHistoryStep)
{
    const int voci = static_cast<int>(Cronologia().Voci().size());
    ASSERT_NO_FATAL_FAILURE(Scegli("tbutNavSL", "Cieli"));
    ASSERT_TRUE(Aspetta([&] { return PosizioneDi(*vis) == Posizione{1, 3, 2}; }));
    EXPECT_EQ(programma.Finestre().size(), 1) << "no window of its own";
    EXPECT_EQ(programma.Attiva(), vis);
    EXPECT_EQ(Cronologia().Voci().size(), voci + 1);

    ASSERT_NO_FATAL_FAILURE(Scegli("tbutNavSL", "Altrove"));
    ASSERT_TRUE(Aspetta([&] { return PosizioneDi(*vis) == Posizione{2, 2, 4}; }));
    EXPECT_EQ(programma.Finestre().size(), 1);
    EXPECT_EQ(Cronologia().Voci().size(), voci + 2);
    EXPECT_TRUE(programma.Principale().Pulsante("tbutNavIndietro")->isEnabled()) << "Back leads to the bookmark before";
}

TEST_F(MenuSegnalibri, FromTheMainToolbarAWindowOfItsOwnOpens)
{
    ASSERT_NO_FATAL_FAILURE(Scegli("tbutSegnalibri", "Cieli"));
    ASSERT_TRUE(Aspetta([&] { return programma.Finestre().size() == 2; }));
    EXPECT_EQ(PosizioneDi(*vis), (Posizione{1, 1, 1})) << "the window that was active stays";
    EXPECT_EQ(PosizioneDi(*programma.Finestre().last()), (Posizione{1, 3, 2}));
}

// With the bookmark manager active the navigation bar has no browse window to move: only its hit
// list, on which bookmarks are dropped, takes input; a browse window active again gets the bar back.
TEST_F(MenuSegnalibri, TheBookmarkManagerLeavesTheBarOnlyItsHitList)
{
    TfPrincipale& p = programma.Principale();
    p.findChild<QComboBox*>("cbNavEspressione")->setEditText("light");
    p.findChild<QComboBox*>("cbNavRiferimento")->setEditText("Gen 2:2");
    const char* const spenti[] = {"tbutNavVai",    "tbutNavSL",        "seNavLib",        "seNavCap",     "seNavVers",
                                  "tbutNavRicVai", "cbNavEspressione", "tbutNavIndietro", "tbutNavAvanti"};
    const auto abilitato = [&](const char* nome) { return p.findChild<QWidget*>(nome)->isEnabled(); };
    ASSERT_TRUE(p.Contesto().Comandi().Esegui("ViewBookmarks1"));
    QApplication::processEvents();
    QMdiSubWindow* attiva = p.Contesto().Area()->activeSubWindow();
    ASSERT_NE(attiva, nullptr);
    ASSERT_EQ(attiva->widget()->objectName(), "fSegnalibri");
    for (const char* nome : spenti)
        EXPECT_FALSE(abilitato(nome)) << nome;
    EXPECT_TRUE(abilitato("cbNavRicercaVers"));

    p.Contesto().Area()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(vis->parentWidget()));
    QApplication::processEvents();
    for (const char* nome :
         {"tbutNavVai", "tbutNavSL", "seNavLib", "seNavCap", "seNavVers", "tbutNavRicVai", "cbNavEspressione"})
        EXPECT_TRUE(abilitato(nome)) << nome;
}

}  // namespace
