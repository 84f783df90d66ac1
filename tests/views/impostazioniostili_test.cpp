// A settings file edited by hand or left by another program may hold any text under any name:
// every value the program reads is used only within what it indexes or counts, and the windows
// that read them open and work: a browse window stands at a place of its translation and shows it.
#include "noteviews/sceglierenota.h"
#include "platform/ui/richtextview.h"
#include "platform/ui/settings.h"
#include "tests/notes/fixture.h"
#include "tests/views/programmaprova.h"
#include "views/vis.h"

#include <QApplication>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// A value stored as a number. `fisso` is stored as it stands in place of the hostile number: the
// values that decide whether the others are read at all.
struct Valore {
    const char* sezione;
    const char* nome;
    const char* fisso = nullptr;
};

// Every number the program reads from its settings, by the window that reads it.
const Valore kNumeri[] = {
    // The main window's construction, its first showing and the deferred start-up work.
    {"", "TipoGuida"},
    {"", "Suggerimento"},
    {"", "ConfermaChiudere"},
    {"", "FinRisultati"},
    {"", "MostraMultipleVolte"},
    {"Interfaccia", "Lingua"},
    {"Interfaccia", "BarraStato"},
    {"Interfaccia", "tbOrdine"},
    {"Interfaccia", "ColoreSfondo"},
    {"Interfaccia", "BStrumSfondo"},
    {"Interfaccia", "FontCombo"},
    {"Interfaccia", "Suggerimenti"},
    {"Interfaccia", "MenuNascosto"},
    {"Interfaccia", "SuggerimentiIpertesto"},
    {"Interfaccia", "MenuAnimation"},
    {"Interfaccia\\Pulsanti", "tbutNuovo"},
    {"FinestraPrincipale", "Stato", "0"},
    {"FinestraPrincipale", "Sinistra"},
    {"FinestraPrincipale", "Cima"},
    {"FinestraPrincipale", "Larghezza"},
    {"FinestraPrincipale", "Altezza"},
    // Both stored windows open, so that their places meet every hostile number; a count past them
    // is one of the settings' own cases.
    {"Sfogliare", "nFinestre", "2"},
    {"Sfogliare", "Libro1"},
    {"Sfogliare", "Capitolo1"},
    {"Sfogliare", "Versetto1"},
    {"Sfogliare", "Sinc1"},
    {"Sfogliare", "Stato1"},
    {"Sfogliare", "Sinistra1"},
    {"Sfogliare", "Cima1"},
    {"Sfogliare", "Larghezza1"},
    {"Sfogliare", "Altezza1"},
    {"Sfogliare", "Libro2"},
    {"Sfogliare", "Capitolo2"},
    {"Sfogliare", "Versetto2"},
    {"Sfogliare", "Stato2", "0"},
    {"Sfogliare", "Sinistra2"},
    {"Sfogliare", "Cima2"},
    {"Sfogliare", "Larghezza2"},
    {"Sfogliare", "Altezza2"},
    {"Libri", "LinguaDiLibri"},
    {"Libri\\Gruppi", "Numero"},
    {"Formato", "RiferimentiFormato"},
    {"Formato", "RiferimentiPosto"},
    {"Formato", "Testo"},
    {"Formato", "Titolo"},
    {"Formato", "Note"},
    {"Formato", "RifApice"},
    {"Formato", "Contesto"},
    {"Formato", "RiferimentiTipo"},
    {"Formato", "TestoTit"},
    {"Formato", "FineRiga"},
    {"Formato", "EbraicoVocali"},
    {"Formato", "Parole0"},
    {"Formato", "FontPredefAlt"},
    {"Directory\\Traduzioni", "Prova"},
    {"Internet", "SitoCollegamento"},
    // The options dialog.
    {"Interfaccia", "OpzioniScheda"},
    // The note picker of the collection "Appunti".
    {"Interfaccia", "SchedaAppunti"},
    // The synopsis window.
    {"Interfaccia\\Sinottici", "Stato", "0"},
    {"Interfaccia\\Sinottici", "Sinistra"},
    {"Interfaccia\\Sinottici", "Cima"},
    {"Interfaccia\\Sinottici", "Larghezza"},
    {"Interfaccia\\Sinottici", "Altezza"},
    {"Interfaccia\\Sinottici", "Splitter1"},
    {"Interfaccia\\Sinottici", "Splitter2"},
    {"Interfaccia\\Sinottici", "Splitter3"},
    {"Interfaccia\\Sinottici", "Brano"},
    // The create-key dialog, the script manager, the import window, the page margins.
    {"RadComun", "nRadici"},
    {"Script", "LinguaggioPreferito"},
    {"ImportaQuorel", "VersioneLingua"},
    {"Marges", "Sinistro"},
    {"Marges", "Alto"},
    {"Marges", "Destro"},
    {"Marges", "Basso"},
};

