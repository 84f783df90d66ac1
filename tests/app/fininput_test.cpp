/*
 * Tests the input dialog in its three forms (text, list, text with list): which controls show,
 * what OK and Close write back into the caller's strings, and whether the layout fits its frame.
 */
#include "app/fininput.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Clicks the child button with the given object name, which must be one of the dialog's buttons.
void Premi(TfFinInput& finestra, const char* pulsante)
{
    finestra.findChild<QPushButton*>(pulsante)->click();
}

}  // namespace

// OK writes the answers of the form shown; Close writes nothing.
TEST(FinInput, OkWritesTheAnswersAndCloseLeavesThem)
{
    // Each case gives the form, the list index passed in, the button pressed, the text typed at
    // the end of the field, and the values expected in the two result strings, which start as
    // "abc" and "prima2".
    struct Caso {
        const char* nome;
        int forma;  // 0 text, 1 list, 2 text and list
        int scelta;
        const char* pulsante;
        const char* digitato;
        QString atteso;
        QString atteso2;
    };
    const Caso casi[] = {
        {"text, OK untouched", 0, 0, "bEsegui", "", "abc", "prima2"},
        {"text, OK typed", 0, 0, "bEsegui", "d", "abcd", "prima2"},
        {"text, Close", 0, 0, "bChiudi", "d", "abc", "prima2"},
        {"list, nothing chosen", 1, 0, "bEsegui", "", "", "prima2"},
        {"both, chosen", 2, 1, "bEsegui", "nome", "nome", "due"},
        {"both, index -1", 2, -1, "bEsegui", "", "", ""},
        {"both, index past the list", 2, 3, "bEsegui", "", "", ""},
        {"both, Close", 2, 1, "bChiudi", "nome", "abc", "prima2"},
    };
    const QStringList voci = {"uno", "due", "tre"};
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        QString risultato = "abc";
        QString risultato2 = "prima2";
        std::unique_ptr<TfFinInput> finestra;
        // Form 0 passes only the text result, form 1 only the list, and form 2 both, plus the
        // starting index and a second result string.
        if (caso.forma == 0)
            finestra = std::make_unique<TfFinInput>(nullptr, "T", "M", risultato, nullptr);
        else if (caso.forma == 1)
            finestra = std::make_unique<TfFinInput>(nullptr, "T", "M", voci, TfFinInput::SoloLista, risultato, nullptr);
        else
            finestra = std::make_unique<TfFinInput>(nullptr, "T", "M", risultato, voci, TfFinInput::SoloLista,
                                                    caso.scelta, risultato2, nullptr);
        finestra->show();
        auto* testo = finestra->findChild<QLineEdit*>("edInput");
        EXPECT_EQ(testo->isHidden(), caso.forma == 1);
        EXPECT_EQ(finestra->findChild<QComboBox*>("cbInput")->isHidden(), caso.forma == 0);
        if (!testo->isHidden()) {
            // The cursor moves to the end without selecting, so the typed text is appended: "abc"
            // plus "d" gives "abcd".
            testo->end(false);
            testo->insert(caso.digitato);
        }
        Premi(*finestra, caso.pulsante);
        EXPECT_FALSE(finestra->isVisible());
        EXPECT_EQ(risultato, caso.atteso);
        EXPECT_EQ(risultato2, caso.atteso2);
    }
}

// The buttons stay inside the short frame, and the text stands above the list.
TEST(FinInput, ButtonsAndFieldsFitTheShortFrame)
{
    QString a;
    QString b;
    // The combined form with an editable list; each button must end at least 8 pixels above the
    // window's bottom.
    TfFinInput finestra(nullptr, "T", "M", a, {"x"}, TfFinInput::ListaModificabile, 0, b, nullptr);
    for (const char* nome : {"bEsegui", "bChiudi", "bGuida"}) {
        const QPushButton* pulsante = finestra.findChild<QPushButton*>(nome);
        EXPECT_LE(pulsante->geometry().bottom(), finestra.height() - 8) << nome;
    }
    EXPECT_LT(finestra.findChild<QLineEdit*>("edInput")->geometry().bottom(),
              finestra.findChild<QComboBox*>("cbInput")->y());
}
