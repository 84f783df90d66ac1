/*
 * Tests three helpers for reading lines of text: TrovaNumeroVersetto finds where a verse number
 * starts in plain text, given a book name; TrovaCoppiaRighe finds a pair of lines; and RigheTesto
 * reads a text view line by line as laid out.
 */
#include "views/righe.h"

#include <QTextEdit>
#include <gtest/gtest.h>

TEST(TrovaNumeroVersetto, CountsOnlyTheVerseNumberOfAReference)
{
    const struct {
        const char* testo;
        int versetto;
        int atteso;
    } casi[] = {
        {"1 In the beginning", 1, 0},
        {"John 3:16 For God", 16, 7},
        {"Gen 3,16 And", 16, 6},
        {"xx\n16 And the", 16, 3},
        {"word316 more 16 (see) and 16 here", 16, 26},
        {"c3x16 the end", 16, -1},
        {"16(", 16, -1},
        // A verse whose text opens a bracket, in the three reference styles.
        {"Romans 9:11 (For the\nRomans 10:11 For", 11, 9},
        {"Gen 3,16 (And", 16, 6},
        {"Gen, 3, 16 (And", 16, 8},
        {"more 16 (see) and 3:16 (here", 16, 20},
        {"Gen 1:2\nnext", 2, 6},
        {"Gen 1:2", 2, -1},
        {"", 1, -1},
        // A book whose name begins with the verse's number.
        {"2 Corinthians 5:1 For\n2 Corinthians 5:2 For", 2, 38},
        {"2 Corinthians 1 Grace\n2 Corinthians 2 We", 2, 36},
        {"2Cor 5:1 For\n2 For in this", 2, 13},
    };
    // The book name is "2 Corinthians" in every case, so a leading "2" of that name is not taken
    // for verse 2: in "2 Corinthians 5:1 For\n2 Corinthians 5:2 For" the second line starts at 22,
    // and its "2" after "5:" is at 38.
    for (const auto& c : casi)
        EXPECT_EQ(TrovaNumeroVersetto(QString::fromUtf8(c.testo), c.versetto, "2 Corinthians"), c.atteso) << c.testo;
}

TEST(TrovaCoppiaRighe, WholePairFirstElseTheLastHalfMatch)
{
    const QStringList righe = {"a", "b", "c", "d", "b", "x", "e", "f"};
    EXPECT_EQ(TrovaCoppiaRighe(righe, "b", "c"), 1);
    // Without a whole pair the last half match wins: "b" alone at 4, not the "b" at 1.
    EXPECT_EQ(TrovaCoppiaRighe(righe, "b", "zz"), 4);  // the last half match counts
    // A half match on the second line gives the index of the line before it: "f" at 7 yields 6.
    EXPECT_EQ(TrovaCoppiaRighe(righe, "zz", "f"), 6);
    EXPECT_EQ(TrovaCoppiaRighe(righe, "zz", "yy"), -1);
    EXPECT_EQ(TrovaCoppiaRighe({}, "a", "b"), -1);
}

TEST(RigheTesto, OneEntryPerLaidOutLineWithoutParagraphEnds)
{
    QTextEdit vista;
    vista.resize(400, 300);
    // No wrapping keeps each paragraph to one laid-out line, so the expected list mirrors the
    // text's lines, the empty third one included.
    vista.setLineWrapMode(QTextEdit::NoWrap);
    vista.setPlainText("first\nsecond\n\nfourth");
    EXPECT_EQ(RigheTesto(vista), (QStringList{"first", "second", "", "fourth"}));
}
