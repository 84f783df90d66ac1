// The bookmark manager on the user's file: edit, move, delete, export and import, close.
#include "app/segnalibrotrascinato.h"
#include "noteviews/menusegnalibri.h"
#include "noteviews/segnalibri.h"
#include "platform/disk/fileio.h"
#include "platform/ui/filechooser.h"
#include "platform/ui/formattext.h"
#include "platform/ui/interfacetexts.h"
#include "platform/ui/testointerfaccia.h"
#include "tests/notes/fixture.h"
#include "tests/noteviews/contestonote.h"
#include "views/aprivis.h"
#include "views/mostrare.h"
#include "views/visquorel.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTimer>

#include <memory>
#include <new>

namespace {

class Scelte : public platform::FileChooser {
public:
    QString chooseSave(const platform::FileRequest&) override { return salva; }
    QString chooseOpen(const platform::FileRequest&) override { return apri; }
    QStringList chooseOpenMany(const platform::FileRequest& richiesta) override
    {
        return molti.isEmpty() ? FileChooser::chooseOpenMany(richiesta) : molti;
    }
    QString salva;
    QString apri;
    QStringList molti;
};

class Segnalibri : public testnote::ContestoNote {
protected:
    std::filesystem::path Utente() const { return dir / "utente" / "segnalibri.qsl"; }
    QString Percorso(const char* nome) const { return QString::fromStdString((dir / nome).string()); }

    Scelte scelte;
    platform::ScopedFileChooser chooser{scelte};
};

QTreeWidgetItem* Voce(QTreeWidget* albero, const QString& didascalia)
{
    const QList<QTreeWidgetItem*> trovate = albero->findItems(didascalia, Qt::MatchExactly | Qt::MatchRecursive);
    return trovate.isEmpty() ? nullptr : trovate.first();
}

}  // namespace

// Captions and passages edited, a bookmark moved into a folder, one deleted: closing asks, Yes
// writes the whole file and the menu is built again from it.
TEST_F(Segnalibri, EditsMoveAndDeleteAreWrittenAtClose)
{
    fixture::Write(Utente(), "Vangeli\r\n\tNatale\xB6Lc 2:1\r\nSalmi\xB6Sal 1\r\nAltro\xB6Gn 1\r\n");
    auto* finestra = new TfSegnalibri(contesto);
    auto* albero = finestra->findChild<QTreeWidget*>("tvSL");
    auto* brano = finestra->findChild<QLineEdit*>("edBrano");
    EXPECT_TRUE(Voce(albero, "Vangeli")->isExpanded());

    albero->setCurrentItem(Voce(albero, "Natale"));
    EXPECT_EQ(brano->text(), "Lc 2:1");
    brano->setText("Lc 2:1-20");
    albero->setCurrentItem(Voce(albero, "Salmi"));  // leaving a bookmark keeps its passage
    Voce(albero, "Salmi")->setText(0, "Salmo primo");

    // Moved as a drop on a folder moves it: the last child of Vangeli.
    QTreeWidgetItem* salmo = albero->takeTopLevelItem(albero->indexOfTopLevelItem(Voce(albero, "Salmo primo")));
    Voce(albero, "Vangeli")->addChild(salmo);

    albero->setCurrentItem(Voce(albero, "Altro"));
    finestra->pulCancellaClick();
    EXPECT_EQ(albero->currentItem(), salmo) << "the bookmark before the deleted one";
    EXPECT_EQ(brano->text(), "Sal 1");

    bool menuDaRifare = false;
    QObject::connect(finestra, &TfSegnalibri::SegnalibriSalvati, [&] { menuDaRifare = true; });
    messaggi.risposta = platform::MessageAnswer::Yes;
    EXPECT_TRUE(finestra->close());
    EXPECT_EQ(fixture::Read(Utente()), "Vangeli\r\n\tNatale\xB6Lc 2:1-20\r\n\tSalmo primo\xB6Sal 1\r\n");
    EXPECT_TRUE(menuDaRifare);

    QMenu menu;
    std::vector<QString> andati;
    int letture = 0;
    CreaMenuSegnalibri(
        menu,
        [&] {
            ++letture;
            return SegnalibriDelMenu(TfSegnalibri::FileUtente(contesto), TfSegnalibri::FilePredefiniti(contesto));
        },
        [&](const QString& b) { andati.push_back(b); });
    // Nothing is read or made until the menu shows, and a folder's items until its submenu shows.
    EXPECT_EQ(letture, 0);
    EXPECT_TRUE(menu.actions().isEmpty());
    emit menu.aboutToShow();
    emit menu.aboutToShow();
    EXPECT_EQ(letture, 1);
    ASSERT_EQ(menu.actions().size(), 1);
    QMenu* vangeli = menu.actions()[0]->menu();
    ASSERT_NE(vangeli, nullptr);
    EXPECT_TRUE(vangeli->actions().isEmpty());
    emit vangeli->aboutToShow();
    emit vangeli->aboutToShow();
    ASSERT_EQ(vangeli->actions().size(), 2);
    vangeli->actions()[1]->trigger();
    EXPECT_EQ(andati, std::vector<QString>{"Sal 1"});
}