// Every text the program reads, with what it holds here: names that lead out of their folders,
// that name nothing, or that are no text of their kind at all.
const Valore kTesti[] = {
    {"Interfaccia", "LinguaDLL", "../../qrlinten.txt"},
    {"Interfaccia", "Schema", "../../../etc"},
    {"Interfaccia\\Barre", "Stato", "%%%not base64 at all"},
    {"Sfogliare", "Finestra1", "Prova"},
    {"Sfogliare", "Riga01", "\x01\x02"},
    {"Sfogliare", "Riga11", "And"},
    {"Sfogliare", "Finestra2", "Appunti"},
    {"InputRecente", "NavRiferimento1", "Genesis 99999999999:99999999999"},
    {"InputRecente", "Ricerca1", "(((("},
    {"Libri\\Titoli", "1", ""},
    {"Libri\\Abbreviazioni", "1", ""},
    {"Libri\\AbbreviazioniRiconosciute", "1", ",,,,"},
    {"Libri\\Gruppi", "0", "=,=,,=\\"},
    {"Formato", "FontPredefNome", "../../font"},
    {"Directory", "Salvare", "/dev/null/no/folder"},
    {"Directory", "CollezionePredefinita", "../Appunti"},
    {"Directory", "CollezioneIpertesto", "/etc/passwd"},
    {"Internet", "ProxyHost", "host name with blanks"},
    {"Internet", "ProxyPorta", "99999999999999"},
    {"CD", "Drive", "/dev/null"},
    {"RadComun", "1", ""},
    {"ImportaQuorel", "DirectoryIn", "/dev/null/"},
    {"ImportaQuorel", "FileOSIS", "/dev/zero"},
    {"ImportaQuorel", "VersioneNome", "../x"},
    {"ImportaQuorel", "DirectoryOut", "/dev/null/"},
};

// The hostile numbers: the two ends of the stored integers, values just past the small tables that
// a value indexes, and what a hand or another program writes for "none" or "very large".
const char* const kOstili[] = {"2147483647", "-2147483648", "9", "-2", "256", "-1", "0", "1e308"};

// The places the fixture's translation holds: Genesis 10 chapters of 12 verses, Exodus 3 of 5,
// Revelation 22 of 21.
bool PostoDellaProva(const Posizione& p)
{
    const struct {
        int libro, capitoli, versetti;
    } libri[] = {{1, 10, 12}, {2, 3, 5}, {66, 22, 21}};
    for (const auto& l : libri)
        if (p.libro == l.libro)
            return p.capitolo >= 1 && p.capitolo <= l.capitoli && p.versetto >= 1 && p.versetto <= l.versetti;
    return false;
}

void ScriviOstili(const char* numero)
{
    platform::Settings registro;
    for (const Valore& v : kNumeri)
        registro.writeString(v.sezione, v.nome, v.fisso ? v.fisso : numero);
    for (const Valore& v : kTesti)
        registro.writeString(v.sezione, v.nome, v.fisso);
    ASSERT_TRUE(registro.sync());
}

// Opens what `azione` opens; a modal window is closed from inside its own loop.
void Apri(const std::function<void()>& azione)
{
    QTimer::singleShot(50, [] {
        if (QWidget* modale = QApplication::activeModalWidget())
            modale->close();
    });
    azione();
    Aspetta([] { return false; }, 60);
    if (QWidget* modale = QApplication::activeModalWidget())
        modale->close();
}

}  // namespace

TEST(ImpostazioniOstili, EveryWindowOpensOnAnyStoredValue)
{
    for (const char* numero : kOstili) {
        SCOPED_TRACE(numero);
        ProgrammaProva programma;
        programma.ConGuida();
        std::filesystem::create_directories(programma.Cartella() / "utente");
        fixture::Collection(programma.Cartella() / "utente", "Appunti", "Titolo\r\n01001001\r\n",
                            fixture::Offsets({0, 6}), std::string("Testo\0Nota\0", 11));
        ScriviOstili(numero);
        TfPrincipale& p = programma.Avvia();
        // The two windows stored are reopened, each at a place that exists, and none blank.
        ASSERT_TRUE(Aspetta([&] { return programma.Finestre().size() == 2; }));
        for (TfVis* vis : programma.Finestre()) {
            SCOPED_TRACE(vis->Titolo().toStdString());
            EXPECT_TRUE(AspettaMostra(*vis));
            EXPECT_TRUE(PostoDellaProva(PosizioneDi(*vis)))
                << PosizioneDi(*vis).libro << " " << PosizioneDi(*vis).capitolo << ":" << PosizioneDi(*vis).versetto;
            if (vis->Traduzione() >= 0) {
                // The caption names that place, in a book the translation holds.
                static const QRegularExpression didascalia(R"(^Prova \((Gen|Ex|Rev) \d+[:,] ?\d+:?\)$)");
                EXPECT_TRUE(didascalia.match(vis->windowTitle()).hasMatch()) << vis->windowTitle().toStdString();
            }
            if (vis->Traduzione() >= 0) {
                EXPECT_FALSE(vis->Controllo()->toPlainText().trimmed().isEmpty());
            }
        }
        RegistroComandi& comandi = p.Contesto().Comandi();
        for (const char* comando :
             {"ViewOptions1", "ToolsSynoptics1", "ToolsCreate1", "ToolsSearch1", "ToolsShow1",
              "StrumentiScriptGestioneItem", "FileImportaQuorelTesto", "FileNew1", "HelpTip1", "HelpHelp1"})
            // The help is there only with a help kind the program knows.
            Apri([&] { EXPECT_TRUE(comandi.Esegui(comando) || comando == std::string("HelpHelp1")) << comando; });
        Apri([&] { p.findChild<QWidget*>("fScript")->findChild<QPushButton*>("butNuovo")->click(); });

        // The note picker shows one of its four tabs.
        Apri([&] { p.ApriCollezione("Appunti"); });
        auto* picker = p.findChild<TfScegliereNota*>();
        ASSERT_NE(picker, nullptr);
        const auto* schede = picker->findChild<QTabWidget*>("pcSN");
        EXPECT_GE(schede->currentIndex(), 0);
        EXPECT_LT(schede->currentIndex(), schede->count());

        // A search fills the results window.
        QWidget* ricerca = p.findChild<QWidget*>("Ricercare");
        ASSERT_NE(ricerca, nullptr);
        ricerca->findChild<QComboBox*>("cbFrase")->setEditText("light");
        Apri([&] { ricerca->findChild<QPushButton*>("bEsegui")->click(); });

        programma.Chiudi();
    }
}
