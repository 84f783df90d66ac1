// The collections manager driven as the user drives it: its buttons, the name boxes answered in turn.
#include "editor/editor.h"
#include "noteviews/collezioni.h"
#include "noteviews/sceglierenota.h"
#include "platform/disk/fileio.h"
#include "platform/ui/formattext.h"
#include "platform/ui/interfacetexts.h"
#include "platform/ui/richtextview.h"
#include "platform/ui/testointerfaccia.h"
#include "tests/notes/fixture.h"
#include "tests/noteviews/contestonote.h"
#include "tests/support/notalunga.h"
#include "tests/support/testosemplice.h"
#include "views/viscoll.h"

#include <QDesktopServices>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>

#include <functional>

namespace {

using fixture::kNul;

class Gestione : public testnote::ContestoNote {
protected:
    void SetUp() override
    {
        ContestoNote::SetUp();
        // A: a verse note, a title, an ordered index titled "Corso"; B: one title.
        fixture::Collection(dir / "utente", "A", "01001001\r\nTempio\r\n", fixture::Offsets({0, 5}),
                            "Gen1" + kNul + "Casa" + kNul);
        fixture::Write(fixture::File(dir / "utente", "A", ".qno"), "Corso\r\nTempio\r\n");
        fixture::Collection(dir / "utente", "B", "Tempio\r\n", fixture::Offsets({0}), "Altra" + kNul);
        contesto.AggiungiCollezione("A");
        contesto.AggiungiCollezione("B");
        ASSERT_TRUE(testi.load(QString(QUOREL_INSTALL_DIR) + "/lang/qrlinten.txt"));
        ImpostaLinguaInterfaccia(&testi);
    }

    void TearDown() override
    {
        ImpostaLinguaInterfaccia(nullptr);
        ContestoNote::TearDown();
    }

    // Clicks the button, answering the name boxes with `risposte` in turn.
    void Clic(TfCollezioni& finestra, const char* pulsante, std::deque<QString> risposte)
    {
        testnote::Risposte risposta(std::move(risposte));
        finestra.findChild<QPushButton*>(pulsante)->click();
        EXPECT_TRUE(risposta.Finite()) << pulsante;
    }

    std::string Nota(const std::string& collezione, const std::string& chiave)
    {
        return contesto.Nota().Nota(collezione, chiave);
    }

    platform::InterfaceTexts testi;
};

}  // namespace

TEST_F(Gestione, NewCollectionGoesToItsOwnFolderAndBecomesTheDefault)
{
    TfCollezioni finestra(contesto);
    Clic(finestra, "pulNuovaC", {"Luoghi"});
    EXPECT_TRUE(std::filesystem::exists(dir / "utente" / "CollLuoghi" / "Luoghi.qni"));
    EXPECT_TRUE(contesto.Collezioni().contains("Luoghi"));
    EXPECT_EQ(contesto.CollezionePredefinita(), "Luoghi");

    // The name of an existing collection asks first; No leaves it as it was.
    messaggi.risposta = platform::MessageAnswer::No;
    Clic(finestra, "pulNuovaC", {"A"});
    EXPECT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(Nota("A", "Tempio"), "Casa");

    // Names that could leave the data folder, or that the files cannot hold, are refused.
    for (const QString& nome : QStringList{"../fuori", "a/b", "..", QString::fromUtf8("Ωmega")}) {
        messaggi.testi.clear();
        Clic(finestra, "pulNuovaC", {nome, ""});
        EXPECT_EQ(messaggi.testi.size(), 1u) << nome.toStdString();
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "fuori.qni"));
}