// Export of a folder at depth 2 writes it at the top level; importing that file adds it at the
// end and selects it. A cancelled import selects the last bookmark and still counts as a change.
TEST_F(Segnalibri, ExportAndImportRoundTrip)
{
    fixture::Write(Utente(), "A\r\n\tB\r\n\t\tC\xB6Gv 1\r\n\t\tD\xB6Gv 2\r\n");
    TfSegnalibri finestra(contesto);
    finestra.setAttribute(Qt::WA_DeleteOnClose, false);
    auto* albero = finestra.findChild<QTreeWidget*>("tvSL");
    albero->setCurrentItem(Voce(albero, "B"));
    scelte.salva = Percorso("esportati");
    finestra.pulEsportaClick();
    EXPECT_EQ(fixture::Read(dir / "esportati.qsl"), "B\r\n\tC\xB6Gv 1\r\n\tD\xB6Gv 2\r\n");
    EXPECT_FALSE(finestra.Modificato());

    scelte.apri = Percorso("esportati.qsl");
    finestra.pulImportaClick();
    ASSERT_EQ(albero->topLevelItemCount(), 2);
    EXPECT_EQ(albero->currentItem(), albero->topLevelItem(1));
    EXPECT_EQ(albero->topLevelItem(1)->child(1)->text(0), "D");
    EXPECT_TRUE(finestra.Modificato());

    scelte.apri.clear();
    finestra.pulImportaClick();
    EXPECT_EQ(albero->currentItem()->text(0), "D");
    EXPECT_TRUE(messaggi.testi.empty());
}

// A damaged file: the readable bookmarks show, the original is kept and the user is told. A file
// that cannot be written keeps the window open with its changes.
TEST_F(Segnalibri, DamagedFileIsKeptAndAFailedWriteKeepsTheWindow)
{
    const std::string danneggiato = "A\xB6Gn 1\r\n\t\t\tB\xB6"
                                    "Es 1\r\n";
    fixture::Write(Utente(), danneggiato);
    auto* finestra = new TfSegnalibri(contesto);
    auto* albero = finestra->findChild<QTreeWidget*>("tvSL");
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(fixture::Read(dir / "utente" / "segnalibri.qsl.bak"), danneggiato);
    ASSERT_NE(Voce(albero, "B"), nullptr);
    EXPECT_EQ(Voce(albero, "B")->parent(), Voce(albero, "A"));

    finestra->pulAggiungiClick();
    platform::injectReadOnly(true);
    EXPECT_FALSE(finestra->close());
    platform::injectReadOnly(false);
    EXPECT_EQ(fixture::Read(Utente()), danneggiato);
    EXPECT_TRUE(finestra->close());
    EXPECT_EQ(fixture::Read(Utente()).substr(0, 13),
              "A\xB6Gn 1\r\n\tB\xB6"
              "Es");
}

