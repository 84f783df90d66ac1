/*
 * Tests colour schemes read from the "Schemi" folders of a program folder and a CD folder. Names
 * are listed comma-separated, quoted where needed, and a scheme is selected only by its exact
 * name. Getters read keys from the current scheme's impostazioni.txt or give the caller's default,
 * and sizes are scaled by the factor passed to the constructor.
 */
#include "app/schemi.h"

#include "tests/support/tempdir.h"

#include <QImage>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// The folder path with a trailing slash, the form the scheme constructor is given.
QString Cartella(const testsupport::TempDir& dir, const char* sotto)
{
    return QString::fromStdString((dir.path() / sotto).string()) + "/";
}

// Creates the parent folders; binary mode keeps the CR and CRLF line ends exactly as written.
void Scrivi(const std::filesystem::path& file, const std::string& testo)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << testo;
}

class Schemi : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The file mixes CRLF, lone CR and LF line ends, a comment line, a key with a space in it,
        // a repeated key in other case and a line without '='; the tests expect the first value of
        // FinestraColore.
        Scrivi(dir.path() / "prog/Schemi/Blu/impostazioni.txt",
               "; colours of the blue scheme\r\n"
               "Finestra Colore = Ros so ; first wins\r\n"
               "finestracolore=verde\r\n"
               "senza uguale\n"
               "BarreColore=bluS\rMenuColore=blus\n"
               "PrincipaleSfondoColore=255\n"
               "ProgressoSbarraColore=\n"
               "StandardOKCima=75\nStandardOKSinistra=-75\nStandardAltezza=0\nStandardLarghezza=x\n"
               "VisualSincLato=$10\nVisualGuidaLato=0x11\nVisualAnnullaLato=-2\n");
        std::filesystem::create_directories(dir.path() / "prog/Schemi/Vuoto");
        // This scheme has a 4×3 bitmap and no settings file, so every colour gives the default.
        QImage(4, 3, QImage::Format_RGB32).save(Cartella(dir, "prog/Schemi/Vuoto") + "FinestraSfondo.bmp", "BMP");
        Scrivi(dir.path() / "prog/Schemi/Guasto/FinestraSfondo.bmp", "not a picture");
        // "BLU" differs from the program's "Blu" only in case and is hidden; the other name needs
        // quotes because it holds a comma and quote marks.
        Scrivi(dir.path() / "cd/Schemi/BLU/impostazioni.txt", "FinestraColore=nero\n");
        Scrivi(dir.path() / "cd/Schemi/Disco, \"uno\"/impostazioni.txt", "FinestraColore=nero\n");
    }

    testsupport::TempDir dir;
};

TEST_F(Schemi, ProgramSchemesHideCdSchemesOfTheSameName)
{
    TSchemi schemi(Cartella(dir, "prog"), Cartella(dir, "cd"), 1.0f);
    // Sorted, with quotes inside a name doubled, and no entry for the CD's "BLU".
    EXPECT_EQ(schemi.GetNomiSchemi(), "Blu,\"Disco, \"\"uno\"\"\",Guasto,Vuoto");
    EXPECT_EQ(schemi.GetSchema(), "");
    schemi.SetSchema("blu");
    EXPECT_EQ(schemi.GetSchema(), "");
    schemi.SetSchema("Blu");
    EXPECT_EQ(schemi.GetSchema(), "Blu");
    EXPECT_EQ(schemi.GetColore("FinestraColore", Qt::gray), QColor(Qt::red));
}

TEST_F(Schemi, GettersReadTheCurrentSchemeOrGiveTheDefault)
{
    // Scale 1.25: 75 gives 93 (93.75 truncated), -75 gives -93, 0 stays 0, and the non-number "x"
    // gives the default 7.
    TSchemi schemi(Cartella(dir, "prog"), "", 1.25f);
    EXPECT_EQ(schemi.GetDimensione("StandardOKCima", 7), 7);  // none current
    schemi.SetSchema("Blu");
    const struct {
        const char* chiave;
        QColor atteso;
    } colori[] = {{"BarreColore", QColor(0, 0, 255)},
                  {"MenuColore", QColor(0, 0, 128)},
                  {"PrincipaleSfondoColore", Qt::gray},
                  {"ProgressoSbarraColore", Qt::gray},
                  {"Mancante", Qt::gray}};
    for (const auto& c : colori)
        EXPECT_EQ(schemi.GetColore(c.chiave, Qt::gray), c.atteso) << c.chiave;
    EXPECT_EQ(schemi.GetDimensione("StandardOKCima", 7), 93);
    EXPECT_EQ(schemi.GetDimensione("StandardOKSinistra", 7), -93);
    EXPECT_EQ(schemi.GetDimensione("StandardAltezza", 7), 0);
    EXPECT_EQ(schemi.GetDimensione("StandardLarghezza", 7), 7);
    // Integers are not scaled; "$10" and "0x11" are read as hex, 16 and 17.
    EXPECT_EQ(schemi.GetIntero("VisualSincLato", 3), 16);
    EXPECT_EQ(schemi.GetIntero("VisualGuidaLato", 3), 17);
    EXPECT_EQ(schemi.GetIntero("VisualAnnullaLato", 3), -2);
}

TEST_F(Schemi, PicturesComeFromTheSchemeFolderAndABadOneCountsAsMissing)
{
    TSchemi schemi(Cartella(dir, "prog"), "", 1.0f);
    QPixmap picture;
    schemi.SetSchema("Vuoto");
    EXPECT_EQ(schemi.GetColore("FinestraColore", Qt::gray), QColor(Qt::gray));
    schemi.GetBitmap(picture, "FinestraSfondo");
    EXPECT_EQ(picture.size(), QSize(4, 3));
    // The unreadable bitmap leaves the pixmap from "Vuoto" as it was, still 4×3.
    schemi.SetSchema("Guasto");
    schemi.GetBitmap(picture, "FinestraSfondo");
    EXPECT_EQ(picture.size(), QSize(4, 3));
}

TEST(SchemiAssenti, NoSchemesFolderMeansNoSchemes)
{
    testsupport::TempDir dir;
    // Neither folder exists, so no names are listed, no scheme becomes current and integers give
    // the default.
    TSchemi schemi(Cartella(dir, "x"), Cartella(dir, "y"), 1.0f);
    EXPECT_EQ(schemi.GetNomiSchemi(), "");
    schemi.SetSchema("");
    EXPECT_EQ(schemi.GetIntero("VisualSincLato", 3), 3);
}

}  // namespace
