/*
 * Checks that the verse notes of one chapter come back as one RTF document, each under a
 * chapter:verse heading, with their formatting kept and empty notes left out; fixture::Collection
 * writes keys, offsets and NUL-ended notes as a collection's files.
 */
#include <gtest/gtest.h>

#include "notes/nota.h"
#include "tests/notes/fixture.h"
#include "tests/support/tempdir.h"
#include "tests/support/testosemplice.h"

TEST(NoteDiVersetti, VerseNotesOfAChapterWithTheirHeadings)
{
    testsupport::TempDir dir;
    const std::string nul(1, '\0');
    const std::string rtf = "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\b grassetto\\b0}";
    // Offsets follow the bytes: "primo" and its NUL take 6, the RTF starts at 6 and its NUL sits
    // at 6+rtf.size(), so the empty note of 01002004 starts at 7+rtf.size() and "altro" of chapter
    // 3 at 8+rtf.size().
    fixture::Collection(dir.path(), "C", "01002001\r\n01002003\r\n01002004\r\n01003001\r\n",
                        fixture::Offsets({0, 6, static_cast<int>(7 + rtf.size()), static_cast<int>(8 + rtf.size())}),
                        "primo" + nul + rtf + nul + nul + "altro" + nul);
    TNota nota(dir.path());
    const std::string documento = nota.NoteDiVersetti("C", 1, 2, 1, 5);
    EXPECT_TRUE(documento.starts_with("{\\rtf"));
    EXPECT_EQ(testsupport::senzaFormato(documento), "\r\n2:1: \r\nprimo\r\n2:3: \r\ngrassetto")
        << testsupport::senzaFormato(documento);
    EXPECT_NE(documento.find("\\b"), std::string::npos);
    // Verses 4 to 9 reach only the empty note of 2:4, so the document is empty.
    EXPECT_EQ(nota.NoteDiVersetti("C", 1, 2, 4, 9), "");
    EXPECT_EQ(nota.NoteDiVersetti("Nessuna", 1, 2, 1, 5), "");
}

// A note longer than a builder holds (but not a window) comes whole under its verse.
TEST(NoteDiVersetti, ANoteLongerThanABuilderHoldsComesWhole)
{
    testsupport::TempDir dir;
    const std::string lunga(4'800'000, 'x');
    fixture::Collection(dir.path(), "C", "01002001\r\n", fixture::Offsets({0}), lunga + fixture::kNul);
    TNota nota(dir.path());
    EXPECT_EQ(testsupport::senzaFormato(nota.NoteDiVersetti("C", 1, 2, 1, 1)), "\r\n2:1: \r\n" + lunga);
}
