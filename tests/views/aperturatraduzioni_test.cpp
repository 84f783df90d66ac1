// The translation button of the main toolbar and the translation menus open browse windows, each
// at the translation's first verse: Matthew 1:1 for a New Testament alone.
#include "app/menu.h"
#include "platform/ui/richtextview.h"
#include "platform/ui/settings.h"
#include "shell/opzioni.h"
#include "tests/support/fixturetraduzione.h"
#include "tests/views/messaggimostrati.h"
#include "tests/views/programmaprova.h"
#include "views/vis.h"

#include <QAbstractButton>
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

// "Giovanni": John alone, 3 chapters of 2 verses.
void ScriviGiovanni(const std::filesystem::path& programma)
{
    testsupport::FixtureTranslation giovanni;
    giovanni.name = "Giovanni";
    giovanni.books.resize(42);
    giovanni.books.push_back({testsupport::chapter({"In principio era la Parola.", "Egli era nel principio."}),
                              testsupport::chapter({"Vi furono nozze in Cana.", "Gesu fu invitato."}),
                              testsupport::chapter({"Vi era un uomo, Nicodemo.", "Venne di notte."})});
    testsupport::writeTranslation(programma / "datiGiovanni", giovanni);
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

// A translation that lacks Genesis opens at the first book it holds; neither Options > OK nor the
// next start turns its window to a chapter or verse 0, nor does a window stored so by an older
// version come back there.
TEST(ApriTraduzione, ATranslationWithoutGenesisOpensAtItsFirstBookAndNeverAtChapterNought)
{
    const struct {
        const char* traduzione;
        Posizione inizio;
        const char* didascalia;
        const char* testo;
    } casi[] = {
        {"Vangeli", {40, 1, 1}, "Vangeli (Matt 1:1)", "Libro della genealogia."},
        {"Giovanni", {43, 1, 1}, "Giovanni (John 1:1)", "In principio era la Parola."},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.traduzione);
        ProgrammaProva programma;
        ScriviVangeli(programma.Cartella());
        ScriviGiovanni(programma.Cartella());
        TfPrincipale& p = programma.Avvia();
        const int t = static_cast<int>(p.Contesto().Traduzioni().indexOf(c.traduzione));
        ASSERT_GE(t, 0);
        for (QAction* a : p.Menu("Quorel1")->actions())
            if (a->text() == c.traduzione)
                a->trigger();
        TfVis* nuova = programma.Finestre().last();
        ASSERT_EQ(nuova->Traduzione(), t);
        ASSERT_TRUE(AspettaMostra(*nuova));
        EXPECT_EQ(PosizioneDi(*nuova), c.inizio);
        EXPECT_EQ(nuova->windowTitle(), c.didascalia);
        EXPECT_TRUE(Testo(*nuova).contains(c.testo));

        TfOpzioni* opzioni = ApriOpzioni(p, 1);
        opzioni->findChild<QAbstractButton*>("bEsegui")->click();
        QApplication::processEvents();
        EXPECT_EQ(PosizioneDi(*nuova), c.inizio);
        EXPECT_EQ(nuova->windowTitle(), c.didascalia);
        EXPECT_TRUE(Testo(*nuova).contains(c.testo));

        programma.Chiudi();
        programma.Avvia();
        TfVis* tornata = programma.Finestre().last();
        ASSERT_TRUE(AspettaMostra(*tornata));
        EXPECT_EQ(PosizioneDi(*tornata), c.inizio);
        EXPECT_EQ(tornata->windowTitle(), c.didascalia);
        programma.Chiudi();

        {
            platform::Settings registro;
            const QString n = registro.readString("Sfogliare", "nFinestre", "");
            registro.writeString("Sfogliare", "Capitolo" + n, "0");
            registro.writeString("Sfogliare", "Versetto" + n, "0");
            registro.sync();
        }
        programma.Avvia();
        tornata = programma.Finestre().last();
        ASSERT_TRUE(AspettaMostra(*tornata));
        EXPECT_EQ(PosizioneDi(*tornata), c.inizio);
        EXPECT_EQ(tornata->windowTitle(), c.didascalia);
    }
}

// A translation whose files were damaged after the start opens no window, from the menus or the
// status bar: the user is told which one, where it lies and what is wrong, and the current
// translation stays.
TEST(ApriTraduzione, ADamagedTranslationOpensNoWindowAndSaysWhy)
{
    ProgrammaProva programma;
    ScriviVangeli(programma.Cartella());
    programma.InLingua("qrlinten.txt");
    TfPrincipale& p = programma.Avvia();
    const int vangeli = static_cast<int>(p.Contesto().Traduzioni().indexOf("Vangeli"));
    ASSERT_GE(vangeli, 0);
    ASSERT_NE(p.Contesto().TraduzioneCorrente(), vangeli);
    const int corrente = p.Contesto().TraduzioneCorrente();
    std::filesystem::resize_file(programma.Cartella() / "datiVangeli" / "quorel.ind", 2);
    const QString atteso = "The translation could not be opened:\n\"Vangeli\" in the folder " +
        QString::fromStdString((programma.Cartella() / "datiVangeli").string()) +
        ": the file quorel.ind holds 2 bytes, where 18 were expected";
    MessaggiMostrati messaggi;
    const platform::ScopedMessageSink sink(messaggi);
    const qsizetype finestre = programma.Finestre().size();
    for (const char* menu : {menu::pmTrad1, "Quorel1", menu::pmTradStato}) {
        SCOPED_TRACE(menu);
        messaggi.testi.clear();
        // The status bar's items are enabled as its menu opens.
        for (QAction* a : p.Menu(menu)->actions())
            if (a->text() == "Vangeli") {
                a->setEnabled(true);
                a->trigger();
            }
        EXPECT_EQ(programma.Finestre().size(), finestre);
        ASSERT_EQ(messaggi.testi.size(), 1);
        EXPECT_TRUE(messaggi.testi[0].startsWith(atteso)) << messaggi.testi[0].toStdString();
        EXPECT_EQ(p.Contesto().TraduzioneCorrente(), corrente);
    }
}

}  // namespace
