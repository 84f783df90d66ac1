#include "platform/ui/filetrascinati.h"
#include "tests/support/tempdir.h"

#include <QDir>
#include <gtest/gtest.h>

#include <fstream>

namespace {

void Scrivi(const std::filesystem::path& file)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "x";
}

QString Q(const std::filesystem::path& p)
{
    return QString::fromStdString(p.string());
}

}  // namespace

// A folder gives every file below it, hidden entries inside it left out; a dropped hidden file
// counts; a link back up to the folder ends the walk; a missing name adds nothing.
TEST(FileTrascinati, FoldersGiveTheirFilesOnce)
{
    testsupport::TempDir dir;
    Scrivi(dir / "c" / "a.rtf");
    Scrivi(dir / "c" / "b.txt");
    Scrivi(dir / "c" / "sotto" / "d.rtf");
    Scrivi(dir / "c" / ".nascosto" / "e.rtf");
    Scrivi(dir / "c" / ".f.rtf");
    Scrivi(dir / ".g.rtf");
    std::filesystem::create_directory_symlink(dir / "c", dir / "c" / "sotto" / "su");

    const QStringList file = FileTrascinati({Q(dir / "c"), Q(dir / ".g.rtf"), Q(dir / "manca.rtf")});
    EXPECT_EQ(file,
              (QStringList{Q(dir / "c" / "a.rtf"), Q(dir / "c" / "b.txt"), Q(dir / "c" / "sotto" / "d.rtf"),
                           Q(dir / ".g.rtf")}));
}
