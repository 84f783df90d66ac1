/*
 * Checks that the site address comes from its setting, that each Tools ▸ Internet item maps to its
 * page, that triggering the items hands those pages to xdg-open, and that an opener's failure is
 * reported as a warning. Sito writes the setting, and each test that sets it removes the settings
 * file at the end so the next test starts with none. ProgrammaRegistrato sets up a program named
 * xdg-open in a folder with a chosen exit status and records the arguments of each call.
 * MessaggiRegistrati, installed through ScopedMessageSink, collects the warnings for the checks.
 */
#include "app/comandi.h"
#include "app/impostazioni.h"
#include "app/suggerimento.h"
#include "platform/ui/settings.h"
#include "platform/ui/testointerfaccia.h"
#include "shell/indirizzoweb.h"
#include "shell/principale.h"
#include "shell/sitoprogramma.h"
#include "tests/shell/cartellaprogramma.h"
#include "tests/shell/messaggiregistrati.h"
#include "tests/support/programmaregistrato.h"

#include <QAction>
#include <QFile>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

void Sito(const QString& indirizzo)
{
    // The sync writes the value to disk at once, so a platform::Settings built afterwards, as
    // IndirizzoSito gets, reads it.
    platform::Settings registro;
    Scrivi(registro, impostazioni::Sito, indirizzo);
    registro.sync();
}

TEST(VociWeb, TheSiteComesFromItsSetting)
{
    const struct {
        const char* impostato;
        const char* sito;
    } casi[] = {{"", "https://www.quorel.org/"},
                {"http://127.0.0.1:8000/quorel", "http://127.0.0.1:8000/quorel/"},
                {" https://esempio.it/ ", "https://esempio.it/"},
                {"ftp://esempio.it/", ""},
                {"file:///etc/", ""},
                {"esempio.it", ""},
                {"http://", ""}};
    for (const auto& c : casi) {
        Sito(c.impostato);
        EXPECT_EQ(IndirizzoSito(platform::Settings()), c.sito) << c.impostato;
    }
    // Removing the file keeps the site set here out of the tests that follow.
    QFile::remove(FileImpostazioni());
}

TEST(VociWeb, EachItemHasItsPage)
{
    const QString sito = "http://127.0.0.1:8000/q/";
    // The first three pages lie under the given site; the last three are the same whatever the
    // site is.
    const char* const pagine[] = {"http://127.0.0.1:8000/q/novita.php", "http://127.0.0.1:8000/q/programma/scaricw.php",
                                  "http://127.0.0.1:8000/q/ml.php",     "https://www.quorel.net/links/",
                                  "https://www.quorel.org/autore.html", "mailto:autore@quorel.org"};
    for (int voce = 1; voce <= 6; ++voce)
        EXPECT_EQ(IndirizzoVoceWeb(voce, sito), pagine[voce - 1]) << voce;
    // Item numbers run from 1 to 6; 0 and 7 give an empty address.
    EXPECT_EQ(IndirizzoVoceWeb(0, sito), "");
    EXPECT_EQ(IndirizzoVoceWeb(7, sito), "");
}

