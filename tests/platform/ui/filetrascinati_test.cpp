#include "platform/ui/filetrascinati.h"
#include "tests/support/creafile.h"
#include "tests/support/percorsoqt.h"
#include "tests/support/tempdir.h"

#include <QDir>
#include <gtest/gtest.h>

using testsupport::creaFile;
using testsupport::percorsoQt;

// A folder gives every file below it, hidden entries inside it left out; a dropped hidden file
// counts; a link back up to the folder ends the walk; a missing name adds nothing.
TEST(FileTrascinati, FoldersGiveTheirFilesOnce)
{
    testsupport::TempDir dir;
    creaFile(dir / "c" / "a.rtf");
    creaFile(dir / "c" / "b.txt");
    creaFile(dir / "c" / "sotto" / "d.rtf");
    creaFile(dir / "c" / ".nascosto" / "e.rtf");
    creaFile(dir / "c" / ".f.rtf");
    creaFile(dir / ".g.rtf");
    std::filesystem::create_directory_symlink(dir / "c", dir / "c" / "sotto" / "su");

    const QStringList file =
        FileTrascinati({percorsoQt(dir / "c"), percorsoQt(dir / ".g.rtf"), percorsoQt(dir / "manca.rtf")});
    EXPECT_EQ(file,
              (QStringList{percorsoQt(dir / "c" / "a.rtf"), percorsoQt(dir / "c" / "b.txt"),
                           percorsoQt(dir / "c" / "sotto" / "d.rtf"), percorsoQt(dir / ".g.rtf")}));
}
