#include "platform/ui/richtextview.h"
#include "platform/ui/settings.h"
#include "tests/support/motoremodificabile.h"
#include "tests/views/programmaprova.h"
#include "views/vis.h"

#include <gtest/gtest.h>

namespace {

// The display options kept in the settings are the ones the browse windows render with, and a
// change made while the program runs is what the settings hold after close.
TEST(OpzioniVisualizzazione, SavedOptionsReachTheBrowseWindowAndChangesAreSavedAtClose)
{
    ProgrammaProva programma;
    {
        platform::Settings registro;
        registro.writeInteger("Formato", "RiferimentiFormato", 2);  // abbreviated references
        registro.writeInteger("Formato", "RiferimentiTipo", 2);     // "," between chapter and verse
        registro.sync();
    }
    TfPrincipale& principale = programma.Avvia();
    TfVis* vis = programma.Finestre().front();
    ASSERT_TRUE(AspettaMostra(*vis));
    const QString testo = vis->Controllo()->toPlainText();
    EXPECT_TRUE(testo.startsWith("Gen 1,1 And")) << testo.left(40).toStdString();

    MotoreModificabile(principale.Contesto()).Formato.SetRifFormato(qrlRifFormatoIntero);
    MotoreModificabile(principale.Contesto()).Formato.SetNote(qrlNoteMostrate);
    programma.Chiudi();
    platform::Settings registro;
    EXPECT_EQ(registro.readInteger("Formato", "RiferimentiFormato", 0, platform::Settings::anyInteger),
              qrlRifFormatoIntero);
    EXPECT_EQ(registro.readInteger("Formato", "RiferimentiTipo", 0, platform::Settings::anyInteger), qrlRifTipoVirgola);
    EXPECT_EQ(registro.readInteger("Formato", "Note", 0, platform::Settings::anyInteger), qrlNoteMostrate);
}

}  // namespace