// A user's file too large to be read (the 5 GB of a hundred thousand lines, each a level deeper)
// opens no manager, which could only write over it; the menu and an import say so, naming the
// file. No file is read, copied or written.
TEST_F(Segnalibri, AFileTooLargeIsNamedAndLeftAsItIs)
{
    // The English texts while the test runs.
    struct Inglese {
        Inglese()
        {
            testi.load(QString(QUOREL_INSTALL_DIR) + "/lang/qrlinten.txt");
            ImpostaLinguaInterfaccia(&testi);
        }
        ~Inglese() { ImpostaLinguaInterfaccia(nullptr); }
        platform::InterfaceTexts testi;
    } inglese;
    fixture::Write(Utente(), "A\xB6Gn 1\r\n\tB\xB6Gn 2\r\n");
    std::filesystem::resize_file(Utente(), notes::kMassimoFileSegnalibri + 1);
    const QString file = QString::fromStdString(Utente().string());

    EXPECT_EQ(ApriSegnalibri(contesto), nullptr);
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0], platform::formatText(TestoInterfaccia(30820), file));

    QMenu menu;
    CreaMenuSegnalibri(
        menu,
        [&] { return SegnalibriDelMenu(TfSegnalibri::FileUtente(contesto), TfSegnalibri::FilePredefiniti(contesto)); },
        [](const QString&) {});
    emit menu.aboutToShow();
    ASSERT_EQ(menu.actions().size(), 1);
    EXPECT_EQ(menu.actions()[0]->text(), "segnalibri.qsl is too large to be read");
    EXPECT_FALSE(menu.actions()[0]->isEnabled());

    std::filesystem::rename(Utente(), dir / "grande.qsl");
    TfSegnalibri finestra(contesto);
    finestra.setAttribute(Qt::WA_DeleteOnClose, false);
    auto* albero = finestra.findChild<QTreeWidget*>("tvSL");
    const int prima = albero->topLevelItemCount();
    messaggi.testi.clear();
    scelte.molti = {Percorso("grande.qsl")};
    finestra.pulImportaClick();
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0], platform::formatText(TestoInterfaccia(30820), Percorso("grande.qsl")));
    EXPECT_EQ(albero->topLevelItemCount(), prima);
    EXPECT_EQ(std::filesystem::file_size(dir / "grande.qsl"), notes::kMassimoFileSegnalibri + 1);
    EXPECT_FALSE(std::filesystem::exists(dir / "grande.qsl.bak"));
    EXPECT_FALSE(std::filesystem::exists(Utente()));
}

// A reading that throws (memory run out) shows as the menu's one item: nothing is thrown through
// the menu as it opens, which would leave it pointing at the loop of its exec() once that is gone,
// for its end to call.
TEST_F(Segnalibri, AReadingThatThrowsDoesNotUnwindThroughTheMenu)
{
    auto menu = std::make_unique<QMenu>();
    CreaMenuSegnalibri(
        *menu, []() -> VociSegnalibri { throw std::bad_alloc(); }, [](const QString&) {});
    QTimer::singleShot(0, menu.get(), [&menu] { menu->close(); });
    EXPECT_NO_THROW(menu->exec(QPoint(0, 0)));
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_FALSE(menu->actions()[0]->isEnabled());
    menu.reset();
}

// No file of the user's, or one holding only the new-bookmark placeholder: the supplied bookmarks.
TEST_F(Segnalibri, WithoutUserBookmarksTheSuppliedOnesShow)
{
    std::filesystem::create_directories(dir / "programma");
    fixture::Write(dir / "programma" / "predefiniti.qsl", "Forniti\xB6Gv 3:16\r\n");
    TfSegnalibri finestra(contesto);
    finestra.setAttribute(Qt::WA_DeleteOnClose, false);
    auto* albero = finestra.findChild<QTreeWidget*>("tvSL");
    ASSERT_EQ(albero->topLevelItemCount(), 1);
    EXPECT_EQ(albero->topLevelItem(0)->text(0), "Forniti");
}

