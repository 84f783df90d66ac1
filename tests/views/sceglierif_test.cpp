// The reference picker in its three modes and the reference list dialog, on a small translation:
// Genesis (chapters of 2, 3 and 4 verses), Exodus (one chapter of 2) and the four Gospels.
#include "widgets/autoriferimento.h"
#include "widgets/sceglierif.h"

#include "app/progresso.h"
#include "engine/onlineurl.h"
#include "platform/http/curlhttpclient.h"
#include "tests/support/contamostra.h"
#include "tests/support/fixturetraduzione.h"
#include "tests/support/httpserver.h"
#include "tests/support/motoremodificabile.h"
#include "tests/views/finestreprova.h"

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <set>

namespace {

testsupport::FixtureBook Libro(std::initializer_list<int> versetti)
{
    testsupport::FixtureBook libro;
    for (int n : versetti) {
        testsupport::FixtureChapter capitolo;
        for (int v = 1; v <= n; ++v)
            capitolo.push_back(testsupport::verse("parola " + std::to_string(v)));
        libro.push_back(capitolo);
    }
    return libro;
}

class ScegliereRif : public FinestreProva {
protected:
    void SetUp() override
    {
        FinestreProva::SetUp();
        Scrivi("datiA", true);
        Scrivi("datiN", false);
        Avvia({"A", "N"});
    }