// A name that cannot be used is told with its reason while the name box stays open for another.
TEST_F(Gestione, AWrongNameSaysWhyAndTheBoxStaysOpen)
{
    struct Caso {
        QString nome;
        QString messaggio;
    };
    const Caso casi[] = {
        {" ", TestoInterfaccia(30309)},
        {"my/notes", platform::formatText(TestoInterfaccia(30316), "/")},
        {"my\\notes", platform::formatText(TestoInterfaccia(30316), "\\")},
        {QString::fromUtf8("Ωmega"), platform::formatText(TestoInterfaccia(30316), QString::fromUtf8("Ω"))},
        {"..", platform::formatText(TestoInterfaccia(30304), "..")},
        {QString(300, u'n'), TestoInterfaccia(30317)},
    };
    TfCollezioni finestra(contesto);
    int n = 0;
    for (const Caso& c : casi) {
        messaggi.testi.clear();
        const QString buono = "Buono" + QString::number(++n);
        Clic(finestra, "pulNuovaC", {c.nome, buono});
        ASSERT_EQ(messaggi.testi.size(), 1u) << c.nome.toStdString();
        EXPECT_FALSE(messaggi.testi[0].isEmpty());
        EXPECT_EQ(messaggi.testi[0], c.messaggio) << c.nome.toStdString();
        EXPECT_EQ(contesto.CollezionePredefinita(), buono);
    }
}

// A collection that a window shows or edits is neither renamed nor deleted under it: the user is
// told to close its windows. Once they are closed, the question names the collection.
TEST_F(Gestione, ACollectionInUseIsNeitherRenamedNorDeleted)
{
    std::vector<std::function<std::unique_ptr<QWidget>()>> finestre = {
        [this] { return std::make_unique<TfVisColl>(contesto, nullptr, "A"); },
        [this] { return std::make_unique<TfScegliereNota>(contesto, "A"); },
        [this] {
            auto editor = std::make_unique<TfEditor>(contesto, "A");
            editor->ImpostaNota("A", "Tempio", TipoFinestra::Nota);
            return editor;
        },
    };
    TfCollezioni gestione(contesto);
    const QString inUso = platform::formatText(TestoInterfaccia(30302), "A");
    for (std::size_t i = 0; i < finestre.size(); ++i) {
        const std::unique_ptr<QWidget> finestra = finestre[i]();
        messaggi.testi.clear();
        Clic(gestione, "pulRinC", {"A"});
        Clic(gestione, "pulCancC", {"A"});
        EXPECT_EQ(messaggi.testi, (std::vector<QString>{inUso, inUso})) << i;
        EXPECT_TRUE(contesto.Collezioni().contains("A"));
        EXPECT_EQ(Nota("A", "Tempio"), "Casa");
    }

    messaggi.testi.clear();
    messaggi.risposta = platform::MessageAnswer::No;
    Clic(gestione, "pulCancC", {"A"});
    EXPECT_EQ(messaggi.testi, std::vector<QString>{platform::formatText(TestoInterfaccia(9193), "A")});
    EXPECT_EQ(Nota("A", "Tempio"), "Casa");
}

// A renamed collection is known by its new name to whoever kept the old one.
TEST_F(Gestione, ARenameTellsTheNewName)
{
    std::vector<std::pair<QString, QString>> rinominate;
    QObject::connect(&contesto, &ContestoApplicazione::CollezioneRinominata,
                     [&](const QString& vecchio, const QString& nuovo) { rinominate.emplace_back(vecchio, nuovo); });
    TfCollezioni gestione(contesto);
    Clic(gestione, "pulRinC", {"B", "Studio"});
    EXPECT_EQ(rinominate, (std::vector<std::pair<QString, QString>>{{"B", "Studio"}}));
    EXPECT_EQ(contesto.CollezionePredefinita(), "Studio");
    EXPECT_FALSE(contesto.Collezioni().contains("B"));
}

TEST_F(Gestione, CopyRenameCombineAndDeleteKeepTheListsInStep)
{
    TfCollezioni finestra(contesto);
    Clic(finestra, "pulCopC", {"A", "C"});
    EXPECT_EQ(Nota("C", "Tempio"), "Casa");
    EXPECT_EQ(Nota("A", "Tempio"), "Casa");

    Clic(finestra, "pulRinC", {"C", "D"});
    EXPECT_FALSE(contesto.Collezioni().contains("C"));
    EXPECT_TRUE(contesto.Collezioni().contains("D"));
    EXPECT_EQ(Nota("D", "01001001"), "Gen1");
    EXPECT_FALSE(std::filesystem::exists(dir / "utente" / "CollC"));

    Clic(finestra, "pulCombC", {"A", "B", "E"});
    EXPECT_EQ(contesto.Nota().GetChiavi("E"), "01001001\r\nTempio\r\n");
    EXPECT_NE(Nota("E", "Tempio").find("Altra"), std::string::npos);

    Clic(finestra, "pulCancC", {"D"});
    EXPECT_FALSE(contesto.Collezioni().contains("D"));
    EXPECT_FALSE(std::filesystem::exists(dir / "utente" / "CollD" / "D.qni"));
    EXPECT_TRUE(messaggi.testi.size() == 1u) << "only the question before deleting";

    // A copy onto its own name is refused before anything is written.
    Clic(finestra, "pulCopC", {"A", "A"});
    EXPECT_EQ(messaggi.testi.size(), 2u);
    EXPECT_EQ(Nota("A", "Tempio"), "Casa");
}

