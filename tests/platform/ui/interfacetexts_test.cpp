/*
 * Tests for the interface texts: InterfaceTexts loads a file of number, tab and text lines,
 * unescapes the texts and cuts long ones, and a failed load leaves earlier texts in place.
 * TestoInterfaccia reads from whatever InterfaceTexts ImpostaLinguaInterfaccia last set.
 * formatText fills only the first "%s".
 */
#include "platform/ui/formattext.h"
#include "platform/ui/interfacetexts.h"
#include "platform/ui/testointerfaccia.h"
#include "tests/support/tempdir.h"

#include <fstream>
#include <gtest/gtest.h>

using platform::InterfaceTexts;

namespace {

QString write(const testsupport::TempDir& dir, const std::string& content)
{
    // Each call overwrites the same file, so later loads in a test read the newest content.
    const auto path = dir / "qrlintxx.txt";
    // Written in binary so "\r\n" reaches the loader as both bytes.
    std::ofstream(path, std::ios::binary) << content;
    return QString::fromStdString(path.string());
}

}  // namespace

TEST(InterfaceTexts, ReadsNumberedLinesWithEscapes)
{
    testsupport::TempDir dir;
    InterfaceTexts texts;
    ASSERT_TRUE(texts.load(write(dir,
                                 "# comment\n1\tQuorel\r\n15\tAttenzione\n\n"
                                 "20\tRiga uno\\nRiga due\\tcol \\\\ fine \\x\n"
                                 "30\t\n9999\tultima senza a capo \xC3\xA8")));
    EXPECT_EQ(texts.text(1), "Quorel");
    EXPECT_EQ(texts.text(15), "Attenzione");
    // Known escapes are unescaped; the unknown "\x" stays as written.
    EXPECT_EQ(texts.text(20), "Riga uno\nRiga due\tcol \\ fine \\x");
    EXPECT_EQ(texts.text(30), "");
    EXPECT_EQ(texts.text(9999), QString::fromUtf8("ultima senza a capo \xC3\xA8"));
    // A number with no line in the file reads as empty.
    EXPECT_EQ(texts.text(2), "");
}

TEST(InterfaceTexts, LongTextsAreCutAndBadFilesRefused)
{
    testsupport::TempDir dir;
    InterfaceTexts texts;
    ASSERT_TRUE(texts.load(write(dir, "5\t" + std::string(600, 'a') + "\nx\tnot a number\n")));
    // 600 characters are cut to 511; the unnumbered "x" line does not make the load fail.
    EXPECT_EQ(texts.text(5).size(), 511);

    // A file with no numbered line is refused.
    EXPECT_FALSE(texts.load(write(dir, "nothing numbered here\n")));
    EXPECT_FALSE(texts.load(QString::fromStdString((dir / "missing.txt").string())));
    EXPECT_EQ(texts.text(5).size(), 511) << "a failed load keeps the texts already loaded";
}

TEST(InterfaceTexts, TestoInterfacciaReadsTheLanguageInPlace)
{
    testsupport::TempDir dir;
    InterfaceTexts texts;
    ASSERT_TRUE(texts.load(write(dir, "1\tQuorel\n")));
    // With no language set, every text reads empty.
    EXPECT_EQ(TestoInterfaccia(1), "");
    ImpostaLinguaInterfaccia(&texts);
    EXPECT_EQ(TestoInterfaccia(1), "Quorel");
    ImpostaLinguaInterfaccia(nullptr);
    EXPECT_EQ(TestoInterfaccia(1), "");
}

TEST(FormatText, SubstitutesOnlyTheFirstStringArgument)
{
    struct Case {
        const char* text;
        const char* argument;
        const char* expected;
    };
    for (const Case& c : {
             Case{"No translation in %s.", "/opt/q/", "No translation in /opt/q/."},
             Case{"%s and %s", "a", "a and %s"},
             Case{"100%% of %s", "x", "100% of x"},
             Case{"%d %n %x %s", "y", "%d %n %x y"},
             Case{"no argument", "z", "no argument"},
             Case{"ends with %", "z", "ends with %"},
             Case{"%s", "%s%n%d", "%s%n%d"},
         })
        EXPECT_EQ(platform::formatText(c.text, c.argument), c.expected) << c.text;
}