    // "A" has both testaments, "N" only the Gospels.
    void Scrivi(const char* cartella, bool antico)
    {
        std::vector<testsupport::FixtureBook> libri(43);
        if (antico) {
            libri[0] = Libro({2, 3, 4});
            libri[1] = Libro({2});
        }
        for (int i = 39; i < 43; ++i)
            libri[size_t(i)] = Libro({3, 2});
        testsupport::writeTranslation(dir / cartella, {.books = libri, .name = cartella + 4});
    }
};

// One verse in the three styles of reference; Close leaves the caller's text alone.
TEST_F(ScegliereRif, UnVersettoNeiTreStiliDiRiferimento)
{
    const struct {
        std::uint8_t rifTipo;
        const char* atteso;
    } casi[] = {{qrlRifTipoDuePunti, " 3:4"}, {qrlRifTipoVirgola, " 3,4"}, {qrlRifTipoCitazione, ", 3, 4"}};
    for (const auto& c : casi) {
        MotoreModificabile(contesto).Formato.SetRifTipo(c.rifTipo);
        QString risultato = "prima";
        TfScegliereRif p(contesto, risultato, TfScegliereRif::Versetto, -1);
        const QString genesi = Figlio<QListWidget>(p, "lbLibri")->item(0)->text();
        Figlio<QLineEdit>(p, "edCap")->setText("3");
        Figlio<QLineEdit>(p, "edVers")->setText("4");
        Figlio<QPushButton>(p, "bChiudi")->click();
        EXPECT_EQ(risultato, "prima");
        Figlio<QPushButton>(p, "bEsegui")->click();
        EXPECT_EQ(risultato, genesi + c.atteso);
    }
}

// Numbers are brought down to the book's chapters and the chapter's verses; letters never enter;
// the tree follows the boxes, and the boxes follow a click in the tree without moving it.
TEST_F(ScegliereRif, NumeriLimitatiEAlberoInPasso)
{
    QString risultato;
    TfScegliereRif p(contesto, risultato, TfScegliereRif::Versetto, 0);
    p.show();
    auto* edCap = Figlio<QLineEdit>(p, "edCap");
    auto* edVers = Figlio<QLineEdit>(p, "edVers");
    auto* tvRif = Figlio<QTreeWidget>(p, "tvRif");
    edCap->setText("250");
    EXPECT_EQ(edCap->text(), "3");
    EXPECT_EQ(Figlio<QSlider>(p, "tbVers")->maximum(), 4);
    edVers->selectAll();
    Digita(edVers, "x9");
    EXPECT_EQ(edVers->text(), "4");
    ASSERT_NE(tvRif->currentItem(), nullptr);
    EXPECT_EQ(tvRif->currentItem()->parent(), tvRif->topLevelItem(0)->child(2));
    EXPECT_EQ(tvRif->currentItem()->parent()->indexOfChild(tvRif->currentItem()), 3);

    // A verse of Exodus clicked in the tree; the tree keeps its place.
    QTreeWidgetItem* esodo = tvRif->topLevelItem(1);
    esodo->setExpanded(true);
    ASSERT_EQ(esodo->child(0)->childCount(), 2);
    QTreeWidgetItem* versetto = esodo->child(0)->child(1);
    tvRif->setCurrentItem(versetto);
    const int posizione = tvRif->verticalScrollBar()->value();
    emit tvRif->itemClicked(versetto, 0);
    EXPECT_EQ(Figlio<QListWidget>(p, "lbLibri")->currentRow(), 1);
    EXPECT_EQ(edCap->text(), "1");
    EXPECT_EQ(edVers->text(), "2");
    EXPECT_EQ(tvRif->verticalScrollBar()->value(), posizione);
    Figlio<QPushButton>(p, "bEsegui")->click();
    EXPECT_EQ(risultato, esodo->text(0) + " 1:2");
}

// The last verse of a passage never stands before the first: book, then chapter, then verse.
TEST_F(ScegliereRif, UnBranoRestaInOrdine)
{
    QString risultato;
    TfScegliereRif p(contesto, risultato, TfScegliereRif::Brano, 0);
    auto* lbLibri = Figlio<QListWidget>(p, "lbLibri");
    auto* lbLibri2 = Figlio<QListWidget>(p, "lbLibri2");
    lbLibri->setCurrentRow(1);
    lbLibri2->setCurrentRow(0);
    EXPECT_EQ(lbLibri->currentRow(), 0);

    Figlio<QLineEdit>(p, "edCap")->setText("3");
    Figlio<QLineEdit>(p, "edVers")->setText("3");
    EXPECT_EQ(Figlio<QLineEdit>(p, "edCap2")->text(), "3");
    Figlio<QLineEdit>(p, "edCap2")->setText("2");
    EXPECT_EQ(Figlio<QLineEdit>(p, "edCap")->text(), "2");
    EXPECT_EQ(Figlio<QSlider>(p, "tbVers")->maximum(), 3);
    Figlio<QLineEdit>(p, "edVers")->setText("3");
    Figlio<QLineEdit>(p, "edVers2")->setText("2");
    EXPECT_EQ(Figlio<QLineEdit>(p, "edVers")->text(), "2");
    Figlio<QPushButton>(p, "bEsegui")->click();
    const QString genesi = lbLibri->item(0)->text();
    EXPECT_EQ(risultato, genesi + " 2:2-" + genesi + " 2:2");
}

// Books: a group moves its books in the order added; a book taken back returns to its place in
// book order; a translation without the Old Testament lists the New only.
TEST_F(ScegliereRif, InsiemeDiLibri)
{
    QString risultato = "prima";
    TfScegliereRif p(contesto, risultato, TfScegliereRif::Libri, 0);
    auto* lbDa = Figlio<QListWidget>(p, "lbDa");
    auto* lbA = Figlio<QListWidget>(p, "lbA");
    const QStringList tutti = Righe(lbDa);
    ASSERT_EQ(tutti.size(), 66);
    EXPECT_FALSE(Figlio<QPushButton>(p, "pulEsc")->isEnabled());
    QMenu* gruppi = Figlio<QToolButton>(p, "pulGruppo")->menu();
    auto gruppo = [&](int g) {
        for (QAction* a : gruppi->actions())
            if (a->data().toInt() == g)
                a->trigger();
    };
    gruppo(7);  // the Gospels
    EXPECT_EQ(Righe(lbA), tutti.mid(39, 4));
    lbA->item(1)->setSelected(true);
    Figlio<QPushButton>(p, "pulEsc")->click();
    EXPECT_EQ(Righe(lbA), QStringList({tutti[39], tutti[41], tutti[42]}));
    EXPECT_EQ(Righe(lbDa).indexOf(tutti[40]), 39);
    lbDa->item(0)->setSelected(true);
    Figlio<QPushButton>(p, "pulInc")->click();
    Figlio<QPushButton>(p, "bEsegui")->click();
    EXPECT_EQ(risultato, QStringList({tutti[39], tutti[41], tutti[42], tutti[0]}).join(u';'));

    Figlio<QPushButton>(p, "pulIncTutti")->click();
    EXPECT_EQ(lbDa->count(), 0);
    EXPECT_FALSE(Figlio<QPushButton>(p, "pulInc")->isEnabled());
    Figlio<QPushButton>(p, "pulEscTutti")->click();
    EXPECT_EQ(Righe(lbDa), tutti);
    Figlio<QPushButton>(p, "bEsegui")->click();
    EXPECT_EQ(risultato, "");

    TfScegliereRif n(contesto, risultato, TfScegliereRif::Libri, 1);
    EXPECT_EQ(Righe(Figlio<QListWidget>(n, "lbDa")), tutti.mid(39));
    for (QAction* a : Figlio<QToolButton>(n, "pulGruppo")->menu()->actions())
        if (a->data().toInt() == 1)
            a->trigger();
    EXPECT_EQ(Figlio<QListWidget>(n, "lbA")->count(), 0);
}

// A verse, two books and a passage come back joined by ";"; a picker closed adds nothing; rows
// removed disable the button; Close gives nothing back.
TEST_F(ScegliereRif, ListaDiRiferimenti)
{
    QString risultato = "prima";
    TfAutoRiferimento d(contesto, 0, risultato);
    auto* lbRif = Figlio<QListWidget>(d, "lbRif");
    auto* rimuovere = Figlio<QPushButton>(d, "butRimuovere");
    EXPECT_FALSE(rimuovere->isEnabled());
    Nella("ScegliereRif", [](QWidget& p) {
        Figlio<QLineEdit>(p, "edCap")->setText("2");
        Figlio<QPushButton>(p, "bEsegui")->click();
    });
    Figlio<QPushButton>(d, "butAggVersetto")->click();
    Nella("ScegliereRif", [](QWidget& p) {
        Figlio<QListWidget>(p, "lbDa")->item(0)->setSelected(true);
        Figlio<QListWidget>(p, "lbDa")->item(1)->setSelected(true);
        Figlio<QPushButton>(p, "pulInc")->click();
        Figlio<QPushButton>(p, "bEsegui")->click();
    });
    Figlio<QPushButton>(d, "butAggLibri")->click();
    Nella("ScegliereRif", [](QWidget& p) { Figlio<QPushButton>(p, "bChiudi")->click(); });
    Figlio<QPushButton>(d, "butAggLibri")->click();
    Nella("ScegliereRif", [](QWidget& p) {
        Figlio<QListWidget>(p, "lbLibri2")->setCurrentRow(1);
        Figlio<QPushButton>(p, "bEsegui")->click();
    });
    Figlio<QPushButton>(d, "butAggBrano")->click();
    const QStringList righe = Righe(lbRif);
    ASSERT_EQ(righe.size(), 3);
    const QString genesi = righe[1].section(u';', 0, 0), esodo = righe[1].section(u';', 1);
    EXPECT_EQ(righe[0], genesi + " 2:1");
    EXPECT_EQ(righe[2], genesi + " 1:1-" + esodo + " 1:1");
    Figlio<QPushButton>(d, "bChiudi")->click();
    EXPECT_EQ(risultato, "prima");
    Figlio<QPushButton>(d, "bEsegui")->click();
    EXPECT_EQ(risultato, righe.join(u';'));

    lbRif->item(0)->setSelected(true);
    lbRif->item(2)->setSelected(true);
    ASSERT_TRUE(rimuovere->isEnabled());
    rimuovere->click();
    EXPECT_EQ(Righe(lbRif), QStringList{righe[1]});
    EXPECT_FALSE(rimuovere->isEnabled());

    Nella("AutoRiferimento", [](QWidget& w) { Figlio<QPushButton>(w, "bChiudi")->click(); });
    EXPECT_FALSE(ScegliRiferimenti(contesto, 0).has_value());
    Nella("AutoRiferimento", [](QWidget& w) { Figlio<QPushButton>(w, "bEsegui")->click(); });
    EXPECT_EQ(ScegliRiferimenti(contesto, 0), QString());
}

}  // namespace