// A disk that refuses the copy: the user is told, the source keeps its notes and no collection
// is listed for the failed copy.
TEST_F(Gestione, AFailedCopyIsReportedAndChangesNothing)
{
    TfCollezioni finestra(contesto);
    platform::injectFault(1, true);
    Clic(finestra, "pulRinC", {"A", "F"});
    platform::injectFault(0, false);
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_FALSE(contesto.Collezioni().contains("F"));
    EXPECT_TRUE(contesto.Collezioni().contains("A"));
    EXPECT_EQ(Nota("A", "Tempio"), "Casa");
    EXPECT_EQ(Nota("A", "01001001"), "Gen1");
}

// Whatever stops a command that makes a collection, the folder made for it goes again: nothing is
// left behind, and nothing is listed.
TEST_F(Gestione, ACommandThatFailsLeavesNoFolderBehind)
{
    const struct {
        const char* pulsante;
        std::deque<QString> risposte;
        QString nuova;
    } casi[] = {
        {"pulNuovaC", {"Nuova"}, "Nuova"},
        {"pulCopC", {"A", "Copia"}, "Copia"},
        {"pulRinC", {"A", "Rinominata"}, "Rinominata"},
        {"pulCombC", {"A", "B", "Comb"}, "Comb"},
    };
    TfCollezioni finestra(contesto);
    for (const auto& caso : casi) {
        messaggi.testi.clear();
        platform::injectFault(1, true);
        Clic(finestra, caso.pulsante, caso.risposte);
        platform::injectFault(0, false);
        EXPECT_EQ(messaggi.testi.size(), 1u) << caso.pulsante;
        EXPECT_FALSE(std::filesystem::exists(dir / "utente" / ("Coll" + caso.nuova.toStdString()))) << caso.pulsante;
        EXPECT_FALSE(contesto.Collezioni().contains(caso.nuova)) << caso.pulsante;
    }
    EXPECT_EQ(Nota("A", "Tempio"), "Casa");
    EXPECT_EQ(Nota("B", "Tempio"), "Altra");
}

// A note longer than the bound scripts have goes whole through every command on whole collections.
TEST_F(Gestione, ALongNoteGoesWholeThroughEveryCommand)
{
    const std::string& lunga = testsupport::notaLunga();
    testsupport::scriviCollezione(dir / "utente", "L", {{"Lunga", lunga}, {"01001001", "alfa e omega"}});
    testsupport::scriviCollezione(dir / "utente", "M", {{"Lunga", "Aggiunta di M"}});
    contesto.AggiungiCollezione("L");
    contesto.AggiungiCollezione("M");
    TfCollezioni finestra(contesto);

    Clic(finestra, "pulCombC", {"L", "M", "Comb"});
    const std::string unita = testsupport::senzaFormato(Nota("Comb", "Lunga"));
    EXPECT_TRUE(testsupport::haNotaLunga(unita));
    EXPECT_TRUE(unita.ends_with("Aggiunta di M")) << unita.substr(unita.size() - 40);
    EXPECT_TRUE(contesto.Collezioni().contains("Comb"));

    Clic(finestra, "pulCopC", {"L", "Copia"});
    EXPECT_EQ(Nota("Copia", "Lunga"), lunga);
    Clic(finestra, "pulRinC", {"Copia", "Rinominata"});
    EXPECT_EQ(Nota("Rinominata", "Lunga"), lunga);

    Clic(finestra, "pulCreaFile", {"L"});
    EXPECT_EQ(fixture::Read(dir / "documenti" / "L" / "Lunga.rtf"), lunga);

    QTextBrowser desktop;  // stands for the desktop's editor the document is handed to
    QDesktopServices::setUrlHandler("file", &desktop, "setSource");
    Clic(finestra, "pulCreaDoc", {"L"});
    QDesktopServices::unsetUrlHandler("file");
    EXPECT_TRUE(testsupport::haNotaLunga(fixture::Read(dir / "documenti" / "L.txt")));

    EXPECT_EQ(
        messaggi.testi,
        (std::vector<QString>{platform::formatText(TestoInterfaccia(9189),
                                                   QString::fromStdString((dir / "documenti" / "L").string()) + "/"),
                              TestoInterfaccia(9129)}));
}

