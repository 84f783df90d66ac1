// Texts take a colour readable on what they are drawn on: their own where it reads, else black or
// white.
#include "app/leggibilita.h"

#include <gtest/gtest.h>

namespace {

TEST(Leggibilita, ATextKeepsItsColourWhereItCanBeReadElseTakesBlackOrWhite)
{
    const struct {
        QColor testo, fondo, atteso;
    } casi[] = {
        {QColor(0, 128, 0), Qt::white, QColor(0, 128, 0)},  // green on white reads
        {QColor(0, 128, 0), Qt::blue, Qt::white},           // green on blue does not
        {Qt::white, QColor(0xF5, 0xF5, 0xF5), Qt::black},   // white on a near-white page
        {Qt::black, QColor(0, 0, 128), Qt::white},          // black on navy
        {Qt::black, QColor(0x80, 0x80, 0x80), Qt::black},   // black on grey reads
        {Qt::white, Qt::yellow, Qt::black},
    };
    for (const auto& c : casi)
        EXPECT_EQ(Leggibile(c.testo, c.fondo), c.atteso)
            << c.testo.name().toStdString() << " on " << c.fondo.name().toStdString();
    EXPECT_NEAR(Contrasto(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(Contrasto(Qt::red, Qt::red), 1.0, 1e-9);
}

// A colour that means something (a link's, the progress number's) keeps its hue, made just light or
// dark enough to be read.
TEST(Leggibilita, AMeaningfulColourKeepsItsHue)
{
    const struct {
        QColor testo, fondo;
    } casi[] = {{Qt::blue, QColor(0, 0, 128)},
                {QColor(0, 128, 0), Qt::blue},
                {Qt::red, Qt::black},
                {Qt::yellow, Qt::white},
                {QColor(0, 128, 0), Qt::white}};
    for (const auto& c : casi) {
        const QColor scelto = TintaLeggibile(c.testo, c.fondo);
        EXPECT_GE(Contrasto(scelto, c.fondo), 3.0) << c.testo.name().toStdString();
        EXPECT_EQ(scelto.hue(), c.testo.hue()) << c.testo.name().toStdString();
    }
    EXPECT_EQ(TintaLeggibile(QColor(0, 128, 0), QColor(0xEF, 0xEF, 0xEF)), QColor(0, 128, 0)) << "readable as it is";
}

// A disabled text fades, yet stays to be made out: the desktop's grey, which vanishes on a silver bar,
// becomes the bar's readable colour faded into it; where the grey reads, it stays.
TEST(Leggibilita, ADisabledTextFadesButStaysToBeMadeOut)
{
    const QColor grigio(0xBE, 0xBE, 0xBE);
    const struct {
        QColor fondo;
        bool cambia;
    } casi[] = {{QColor(0xC0, 0xC0, 0xC0), true}, {QColor(0xEF, 0xEF, 0xEF), false}, {Qt::white, false}};
    for (const auto& c : casi) {
        QPalette colori;
        for (const QPalette::ColorGroup gruppo : {QPalette::Active, QPalette::Inactive})
            colori.setColor(gruppo, QPalette::ButtonText, Qt::black);
        colori.setColor(QPalette::Disabled, QPalette::ButtonText, grigio);
        TestoSu(colori, QPalette::ButtonText, c.fondo);
        const QColor spento = colori.color(QPalette::Disabled, QPalette::ButtonText);
        EXPECT_EQ(colori.color(QPalette::Active, QPalette::ButtonText), QColor(Qt::black))
            << c.fondo.name().toStdString();
        EXPECT_EQ(spento != grigio, c.cambia) << c.fondo.name().toStdString();
        EXPECT_GE(Contrasto(spento, c.fondo), 1.5) << c.fondo.name().toStdString();
        EXPECT_LT(Contrasto(spento, c.fondo), Contrasto(Qt::black, c.fondo)) << "it still looks disabled";
    }
}

}  // namespace