namespace {

// The picker on an online translation whose server gives every book 2 chapters of 3 verses.
class ScegliereRifOnline : public ScegliereRif {
protected:
    void SetUp() override
    {
        ScegliereRif::SetUp();
        const auto comando = [](const std::string& condizione) {
            return UrlConteggioOnline("/quorel/",
                                      "SELECT COUNT(*) FROM Versetti INNER JOIN Versioni ON Versetti.id_t = "
                                      "Versioni.id_t WHERE Versioni.Nome = \"Rete\" AND " +
                                          condizione);
        };
        for (int libro = 1; libro <= 66; ++libro) {
            const std::string l = std::to_string(libro);
            server.page(comando("Versetti.Libro = " + l + " AND Versetti.Versetto = 1"), "2");
            for (const char* c : {"1", "2"})
                server.page(comando("Versetti.Libro = " + l + " AND Versetti.Capitolo = " + c), "3");
        }
        TTesto& testo = MotoreModificabile(contesto);
        testo.AggiungiVersioneOnline("Rete (I)", 66);
        ASSERT_TRUE(testo.ImpostaHttp(&client));
        testo.ImpostaServerOnline(server.url("/quorel/versioni.txt"), {"Fallita", "Motivo", "Stato"});
        contesto.ImpostaTraduzioni({"A", "N", "Rete (I)"});
        contesto.ImpostaProgresso(&progresso);
        progresso.installEventFilter(&mostrato);
    }
    void TearDown() override
    {
        contesto.ImpostaProgresso(nullptr);
        ScegliereRif::TearDown();
    }

