#include "views/gruppiutente.h"

#include "platform/ui/settings.h"

#include <QSettings>
#include <gtest/gtest.h>

namespace {

// Damaged and duplicate definitions are reported and left out; the good ones stay in order. An
// empty line is no definition: it is passed over without a word.
TEST(GruppiUtente, RigheGuasteODoppieSonoScartate)
{
    QStringList scartate;
    const auto gruppi = GruppiDaRighe(
        {" Paolo = Rm-Fm ", "senza uguale", "=Gn", "Vuoto=", "Paolo=Gv", "", " ", "Salmi=Sal"}, &scartate);
    ASSERT_EQ(gruppi.size(), 2);
    EXPECT_EQ(gruppi[0].nome, "Paolo");
    EXPECT_EQ(gruppi[0].intervallo, "Rm-Fm");
    EXPECT_EQ(gruppi[1].nome, "Salmi");
    EXPECT_EQ(scartate, QStringList({"senza uguale", "=Gn", "Vuoto=", "Paolo=Gv"}));
}

TEST(GruppiUtente, ScrittiELettiDalleImpostazioni)
{
    platform::Settings impostazioni;
    ScriviGruppi(impostazioni, {{" Vangeli ", " Mt-Gv "}, {"", "Gn"}, {"Lettere", "Rm-Gd"}});
    EXPECT_EQ(LeggiRigheGruppi(impostazioni), QStringList({"Vangeli=Mt-Gv", "Lettere=Rm-Gd"}));

    // A count far beyond the stored lines ends at the last stored one.
    impostazioni.writeInteger("Libri\\Gruppi", "Numero", 2000000000);
    EXPECT_EQ(LeggiRigheGruppi(impostazioni).size(), 2);
}

// A line missing among them reads as an empty line: the lines after it are still read.
TEST(GruppiUtente, UnaRigaMancanteELettaVuota)
{
    QSettings(platform::Settings::standardFile(), QSettings::IniFormat).remove("Libri/Gruppi");
    platform::Settings impostazioni;
    impostazioni.writeInteger("Libri\\Gruppi", "Numero", 3);
    impostazioni.writeString("Libri\\Gruppi", "0", "Primo=Gn");
    impostazioni.writeString("Libri\\Gruppi", "2", "Terzo=Es");
    EXPECT_EQ(LeggiRigheGruppi(impostazioni), QStringList({"Primo=Gn", "", "Terzo=Es"}));
    impostazioni.writeInteger("Libri\\Gruppi", "Numero", 2);
    EXPECT_EQ(LeggiRigheGruppi(impostazioni), QStringList({"Primo=Gn", ""}));
}

}  // namespace
