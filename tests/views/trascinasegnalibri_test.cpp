// Bookmarks dragged from the bookmark manager's tree onto the program's passage boxes and onto
// the text of a browse window; drags from anywhere else are refused.
#include "platform/ui/messagebox.h"
#include "platform/ui/richtextview.h"
#include "tests/noteviews/trascinasegnalibro.h"
#include "tests/views/messaggimostrati.h"
#include "tests/views/programmaprova.h"
#include "views/creare.h"
#include "views/mostrare.h"
#include "views/ricercare.h"
#include "views/vis.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using testnote::AltroAlbero;
using testnote::Rilascia;
using testnote::Segnalibro;

class Segnalibri : public ConUnaFinestra {
protected:
    ContestoApplicazione& Contesto() { return programma.Principale().Contesto(); }
    QComboBox& Combo(const char* nome) { return *programma.Principale().findChild<QComboBox*>(nome); }

    MessaggiMostrati messaggi;
    platform::ScopedMessageSink sink{messaggi};
};

// Every box that takes a passage takes the bookmark's, and only from the bookmark tree.
TEST_F(Segnalibri, PassageBoxesTakeTheBookmarksPassage)
{
    TfRicercare ricerca(Contesto());
    ricerca.findChild<QRadioButton*>("rbVersetti2")->click();
    TfMostrare mostra(Contesto());
    TfCreare crea(Contesto());
    const struct {
        const char* nome;
        QComboBox* combo;
        QLineEdit* edit;
    } caselle[] = {
        {"cbNavRiferimento", &Combo("cbNavRiferimento"), nullptr},
        {"cbInfo", &Combo("cbInfo"), nullptr},
        {"search's edAltroBrano", nullptr, ricerca.findChild<QLineEdit*>("edAltroBrano")},
        {"show verses' cbVersetti", mostra.findChild<QComboBox*>("cbVersetti"), nullptr},
        {"create key's cbVersetti", crea.findChild<QComboBox*>("cbVersetti"), nullptr},
    };
    for (const auto& c : caselle) {
        // The drag lands on the edit of a combo box.
        QLineEdit* edit = c.combo ? c.combo->lineEdit() : c.edit;
        ASSERT_NE(edit, nullptr) << c.nome;
        edit->setText("Gen 9");
        EXPECT_FALSE(Rilascia(*edit, *AltroAlbero("Exo 1:2"))) << c.nome;
        EXPECT_EQ(edit->text(), "Gen 9") << c.nome;
        EXPECT_TRUE(Rilascia(*edit, *Segnalibro("Exo 1:2; Rev 3"))) << c.nome;
        EXPECT_EQ(edit->text(), "Exo 1:2; Rev 3") << c.nome;
    }
    // The box's buttons follow the dropped text as they follow typing.
    EXPECT_TRUE(programma.Principale().Pulsante("tbutNavVai")->isEnabled());
    EXPECT_TRUE(programma.Principale().Pulsante("tbutInfoVai")->isEnabled());

    // In group mode the passage box is not in use, and takes nothing.
    ricerca.findChild<QRadioButton*>("rbVersetti1")->click();
    auto* brano = ricerca.findChild<QLineEdit*>("edAltroBrano");
    EXPECT_FALSE(Rilascia(*brano, *Segnalibro("Gen 2")));
    EXPECT_EQ(brano->text(), "Exo 1:2; Rev 3");
}

// The text of a browse window goes to the passage's first verse; a list of passages also becomes
// the hit list, which takes bookmarks itself once in use.
TEST_F(Segnalibri, BrowseWindowGoesToTheFirstVerseAndListsThePassages)
{
    QWidget& testo = *vis->Controllo()->viewport();
    QComboBox& colpi = Combo("cbNavRicercaVers");
    EXPECT_FALSE(Rilascia(testo, *AltroAlbero("Exo 2:3")));
    EXPECT_EQ(PosizioneDi(*vis), (Posizione{1, 1, 1}));

    EXPECT_TRUE(Rilascia(testo, *Segnalibro("Exo 2:3")));
    EXPECT_EQ(PosizioneDi(*vis), (Posizione{2, 2, 3}));
    EXPECT_EQ(colpi.count(), 0) << "one passage leaves the hit list alone";
    EXPECT_FALSE(Rilascia(colpi, *Segnalibro("Gen 4")));

    EXPECT_TRUE(Rilascia(testo, *Segnalibro("Gen 5:6-8; Rev 2; Exo 3:1")));
    EXPECT_EQ(PosizioneDi(*vis), (Posizione{1, 5, 6}));
    ASSERT_EQ(colpi.count(), 3);
    EXPECT_EQ(colpi.itemText(0), "Gen 5:6-8");
    EXPECT_EQ(colpi.itemText(2), "Ex 3:1");
    EXPECT_EQ(colpi.currentIndex(), 0);
    EXPECT_TRUE(colpi.isEnabled());

    EXPECT_TRUE(Rilascia(colpi, *Segnalibro("Rev 21:4; Gen 2")));
    ASSERT_EQ(colpi.count(), 2);
    EXPECT_EQ(colpi.currentText(), "Rev 21:4");
    EXPECT_EQ(PosizioneDi(*vis), (Posizione{66, 21, 4}));
    EXPECT_TRUE(messaggi.testi.isEmpty()) << messaggi.testi.join('\n').toStdString();

    // A passage that holds no verse says so; the window stays.
    EXPECT_TRUE(Rilascia(testo, *Segnalibro("Lev 1")));
    EXPECT_EQ(PosizioneDi(*vis), (Posizione{66, 21, 4}));
    ASSERT_EQ(messaggi.testi.size(), 1);
    EXPECT_TRUE(messaggi.testi[0].contains("Lev 1")) << messaggi.testi[0].toStdString();
}

}  // namespace
