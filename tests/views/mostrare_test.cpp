// Show verses: the references in every marked translation, one block each, and the notes.
#include "views/mostrare.h"

#include "engine/rtfstream.h"

#include "tests/support/testosemplice.h"
#include "tests/views/studio.h"

#include "tests/support/motoremodificabile.h"
#include "widgets/autoriferimento.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>

namespace {

// Tests TfMostrare, which builds one document from a reference in every marked translation and
// hands it on through the fixture's recorded services. The tests use the Studio fixture's
// contesto, servizi and messaggi; Marca sets the per-translation flags that choose which
// translations take part, and Abbreviazione reads a translation's short name through a session on
// it. Each document arrives in servizi.ricevuti as a title and RTF text, which testoSemplice turns
// into plain text for the checks. Tests of the reference list queue a button press on a zero-delay
// timer before the click that opens the list, so the press runs from the event loop once the list
// is on screen.
class Mostrare : public Studio {
protected:
    // Presses `pulsante` of the reference list dialog as soon as it shows.
    static void PremiNelDialogo(const char* pulsante)
    {
        // The timer fires on the next pass of the event loop; it looks among the top-level widgets
        // for a visible TfAutoRiferimento and clicks its child button named pulsante. If no such
        // dialog is visible then, nothing is pressed.
        QTimer::singleShot(0, [pulsante] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* dialogo = qobject_cast<TfAutoRiferimento*>(w); dialogo && dialogo->isVisible())
                    dialogo->findChild<QPushButton*>(pulsante)->click();
        });
    }
    // Entry i is the flag of the translation at index i in the context's list; these tests use 1
    // to include and 0 to leave out.
    void Marca(std::vector<int> flag) { contesto.FlagTraduzioni() = std::move(flag); }
    std::string Abbreviazione(const std::string& nome)
    {
        // The session lasts only for this call and reads the named translation's abbreviation.
        SessioneMotore s(MotoreModificabile(contesto), nome);
        return s.Testo().VersioneAbbreviazione();
    }
};

TEST_F(Mostrare, UnBloccoPerTraduzioneSoloDoveIlLibroC_e)
{
    Marca({1, 1});
    // A has no Exodus: only B's block, without a leading empty line, and only B in the title.
    ASSERT_TRUE(TfMostrare::MostraVersetti(contesto, Rif(2, "1:1-2"), true));
    // Exodus exists only in B, so one document arrives; its title is the formatted reference
    // followed by B's abbreviation in parentheses.
    ASSERT_EQ(servizi.ricevuti.size(), 1u);
    EXPECT_EQ(servizi.ricevuti[0].first.toStdString(),
              contesto.Testo().FormattaRiferimento(contesto.Testo().ConverteRiferimento(AlMotore(Rif(2, "1:1-2"))), 2) +
                  " (" + Abbreviazione("B") + ")");
    const std::string esodo = testsupport::testoSemplice(servizi.ricevuti[0].second);
    EXPECT_EQ(esodo.rfind("B:\n", 0), 0u) << esodo;
    EXPECT_NE(esodo.find("Exodus two"), std::string::npos) << esodo;

    // Genesis in both: A's block, the empty lines, B's block.
    ASSERT_TRUE(TfMostrare::MostraVersetti(contesto, Rif(1, "1:1"), true));
    // Both translations hold Genesis 1:1, so A's block comes first, then A's closing line, an
    // empty line and B's heading; each verse must sit on its own side of that point.
    const std::string genesi = testsupport::testoSemplice(servizi.ricevuti[1].second);
    const size_t b = genesi.find("A.\n\nB:\n");
    EXPECT_EQ(genesi.rfind("A:\n", 0), 0u) << genesi;
    ASSERT_NE(b, std::string::npos) << genesi;
    EXPECT_NE(genesi.find("Light in A"), std::string::npos);
    EXPECT_LT(genesi.find("Light in A"), b);
    EXPECT_GT(genesi.find("Light and light"), b);
    // The title from its '(' on lists A's then B's abbreviation, in the order of the translation
    // list.
    EXPECT_EQ(servizi.ricevuti[1].first.toStdString().substr(servizi.ricevuti[1].first.indexOf('(')),
              "(" + Abbreviazione("A") + ", " + Abbreviazione("B") + ")");
    EXPECT_TRUE(messaggi.testi.isEmpty());
}

TEST_F(Mostrare, UnaSolaTraduzioneSenzaNomeELeNoteInFondo)
{
    Marca({0, 1});
    NotaStudio note;
    TTesto& testo = MotoreModificabile(contesto);
    testo.Nota = &note;
    testo.CollezioneNote = "Mie";
    testo.Formato.SetNote(qrlNoteMostrate);
    ASSERT_TRUE(TfMostrare::MostraVersetti(contesto, Rif(1, "1:1"), false));
    const std::string documento = testsupport::testoSemplice(servizi.ricevuti[0].second);
    // With one marked translation the block has no heading, the note from the collection follows
    // the verse after an empty line, and B is still the current version afterwards.
    EXPECT_EQ(documento.find("B:"), std::string::npos) << documento;
    EXPECT_NE(documento.find("light.\n\nNota su Genesi."), std::string::npos) << documento;
    EXPECT_EQ(testo.VersioneNome(testo.VersioneAttuale()), "B");
}

TEST_F(Mostrare, NienteDaMostrare)
{
    // An unreadable reference gives false with no message; a valid one with nothing marked gives
    // false with one message, interface text 4400 plus a period, and nothing is sent.
    Marca({1, 1});
    EXPECT_FALSE(TfMostrare::MostraVersetti(contesto, "Xyz 9:9", false));
    EXPECT_TRUE(messaggi.testi.isEmpty());
    Marca({0, 0});
    EXPECT_FALSE(TfMostrare::MostraVersetti(contesto, Rif(1, "1:1"), true));
    EXPECT_EQ(messaggi.testi, QStringList{TestoInterfaccia(4400) + "."});
    EXPECT_TRUE(servizi.ricevuti.empty());
}

