// The translation button of the main toolbar and the translation menus open browse windows, each
// at the translation's first verse: Matthew 1:1 for a New Testament alone.
#include "app/menu.h"
#include "platform/ui/richtextview.h"
#include "platform/ui/settings.h"
#include "tests/support/fixturetraduzione.h"
#include "tests/views/programmaprova.h"
#include "views/vis.h"

#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// "Vangeli": Matthew alone, 2 chapters of 3 verses.
void ScriviVangeli(const std::filesystem::path& programma)
{
    testsupport::FixtureTranslation vangeli;
    vangeli.name = "Vangeli";
    vangeli.books.resize(39);
    vangeli.books.push_back(
        {testsupport::chapter({"Libro della genealogia.", "Abramo genera Isacco.", "Giuda genera Fares."}),
         testsupport::chapter({"Nato in Betlemme.", "Dove il re?", "Erode fu turbato."})});
    testsupport::writeTranslation(programma / "datiVangeli", vangeli);
}

QString Testo(const TfVis& vis)
{
    return vis.Controllo()->toPlainText();
}

TEST(ApriTraduzione, WithOneTranslationTheButtonOpensIt)
{
    ProgrammaProva programma;
    TfPrincipale& p = programma.Avvia();
    ASSERT_TRUE(AspettaMostra(*programma.Attiva()));
    QToolButton* pulsante = p.Pulsante("tbutQuorel");
    EXPECT_TRUE(pulsante->isEnabled());
    EXPECT_EQ(pulsante->menu(), nullptr);
    pulsante->click();
    ASSERT_EQ(programma.Finestre().size(), 2);
    TfVis& nuova = *programma.Finestre().last();
    EXPECT_EQ(nuova.Traduzione(), 0);
    ASSERT_TRUE(AspettaMostra(nuova));
    EXPECT_TRUE(Testo(nuova).contains(ProgrammaProva::TestoGenesi(1, 1)));
}

TEST(ApriTraduzione, WithSeveralTheButtonDropsTheirMenu)
{
    ProgrammaProva programma;
    ScriviVangeli(programma.Cartella());
    TfPrincipale& p = programma.Avvia();
    ASSERT_EQ(p.Contesto().Traduzioni().size(), 2);
    QToolButton* pulsante = p.Pulsante("tbutQuorel");
    EXPECT_TRUE(pulsante->isEnabled());
    EXPECT_EQ(pulsante->menu(), p.Menu(menu::pmTrad1));
    const qsizetype finestre = programma.Finestre().size();
    // The menu runs its own loop: it is looked at and closed from there.
    QWidget* aperto = nullptr;
    QTimer::singleShot(0, [&aperto] {
        aperto = QApplication::activePopupWidget();
        if (aperto)
            aperto->close();
    });
    pulsante->click();
    Aspetta([&aperto] { return aperto != nullptr; });
    EXPECT_EQ(aperto, p.Menu(menu::pmTrad1));
    EXPECT_EQ(programma.Finestre().size(), finestre) << "a click only drops the menu";
}

// Every way of opening a translation from the menus starts a New Testament at Matthew 1:1.
TEST(ApriTraduzione, ANewTestamentAloneOpensAtMatthew)
{
    ProgrammaProva programma;
    ScriviVangeli(programma.Cartella());
    TfPrincipale& p = programma.Avvia();
    const int vangeli = static_cast<int>(p.Contesto().Traduzioni().indexOf("Vangeli"));
    ASSERT_GE(vangeli, 0);
    for (const char* menu : {menu::pmTrad1, "Quorel1"}) {
        SCOPED_TRACE(menu);
        QAction* voce = nullptr;
        for (QAction* a : p.Menu(menu)->actions())
            if (a->text() == "Vangeli")
                voce = a;
        ASSERT_NE(voce, nullptr);
        const qsizetype prima = programma.Finestre().size();
        voce->trigger();
        ASSERT_EQ(programma.Finestre().size(), prima + 1);
        TfVis& nuova = *programma.Finestre().last();
        EXPECT_EQ(nuova.Traduzione(), vangeli);
        EXPECT_EQ(PosizioneDi(nuova), (Posizione{40, 1, 1}));
        ASSERT_TRUE(AspettaMostra(nuova));
        EXPECT_TRUE(Testo(nuova).contains("Libro della genealogia.")) << Testo(nuova).toStdString();
    }
}

// On a first run the window of the current translation opens: a New Testament at Matthew too.
TEST(ApriTraduzione, AtTheFirstRunANewTestamentOpensAtMatthew)
{
    ProgrammaProva programma;
    ScriviVangeli(programma.Cartella());
    {
        platform::Settings registro;
        registro.writeInteger("Directory\\Traduzioni", "Vangeli", 3);
        registro.sync();
    }
    TfPrincipale& p = programma.Avvia();
    ASSERT_EQ(p.Contesto().Traduzioni().value(p.Contesto().TraduzioneCorrente()), "Vangeli");
    ASSERT_EQ(programma.Finestre().size(), 1);
    TfVis& vis = *programma.Finestre().front();
    EXPECT_EQ(PosizioneDi(vis), (Posizione{40, 1, 1}));
    ASSERT_TRUE(AspettaMostra(vis));
    EXPECT_TRUE(Testo(vis).contains("Libro della genealogia.")) << Testo(vis).toStdString();
}

}  // namespace
