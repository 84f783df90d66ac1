/*
 * Checks that CercaFile turns a name, an extension and an optional extra folder into the path of
 * an existing file, searching the folders given to ImpostaCartelleProgramma. Paths are compared
 * after cleaning; a miss gives an empty string.
 */
#include "platform/ui/cercafile.h"
#include "tests/support/creafile.h"
#include "tests/support/percorsoqt.h"
#include "tests/support/tempdir.h"

#include <QDir>
#include <gtest/gtest.h>

#include <filesystem>

using testsupport::creaFile;
using testsupport::percorsoQt;

TEST(CercaFile, ProgramFoldersThenTheExtraFolder)
{
    testsupport::TempDir radice;
    const auto utente = radice / "utente", programma = radice / "programma", cd = radice / "cd",
               extra = radice / "extra";
    creaFile(programma / "Sfondo.BMP");
    creaFile(programma / "Schemi" / "Blu" / "Barre.bmp");
    creaFile(cd / "Solo.txt");
    creaFile(utente / "Doppio.txt");
    creaFile(programma / "Doppio.txt");
    creaFile(extra / "Ultimo.txt");
    creaFile(extra / "Solo.txt");
    creaFile(programma / "a[1].txt");
    // Folder order sets the winner: Doppio.txt exists in utente and programma, and utente's copy
    // is expected.
    ImpostaCartelleProgramma({percorsoQt(utente) + "/", percorsoQt(programma) + "/", percorsoQt(cd) + "/"});

    struct Caso {
        QString nome, estensione, cartella;
        QString atteso;
    };
    // These cases expect case-insensitive names, backslashes as separators and brackets taken
    // literally. They also expect the extra folder to be searched last, so Solo.txt resolves to
    // cd.
    const Caso casi[] = {
        {"sfondo", ".bmp", "", percorsoQt(programma / "Sfondo.BMP")},
        {"sfondo", ".*", "", percorsoQt(programma / "Sfondo.BMP")},
        {"schemi\\blu\\barre", ".bmp", "", percorsoQt(programma / "Schemi" / "Blu" / "Barre.bmp")},
        {"Solo.txt", "", percorsoQt(extra), percorsoQt(cd / "Solo.txt")},
        {"Doppio.txt", "", "", percorsoQt(utente / "Doppio.txt")},
        {"Ultimo", ".txt", percorsoQt(extra), percorsoQt(extra / "Ultimo.txt")},
        {"Ultimo", ".txt", "", ""},
        {"a[1].txt", "", "", percorsoQt(programma / "a[1].txt")},
        {percorsoQt(extra / "ULTIMO.TXT"), "", "", percorsoQt(extra / "Ultimo.txt")},
        {percorsoQt(radice / "manca.txt"), "", "", ""},
        {"nessuno", ".bmp", "", ""},
        {"", ".bmp", "", ""},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(QDir::cleanPath(CercaFile(c.nome, c.estensione, c.cartella)), QDir::cleanPath(c.atteso))
            << c.nome.toStdString();
    // Clears the folder list, which outlives this test.
    ImpostaCartelleProgramma({});
}