// Verses past what one builder holds, far less than a window holds, open whole.
TEST_F(Mostrare, VersettiOltreIlLimiteDiUnCostruttoreSiApronoInteri)
{
    // A 2000-word verse in a third translation, asked for 320 times, gives a document longer than
    // TRTFStream::LimiteTesto; only the first word is capitalised, so counting 'Parola' after the
    // Lunga heading counts verses and proves that none was cut.
    std::string lungo;
    for (int i = 0; i < 2000; ++i)
        lungo += i ? " parola" : "Parola";
    testsupport::TempDir cartella;
    testsupport::writeTranslation(cartella / "datiLunga",
                                  {.books = {{testsupport::chapter({lungo + ".", "Breve."})}}, .name = "Lunga"});
    MotoreModificabile(contesto).CercaVersioni(cartella.path());
    // The new translation must be in the context's list so that the third flag of Marca refers to
    // it.
    contesto.ImpostaTraduzioni({"A", "B", "Lunga"});
    Marca({0, 1, 1});
    QString riferimento;
    for (int i = 0; i < 320; ++i)
        riferimento += Rif(1, "1:1;");
    ASSERT_TRUE(TfMostrare::MostraVersetti(contesto, riferimento, false));
    ASSERT_EQ(servizi.ricevuti.size(), 1u);
    const std::string testo = testsupport::testoSemplice(servizi.ricevuti[0].second);
    EXPECT_GT(testo.size(), TRTFStream::LimiteTesto);
    EXPECT_EQ(testo.rfind("B:\n", 0), 0u);
    const std::size_t lunga = testo.find("\nLunga:\n");
    ASSERT_NE(lunga, std::string::npos);
    std::size_t versetti = 0;
    for (std::size_t i = testo.find("Parola", lunga); i != std::string::npos; i = testo.find("Parola", i + 1))
        ++versetti;
    EXPECT_EQ(versetti, 320u);
    EXPECT_TRUE(messaggi.testi.isEmpty());
}

// More text than a window holds is said in the interface's words, not in the engine's.
TEST_F(Mostrare, TroppoTestoPerUnDocumentoLoDiceNellaLinguaDellInterfaccia)
{
    Marca({0, 1});
    // The note source returns one RTF note of TRTFStream::LimiteEditor characters for any verse,
    // so the document exceeds that limit; MostraVersetti returns false, records only interface
    // text 4410 and sends nothing.
    struct NotaEnorme : TFonteNote {
        std::string Nota(const std::string&, const std::string&) override { return {}; }
        std::string NoteDiVersetti(const std::string&, int, int, int, int) override
        {
            return "{\\rtf1 " + std::string(TRTFStream::LimiteEditor, 'x') + "}";
        }
        std::string NoteConParole(const std::string&, const std::string&) override { return {}; }
    } note;
    TTesto& testo = MotoreModificabile(contesto);
    testo.Nota = &note;
    testo.CollezioneNote = "Mie";
    testo.Formato.SetNote(qrlNoteMostrate);
    EXPECT_FALSE(TfMostrare::MostraVersetti(contesto, Rif(1, "1:1"), false));
    EXPECT_EQ(messaggi.testi, QStringList{TestoInterfaccia(4410)});
    EXPECT_TRUE(servizi.ricevuti.empty());
}

TEST_F(Mostrare, LaFinestraTieneUnaVoceDiCronologiaPerRiferimento)
{
    Marca({0, 1});
    TfMostrare finestra(contesto);
    auto* cbVersetti = finestra.findChild<QComboBox*>("cbVersetti");
    auto* esegui = finestra.findChild<QPushButton*>("bEsegui");
    // An empty box gives message 5400 and sends nothing. The same reference in two cases is sent
    // twice, kept once in the history in its last spelling, and the box is emptied after each run;
    // a new window shows the same history after the first one closes.
    esegui->click();
    EXPECT_EQ(messaggi.testi, QStringList{TestoInterfaccia(5400)});
    cbVersetti->setEditText(Rif(1, "1:2"));
    esegui->click();
    cbVersetti->setEditText(Rif(1, "1:2").toUpper());
    esegui->click();
    EXPECT_EQ(servizi.ricevuti.size(), 2u);
    ASSERT_EQ(cbVersetti->count(), 1);
    EXPECT_EQ(cbVersetti->itemText(0), Rif(1, "1:2").toUpper());
    EXPECT_TRUE(cbVersetti->currentText().isEmpty());
    finestra.close();
    EXPECT_EQ(TfMostrare(contesto).findChild<QComboBox*>("cbVersetti")->itemText(0), Rif(1, "1:2").toUpper());
}

// The reference list replaces the typed text on OK; closed, it leaves the text as it was.
TEST_F(Mostrare, IlDialogoDeiRiferimentiChiusoLasciaIlTesto)
{
    TfMostrare finestra(contesto);
    auto* cbVersetti = finestra.findChild<QComboBox*>("cbVersetti");
    cbVersetti->setEditText(Rif(1, "1:1"));
    // bChiudi leaves the typed reference as it was; bEsegui replaces the text with the list's
    // result, which here leaves the box empty.
    PremiNelDialogo("bChiudi");
    finestra.findChild<QPushButton*>("butAuto")->click();
    EXPECT_EQ(cbVersetti->currentText(), Rif(1, "1:1"));
    PremiNelDialogo("bEsegui");
    finestra.findChild<QPushButton*>("butAuto")->click();
    EXPECT_EQ(cbVersetti->currentText(), "");
}

}  // namespace
