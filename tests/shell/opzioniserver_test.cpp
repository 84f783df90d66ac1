/*
 * Checks LeggiOpzioniServer, which turns a command line into the flags registra, deregistra,
 * automazione, aiuto and versione. The server switches count with one dash, two dashes or a slash,
 * in any case and in any position. Help and version count only in their Linux forms.
 */
#include "shell/opzioniserver.h"

#include <gtest/gtest.h>

TEST(OpzioniServer, SwitchesInAnyCaseAfterDashOrSlash)
{
    struct Caso {
        QStringList argomenti;
        bool registra, deregistra, automazione;
    };
    // The last two cases set no flag: a bare word, a file name, a mere prefix, three dashes, a
    // path ending in the switch's name, and an empty list.
    const Caso casi[] = {
        {{"-RegServer"}, true, false, false},
        {{"/regserver"}, true, false, false},
        {{"--REGSERVER"}, true, false, false},
        {{"-UnregServer"}, false, true, false},
        {{"/UNREGSERVER"}, false, true, false},
        {{"-Automation"}, false, false, true},
        {{"--embedding"}, false, false, true},
        {{"/Embedding", "Studio.qnc"}, false, false, true},
        {{"regserver", "Studio.qnc", "-reg", "---regserver", "/home/x/regserver"}, false, false, false},
        {{}, false, false, false},
    };
    for (const Caso& c : casi) {
        const OpzioniServer o = LeggiOpzioniServer(c.argomenti);
        EXPECT_EQ(o.registra, c.registra) << c.argomenti.join(' ').toStdString();
        EXPECT_EQ(o.deregistra, c.deregistra) << c.argomenti.join(' ').toStdString();
        EXPECT_EQ(o.automazione, c.automazione) << c.argomenti.join(' ').toStdString();
        EXPECT_FALSE(o.aiuto || o.versione) << c.argomenti.join(' ').toStdString();
    }
}

TEST(OpzioniServer, HelpAndVersionAreTheLinuxSwitches)
{
    EXPECT_TRUE(LeggiOpzioniServer({"--help"}).aiuto);
    EXPECT_TRUE(LeggiOpzioniServer({"Studio.qnc", "-h"}).aiuto);
    EXPECT_TRUE(LeggiOpzioniServer({"--version"}).versione);
    // Every other spelling sets neither flag, whether it uses a slash, one dash for a long name,
    // upper case, or -v.
    for (const char* altro : {"/help", "-help", "--HELP", "-version", "/version", "-v"}) {
        const OpzioniServer o = LeggiOpzioniServer({altro});
        EXPECT_FALSE(o.aiuto || o.versione) << altro;
    }
}
