#include "app/finstandard.h"

#include "app/schemi.h"
#include "tests/support/tempdir.h"

#include <QImage>
#include <QPushButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace {

class FinStandard : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::filesystem::path schema = dir.path() / "Schemi" / "Prova";
        std::filesystem::create_directories(schema);
        std::ofstream(schema / "impostazioni.txt") << "StandardOKCima=200\nFinestraColore=giallo\n";
        QImage quadro(100, 100, QImage::Format_RGB32);
        quadro.fill(Qt::green);
        quadro.save(QString::fromStdString((schema / "FinestraSfondo.bmp").string()), "BMP");
        schemi = std::make_unique<TSchemi>(QString::fromStdString(dir.path().string()) + "/", "", 1.0f);
        schemi->SetSchema("Prova");
    }

    testsupport::TempDir dir;
    std::unique_ptr<TSchemi> schemi;
};

TEST_F(FinStandard, TheSchemeMovesOnlyWhatItNamesAndPaintsTheBackground)
{
    TfFinStandard finestra(nullptr, schemi.get());
    auto* ok = finestra.findChild<QPushButton*>("bEsegui");
    EXPECT_EQ(ok->geometry(), QRect(92, 200, 75, 25));
    EXPECT_EQ(finestra.findChild<QPushButton*>("bChiudi")->geometry(), QRect(178, 253, 75, 25));
    EXPECT_EQ(finestra.size(), QSize(344, 284));
    EXPECT_EQ(finestra.palette().color(QPalette::Window), QColor(Qt::yellow));

    // The picture is tiled from the corner: the last column and row are cut.
    const QImage disegno = finestra.grab().toImage();
    EXPECT_EQ(disegno.pixelColor(343, 283), QColor(Qt::green));
    EXPECT_EQ(disegno.pixelColor(150, 150), QColor(Qt::green));
}

TEST_F(FinStandard, WithoutASchemeTheDesignStands)
{
    schemi->SetSchema("");
    TfFinStandard finestra(nullptr, schemi.get());
    EXPECT_EQ(finestra.findChild<QPushButton*>("bEsegui")->geometry(), QRect(92, 253, 75, 25));
    EXPECT_TRUE(finestra.testAttribute(Qt::WA_DeleteOnClose));
}

}  // namespace