// One document: the index's title centred, then the notes in tree order, then the rest sorted,
// verse keys headed by their reference. One file per note: verse keys named in canon order.
TEST_F(Gestione, OneDocumentAndOneFilePerNote)
{
    TfCollezioni finestra(contesto);
    Clic(finestra, "pulCreaDoc", {"A"});
    TfEditor* editor = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* e = qobject_cast<TfEditor*>(w))
            editor = e;
    ASSERT_NE(editor, nullptr);
    const QString testo = editor->Editor().toPlainText();
    const qsizetype corso = testo.indexOf("Corso:"), casa = testo.indexOf("Casa"), gen = testo.indexOf("Gen1");
    EXPECT_EQ(corso, 0) << testo.toStdString();
    EXPECT_LT(casa, gen) << testo.toStdString();
    // A blank line after each heading and between one note and the next heading.
    EXPECT_TRUE(testo.contains("Tempio:\n\nCasa\n\n")) << testo.toStdString();
    EXPECT_TRUE(testo.contains(":1:1:") || testo.contains(" 1:1:")) << testo.toStdString();
    EXPECT_FALSE(editor->Modificato());
    delete editor;

    Clic(finestra, "pulCreaFile", {"A"});
    EXPECT_EQ(fixture::Read(dir / "documenti" / "A" / "#01001001.rtf"), "Gen1");
    EXPECT_EQ(fixture::Read(dir / "documenti" / "A" / "Tempio.rtf"), "Casa");
    EXPECT_EQ(fixture::Read(dir / "documenti" / "A" / "A.ordine"), "Corso\r\nTempio\r\n");
    EXPECT_EQ(messaggi.testi.size(), 1u);
}

// A collection of one note longer than a builder holds (but not an editor) makes its document,
// as plain text for the desktop's editor, with the note whole.
TEST_F(Gestione, OneDocumentOfANoteLongerThanABuilderHolds)
{
    const std::string lunga(4'800'000, 'x');
    fixture::Collection(dir / "utente", "L", "Lunga\r\n", fixture::Offsets({0}), lunga + kNul);
    contesto.AggiungiCollezione("L");
    QTextBrowser desktop;  // stands for the desktop's editor the document is handed to
    QDesktopServices::setUrlHandler("file", &desktop, "setSource");
    TfCollezioni finestra(contesto);
    Clic(finestra, "pulCreaDoc", {"L"});
    QDesktopServices::unsetUrlHandler("file");
    EXPECT_EQ(desktop.source(), QUrl::fromLocalFile(QString::fromStdString((dir / "documenti" / "L.txt").string())));
    EXPECT_EQ(fixture::Read(dir / "documenti" / "L.txt"), "Lunga:\r\n" + lunga + "\r\n");
    EXPECT_EQ(messaggi.testi, std::vector<QString>{TestoInterfaccia(9129)});
}

// The manager offers the collections in the note menus' order, whatever order they came in.
TEST_F(Gestione, ListsFollowTheMenuOrder)
{
    contesto.AggiungiCollezione("Studio");
    contesto.AggiungiCollezione("Bcoll");
    TfCollezioni finestra(contesto);
    QStringList offerte;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&offerte] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* input = qobject_cast<TfFinInput*>(w);
            if (!input || !input->isVisible())
                continue;
            const auto* lista = input->findChild<QComboBox*>("cbInput");
            for (int i = 0; i < lista->count(); ++i)
                offerte.append(lista->itemText(i));
            input->findChild<QPushButton*>("bChiudi")->click();
        }
    });
    timer.start(5);
    finestra.findChild<QPushButton*>("pulRinC")->click();
    EXPECT_EQ(offerte, (QStringList{"A", "B", "Bcoll", "Studio"}));
}