    // Each count asked at most once: no request twice.
    void OgniConteggioUnaVolta()
    {
        const std::vector<std::string> richieste = server.requests();
        EXPECT_EQ(std::set<std::string>(richieste.begin(), richieste.end()).size(), richieste.size());
    }

    testsupport::ContaMostra mostrato;
    testsupport::HttpServer server;
    platform::CurlHttpClient client;
    TfProgresso progresso{nullptr, nullptr, nullptr};
};

// Opening the picker asks each book's chapters once, and the verses of a chapter only when it is
// shown, under the progress window; a book opened again asks nothing more.
TEST_F(ScegliereRifOnline, OgniConteggioUnaVoltaSottoIlProgresso)
{
    QString risultato;
    TfScegliereRif p(contesto, risultato, TfScegliereRif::Versetto, 2);
    // The books' chapters, and the verses of the two chapters of the first book, open in the tree.
    EXPECT_EQ(server.requests().size(), 66u + 2u);
    EXPECT_GE(mostrato.volte, 1);
    auto* tvRif = Figlio<QTreeWidget>(p, "tvRif");
    ASSERT_EQ(tvRif->topLevelItemCount(), 66);
    QTreeWidgetItem* esodo = tvRif->topLevelItem(1);
    esodo->setExpanded(true);
    ASSERT_EQ(esodo->child(1)->childCount(), 3);
    EXPECT_EQ(server.requests().size(), 66u + 4u);
    esodo->setExpanded(false);
    esodo->setExpanded(true);
    Figlio<QListWidget>(p, "lbLibri")->setCurrentRow(1);
    Figlio<QLineEdit>(p, "edCap")->setText("2");
    EXPECT_EQ(Figlio<QSlider>(p, "tbVers")->maximum(), 3);
    EXPECT_EQ(server.requests().size(), 66u + 4u);
    OgniConteggioUnaVolta();
    Figlio<QPushButton>(p, "bEsegui")->click();
    EXPECT_EQ(risultato, esodo->text(0) + " 2:1");
}

// Close on the progress window (a click through the window system) stops the reading: the picker
// asks nothing more and does not open.
TEST_F(ScegliereRifOnline, ChiudiFermaLaLettura)
{
    QTimer ogniPasso;
    QObject::connect(&ogniPasso, &QTimer::timeout, [&] {
        if (!progresso.isVisible() || server.requests().size() < 10)
            return;
        auto* chiudi = progresso.findChild<QPushButton*>("bChiudi");
        QTest::mouseClick(progresso.windowHandle(), Qt::LeftButton, {},
                          chiudi->mapTo(&progresso, chiudi->rect().center()));
    });
    ogniPasso.start(0);
    QString risultato = "prima";
    TfScegliereRif p(contesto, risultato, TfScegliereRif::Versetto, 2);
    ogniPasso.stop();
    EXPECT_LT(server.requests().size(), 66u);
    const std::size_t chieste = server.requests().size();
    EXPECT_FALSE(p.Esegui());
    EXPECT_FALSE(p.isVisible());
    EXPECT_EQ(risultato, "prima");
    EXPECT_EQ(server.requests().size(), chieste);
}

}  // namespace
