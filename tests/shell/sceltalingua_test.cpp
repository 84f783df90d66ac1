/*
 * Checks how the interface language file is chosen among those found and how indices, file names
 * and menu labels map onto each other. ScegliLingua takes the found names, the stored file name
 * and a callback reading the stored language index, and returns the file to open with the index
 * and name to store.
 */
#include "shell/sceltalingua.h"

#include <gtest/gtest.h>

TEST(ScegliLingua, FollowsTheStoredNameThenLanguageThenItalianThenFirst)
{
    const QStringList tutti = {"qrlinten.txt", "qrlintes.txt", "qrlintfr.txt", "qrlintit.txt", "qrlintro.txt"};
    struct Caso {
        const char* descrizione;
        QStringList trovati;
        QString linguaDLL;
        int lingua;
        QString fileAtteso;
        int linguaAttesa;
        QString linguaDLLAttesa;
    };
    // In "English stored" the matched stored file beats index 4 and the index becomes 1; without a
    // match the index picks the file, then Italian; an unknown index with no known file is kept
    // and the first file taken.
    const Caso casi[] = {
        {"no settings, all five", tutti, "", -1, "qrlintit.txt", 0, "qrlintit.txt"},
        {"no settings, only French", {"qrlintfr.txt"}, "", -1, "qrlintfr.txt", 3, "qrlintfr.txt"},
        {"English stored", tutti, "qrlinten.txt", 4, "qrlinten.txt", 1, "qrlinten.txt"},
        {"stored file missing",
         {"qrlintes.txt", "qrlintit.txt"},
         "qrlintro.txt",
         -1,
         "qrlintit.txt",
         0,
         "qrlintit.txt"},
        {"stored in capitals", tutti, "QRLINTEN.TXT", -1, "qrlinten.txt", 0, "QRLINTEN.TXT"},
        {"language 2 stored", tutti, "", 2, "qrlintes.txt", 2, "qrlintes.txt"},
        {"unknown language, unknown file", {"qrlintxx.txt"}, "", 7, "qrlintxx.txt", 7, "qrlintxx.txt"},
        {"file on disk in capitals", {"QRLINTIT.TXT", "qrlinten.txt"}, "", -1, "QRLINTIT.TXT", 0, "qrlintit.txt"},
    };
    for (const Caso& c : casi) {
        const SceltaLingua s = ScegliLingua(c.trovati, c.linguaDLL, [&] { return c.lingua; });
        // The file keeps its case on disk; the name to store stays as stored, otherwise it comes
        // lowercased.
        EXPECT_EQ(s.fileReale, c.fileAtteso) << c.descrizione;
        EXPECT_EQ(s.lingua, c.linguaAttesa) << c.descrizione;
        EXPECT_EQ(s.linguaDLL, c.linguaDLLAttesa) << c.descrizione;
    }
}

TEST(ScegliLingua, StoredLanguageIsReadOnlyWithoutAStoredFile)
{
    int letture = 0;
    ScegliLingua({"qrlinten.txt"}, "qrlinten.txt", [&] { return ++letture; });
    EXPECT_EQ(letture, 0);
    ScegliLingua({"qrlinten.txt"}, "", [&] { return ++letture; });
    EXPECT_EQ(letture, 1);
}

TEST(NomeLingua, MapsIndicesFileNamesAndLanguageNames)
{
    const struct {
        const char* testo;
        const char* atteso;
    } casi[] = {
        {"0", "&Italiano"},
        {"1", "&English"},
        {"2", "E&spañol"},
        {"3", "Fr&ançais"},
        {"4", "&Româna"},
        {"5", ""},
        {"qrlinten.txt", "&English"},
        {"qrlintro.txt", "&Româna"},
        {"QRLINTEN.TXT", ""},
        {"qrlintde.txt", ""},
        {"&Italiano", "qrlintit.txt"},
        {"English", "qrlinten.txt"},
        {"E&spañol", "qrlintes.txt"},
        {"Français", "qrlintfr.txt"},
        {"Romùnè", "qrlintro.txt"},
        {"Deutsch", ""},
        {"italiano", ""},
    };
    // Index and lowercase file give the label, a label with or without its '&' gives the file;
    // capitals in a file name or another case in a label give an empty text.
    for (const auto& c : casi)
        EXPECT_EQ(NomeLingua(QString::fromUtf8(c.testo)), QString::fromUtf8(c.atteso)) << c.testo;
}
