/*
 * Checks that findNoCase resolves a relative path under a base directory, matching each component
 * whatever its case. The files it must find are made in a temporary directory. Paths that are
 * missing, empty, absolute or use "." or ".." components must give no result.
 */
#include "platform/text/findnocase.h"

#include "tests/support/tempdir.h"

#include <fstream>
#include <gtest/gtest.h>

using platform::findNoCase;

TEST(FindNoCase, FindsEachComponentWhateverItsCase)
{
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir / "datiKJV");
    std::ofstream(dir / "datiKJV" / "Parole.LST") << "x";
    std::ofstream(dir / "Giosu\xC3\xA8.txt") << "x";

    // Both backslash and slash separate components.
    EXPECT_EQ(findNoCase(dir.path(), "DATIkjv\\parole.lst"), dir / "datiKJV" / "Parole.LST");
    EXPECT_EQ(findNoCase(dir.path(), "datikjv/PAROLE.lst"), dir / "datiKJV" / "Parole.LST");
    // Case folding also covers non-ASCII letters given in UTF-8: È matches è.
    EXPECT_EQ(findNoCase(dir.path(), "GIOSU\xC3\x88.TXT"), dir / "Giosu\xC3\xA8.txt");
    EXPECT_EQ(findNoCase(dir.path(), "datiKJV"), dir / "datiKJV");
}

TEST(FindNoCase, MissingOrEscapingNamesAreNotFound)
{
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir / "a");
    // Each name here must give a result that tests false, even though "a" itself exists.
    for (const char* name : {"b", "a/b", "", "/etc/passwd", "\\a", "a/../a", "..", "./a"})
        EXPECT_FALSE(findNoCase(dir.path(), name)) << name;
}