// A bookmark leaves the tree with the passage the box shows, also while it is being typed.
TEST_F(Segnalibri, ADraggedBookmarkCarriesThePassageAsTyped)
{
    fixture::Write(Utente(), "Salmi\xB6Sal 1\r\nAltro\xB6Gn 1\r\n");
    TfSegnalibri finestra(contesto);
    auto* albero = finestra.findChild<QTreeWidget*>("tvSL");
    auto* brano = finestra.findChild<QLineEdit*>("edBrano");
    const auto trascinato = [albero](const char* didascalia) {
        const std::unique_ptr<QMimeData> dati(
            albero->model()->mimeData({albero->indexFromItem(Voce(albero, didascalia))}));
        return BranoSegnalibro(dati.get());
    };
    albero->setCurrentItem(Voce(albero, "Salmi"));
    brano->end(false);
    QKeyEvent tasto(QEvent::KeyPress, Qt::Key_2, Qt::NoModifier, "2");
    QApplication::sendEvent(brano, &tasto);
    EXPECT_EQ(trascinato("Salmi"), "Sal 12");
    EXPECT_EQ(trascinato("Altro"), "Gn 1");
    EXPECT_TRUE(finestra.Modificato());
}

namespace {

// The program's browse windows and Show tool behind the services; the results are recorded.
struct Risultati : testnote::Servizi {
    explicit Risultati(ContestoApplicazione& contesto) : contesto(contesto) { }
    void MostraRisultati(const QString& titolo, std::string rtf) override { ricevuti.push_back({titolo, rtf}); }
    void ApriTraduzione(int traduzione, int libro, int capitolo, int versetto) override
    {
        ApriVisQuorel(contesto, traduzione, libro, capitolo, versetto);
    }
    bool MostraVersetti(const QString& riferimento) override
    {
        return TfMostrare::MostraVersetti(contesto, riferimento, false);
    }
    ContestoApplicazione& contesto;
    std::vector<std::pair<QString, std::string>> ricevuti;
};

}  // namespace

// Go to: one passage opens a browse window at its first verse; several are shown verse by verse,
// all of them; a passage of no verse is told.
TEST_F(Segnalibri, GoToOpensEveryPassageOfTheBookmark)
{
    struct Caso {
        const char* brano;
        bool finestra;
        std::vector<const char*> versetti;  // in the shown verses
        bool avviso;
    };
    const Caso casi[] = {
        {"Gn 1:2", true, {}, false},
        {"Gn 1:1;Gn 1:3", false, {"In principio", "Sera"}, false},
        {"Xyz 9:9", false, {}, true},
    };
    Risultati risultati(contesto);
    contesto.ImpostaServizi(&risultati);
    contesto.FlagTraduzioni() = {1};
    for (const Caso& c : casi) {
        messaggi.testi.clear();
        risultati.ricevuti.clear();
        VaiABrano(contesto, c.brano);
        TfVisQuorel* aperta = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* v = qobject_cast<TfVisQuorel*>(w))
                aperta = v;
        const std::unique_ptr<TfVisQuorel> vis(aperta);
        EXPECT_EQ(vis != nullptr, c.finestra) << c.brano;
        EXPECT_EQ(risultati.ricevuti.size(), c.versetti.empty() ? 0u : 1u) << c.brano;
        for (const char* versetto : c.versetti)
            EXPECT_NE(risultati.ricevuti.at(0).second.find(versetto), std::string::npos) << c.brano << " " << versetto;
        EXPECT_EQ(messaggi.testi.size(), c.avviso ? 1u : 0u) << c.brano;
    }
    contesto.ImpostaServizi(&servizi);
}

// Several files imported at once follow the existing bookmarks, in the order chosen.
TEST_F(Segnalibri, ImportTakesSeveralFiles)
{
    fixture::Write(Utente(), "A\xB6Gn 1\r\n");
    fixture::Write(dir / "uno.qsl", "B\xB6Gn 2\r\n");
    fixture::Write(dir / "due.qsl", "C\r\n\tD\xB6Gn 3\r\n");
    TfSegnalibri finestra(contesto);
    finestra.setAttribute(Qt::WA_DeleteOnClose, false);
    auto* albero = finestra.findChild<QTreeWidget*>("tvSL");
    scelte.molti = {Percorso("uno.qsl"), Percorso("due.qsl")};
    finestra.pulImportaClick();
    ASSERT_EQ(albero->topLevelItemCount(), 3);
    EXPECT_EQ(albero->topLevelItem(1)->text(0), "B");
    EXPECT_EQ(albero->topLevelItem(2)->child(0)->text(0), "D");
    EXPECT_EQ(albero->currentItem(), albero->topLevelItem(1));
    EXPECT_TRUE(finestra.Modificato());
}
