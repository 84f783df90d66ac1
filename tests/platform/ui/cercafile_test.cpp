#include "platform/ui/cercafile.h"
#include "tests/support/tempdir.h"

#include <QDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

QString Q(const std::filesystem::path& p)
{
    return QString::fromStdString(p.string());
}

void Scrivi(const std::filesystem::path& p)
{
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p) << "x";
}

}  // namespace

TEST(CercaFile, ProgramFoldersThenTheExtraFolder)
{
    testsupport::TempDir radice;
    const auto utente = radice / "utente", programma = radice / "programma", cd = radice / "cd",
               extra = radice / "extra";
    Scrivi(programma / "Sfondo.BMP");
    Scrivi(programma / "Schemi" / "Blu" / "Barre.bmp");
    Scrivi(cd / "Solo.txt");
    Scrivi(utente / "Doppio.txt");
    Scrivi(programma / "Doppio.txt");
    Scrivi(extra / "Ultimo.txt");
    Scrivi(extra / "Solo.txt");
    Scrivi(programma / "a[1].txt");
    ImpostaCartelleProgramma({Q(utente) + "/", Q(programma) + "/", Q(cd) + "/"});

    struct Caso {
        QString nome, estensione, cartella;
        QString atteso;
    };
    const Caso casi[] = {
        {"sfondo", ".bmp", "", Q(programma / "Sfondo.BMP")},
        {"sfondo", ".*", "", Q(programma / "Sfondo.BMP")},
        {"schemi\\blu\\barre", ".bmp", "", Q(programma / "Schemi" / "Blu" / "Barre.bmp")},
        {"Solo.txt", "", Q(extra), Q(cd / "Solo.txt")},
        {"Doppio.txt", "", "", Q(utente / "Doppio.txt")},
        {"Ultimo", ".txt", Q(extra), Q(extra / "Ultimo.txt")},
        {"Ultimo", ".txt", "", ""},
        {"a[1].txt", "", "", Q(programma / "a[1].txt")},
        {Q(extra / "ULTIMO.TXT"), "", "", Q(extra / "Ultimo.txt")},
        {Q(radice / "manca.txt"), "", "", ""},
        {"nessuno", ".bmp", "", ""},
        {"", ".bmp", "", ""},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(QDir::cleanPath(CercaFile(c.nome, c.estensione, c.cartella)), QDir::cleanPath(c.atteso))
            << c.nome.toStdString();
    ImpostaCartelleProgramma({});
}