// Tools ▸ Internet: each item opens its address, which its hint shows, with the site of the
// settings.
TEST(VociWeb, TheMenuItemsOpenTheirPagesOfTheSiteSet)
{
    CartellaProgramma cartella;
    cartella.ScriviLinguaDiProva("qrlintit.txt");
    cartella.ScriviTraduzione("Prova");
    // The site is set without its final slash, so the expected addresses, built with the slash,
    // also check that the menu normalises it.
    Sito("http://127.0.0.1:8000/q");
    // The recorded opener exits with status 0, so no warning should follow any of the six
    // openings.
    testsupport::ProgrammaRegistrato apritore(cartella.path(), "xdg-open", 0);
    MessaggiRegistrati messaggi;
    platform::ScopedMessageSink sink(messaggi);
    AmbientePrincipale ambiente;
    ambiente.dirProgramma = cartella.Percorso();
    {
        TfPrincipale finestra(ambiente);
        ASSERT_TRUE(finestra.AvvioRiuscito());
        const char* const voci[] = {comandi::StrumentiInternet1, comandi::StrumentiInternet2,
                                    comandi::StrumentiInternet3, comandi::StrumentiInternet4,
                                    comandi::StrumentiInternet5, comandi::StrumentiInternet6};
        QStringList attesi;
        for (int voce = 1; voce <= 6; ++voce) {
            QAction* azione = finestra.Voce(voci[voce - 1]);
            ASSERT_NE(azione, nullptr) << voce;
            attesi << IndirizzoVoceWeb(voce, "http://127.0.0.1:8000/q/");
            // The hint shows the exact address that the item hands to the opener.
            EXPECT_EQ(Suggerimento(azione), attesi.back()) << voce;
            azione->trigger();
        }
        // The openings arrive after trigger() returns, so the test waits until all six have been
        // recorded.
        ASSERT_TRUE(QTest::qWaitFor([&] { return apritore.Argomenti().size() == 6; }, 10000))
            << apritore.Argomenti().size();
        QStringList aperti = apritore.Argomenti();
        // The calls may finish in any order, so both lists are sorted before they are compared.
        aperti.sort();
        attesi.sort();
        EXPECT_EQ(aperti, attesi);
        // A short wait lets a late warning arrive before the test checks that there is none.
        QTest::qWait(50);
        EXPECT_TRUE(messaggi.messaggi.empty());
    }
    QFile::remove(FileImpostazioni());
}

// Without a program for the address the desktop's opener fails, and says so by its exit status;
// without an opener there is the system's reason.
TEST(VociWeb, AnAddressNothingOpensIsReported)
{
    testsupport::TempDir cartella;
    MessaggiRegistrati messaggi;
    platform::ScopedMessageSink sink(messaggi);
    {
        // Exit status 3 makes the opener fail after it has started.
        testsupport::ProgrammaRegistrato fallisce(cartella.path(), "xdg-open", 3);
        // The call still returns true, because the failure shows up only later, as a warning
        // message.
        EXPECT_TRUE(ApriIndirizzoWeb("https://www.quorel.org/novita.php"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !messaggi.messaggi.empty(); }, 10000));
        EXPECT_EQ(fallisce.Argomenti(), QStringList{"https://www.quorel.org/novita.php"});
        // The warning text is interface string 8190 followed by the exit status, as in "... (3).".
        EXPECT_EQ(messaggi.messaggi[0].text, TestoInterfaccia(8190) + " (3).");
        EXPECT_EQ(messaggi.messaggi[0].caption, TestoInterfaccia(15));
        EXPECT_EQ(messaggi.messaggi[0].icon, platform::MessageIcon::Warning);
    }
    messaggi.messaggi.clear();
    const QByteArray path = qgetenv("PATH");
    // Once fallisce has gone out of scope, PATH points to a folder with no xdg-open in it, so the
    // opener cannot be started at all.
    qputenv("PATH", QByteArray::fromStdString(cartella.path().string()));
    EXPECT_TRUE(ApriIndirizzoWeb("mailto:autore@quorel.org"));
    const bool avvisato = QTest::qWaitFor([&] { return !messaggi.messaggi.empty(); }, 10000);
    // PATH is restored before the assertion, so a failed assertion does not leave the test process
    // with the empty path.
    qputenv("PATH", path);
    ASSERT_TRUE(avvisato);
    EXPECT_TRUE(messaggi.messaggi[0].text.startsWith(TestoInterfaccia(8190) + ": "))
        << messaggi.messaggi[0].text.toStdString();
    // After the ": " a reason from the system must follow, so the text is longer than the string
    // plus two characters.
    EXPECT_GT(messaggi.messaggi[0].text.size(), TestoInterfaccia(8190).size() + 2);
}

}  // namespace
