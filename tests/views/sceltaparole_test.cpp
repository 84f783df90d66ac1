// The word and root chooser and the guided search, the two helpers the search dialog opens to
// build its expression; and the reference list reached from its passage box.
#include "platform/ui/codificalingua.h"
#include "tests/views/messaggimostrati.h"
#include "views/autoricerca.h"
#include "views/paginavocari.h"
#include "views/ricercare.h"
#include "views/scegliervocaro.h"

#include "platform/ui/messagebox.h"
#include "tests/support/fixturetraduzione.h"
#include "tests/views/finestreprova.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <algorithm>

namespace {

TEST(PaginaVocari, PrimaRigaDopoScorrimento)
{
    const struct {
        int posizione, corrente, prima, righe, n, attesa;
    } casi[] = {
        {5, 4, 1, 4, 20, 2},    // down from the bottom row: the page follows by one
        {3, 2, 1, 4, 20, 1},    // down inside the page: the page stays
        {1, 2, 2, 4, 20, 1},    // up from the top row
        {2, 3, 2, 4, 20, 2},    // up inside the page
        {9, 5, 5, 4, 10, 7},    // a page down stops at the last full page
        {1, 5, 3, 4, 20, 1},    // a page up stops at the first entry
        {15, 2, 1, 4, 20, 15},  // a jump puts the entry on top
        {19, 2, 1, 4, 20, 17},  // ... unless the last full page shows it
        {3, 1, 1, 8, 3, 1},     // fewer entries than rows: the page starts at the first
        {2, 1, 1, 8, 3, 1},
    };
    for (const auto& c : casi)
        EXPECT_EQ(PrimaRigaDopoScorrimento(c.posizione, c.corrente, c.prima, c.righe, c.n), c.attesa)
            << c.posizione << " from " << c.corrente << " on " << c.prima;
}

TEST(PaginaVocari, InserisciParolaConGliSpazi)
{
    const struct {
        const char* testo;
        int cursore;
        const char* atteso;
        int cursoreDopo;
    } casi[] = {
        {"amore", 5, "amore dio", 9}, {"(vita)", 1, "(dio vita)", 4}, {"\\", 1, "\\dio", 4},      {"", 0, "dio", 3},
        {"a b", 1, "a dio b", 5},     {"[a]", 2, "[a dio]", 6},       {"vita", 0, "dio vita", 3}, {"x", 40, "x dio", 5},
    };
    for (const auto& c : casi) {
        int cursore = c.cursore;
        EXPECT_EQ(InserisciParola(c.testo, "dio", cursore), c.atteso) << c.testo;
        EXPECT_EQ(cursore, c.cursoreDopo) << c.testo;
    }
}

const QStringList Parole{"alfa",   "beta", "gamma", "delta", "epsilon", "zeta", "eta", "theta", "iota", "kappa",
                         "lambda", "mu",   "nu",    "xi",    "omicron", "pi",   "rho", "sigma", "tau",  "ypsilon"};

// "A" has the twenty words above, "alfa" and "beta" of the root "prima", "gamma" of "terza", the
// rest of no root; "B" the same words without roots.
class SceltaParole : public FinestreProva {
protected:
    void SetUp() override
    {
        FinestreProva::SetUp();
        testsupport::FixtureChapter capitolo;
        for (int i = 0; i < Parole.size(); i += 4)
            capitolo.push_back(testsupport::verse(Parole.mid(i, 4).join(u' ').toStdString()));
        capitolo.push_back(testsupport::verse("alfa alfa beta"));
        testsupport::writeTranslation(
            dir / "datiA",
            {.books = {{capitolo}}, .name = "A", .roots = {{"alfa", "prima"}, {"beta", "prima"}, {"gamma", "terza"}}});
        testsupport::writeTranslation(dir / "datiB", {.books = {{capitolo}}, .name = "B"});
        Avvia({"A", "B"});
    }

    MessaggiMostrati messaggi;
    platform::ScopedMessageSink pozzo{messaggi};
};

// Typing jumps to the nearest word; the scroll bar pages over the whole lexicon; a root shows its
// words and counts; the chosen entry goes into the expression at the search dialog's caret.
TEST_F(SceltaParole, SceltaEInserimento)
{
    QStringList ordinate = Parole;
    std::sort(ordinate.begin(), ordinate.end());
    auto* ricerca = new TfRicercare(contesto);
    QPointer<TfScegliereVocaro> s = &ApriScegliereVocaro(contesto, *ricerca);
    auto* lbVocaro = Figlio<QListWidget>(*s, "lbVocaro");
    const int righe = lbVocaro->count();
    ASSERT_GT(righe, 2);
    EXPECT_EQ(Righe(lbVocaro), ordinate.mid(0, righe));

    Digita(Figlio<QLineEdit>(*s, "edVocaro"), "ka");
    EXPECT_EQ(lbVocaro->item(0)->text(), "kappa");
    EXPECT_EQ(lbVocaro->currentItem()->text(), "kappa");
    EXPECT_EQ(Figlio<QLabel>(*s, "labNVVocaro")->text(), TestoInterfaccia(3640) + "1");
    // A page holds as many rows as the list's font leaves room for: paged down to the end.
    auto* sbVocaro = Figlio<QScrollBar>(*s, "sbVocaro");
    for (int pagine = 0; pagine < ordinate.size() && sbVocaro->value() < sbVocaro->maximum(); ++pagine)
        sbVocaro->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(sbVocaro->value(), sbVocaro->maximum());
    EXPECT_EQ(Righe(lbVocaro), ordinate.mid(ordinate.size() - righe));
    EXPECT_EQ(lbVocaro->currentItem()->text(), ordinate.last());
    lbVocaro->setCurrentRow(0);
    EXPECT_EQ(Figlio<QLineEdit>(*s, "edVocaro")->text(), ordinate[ordinate.size() - righe]);
    sbVocaro->triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_EQ(Righe(lbVocaro), ordinate.mid(0, righe));
    EXPECT_EQ(lbVocaro->currentRow(), 0);
    EXPECT_EQ(Figlio<QLabel>(*s, "labRadDiVocaro")->text(), TestoInterfaccia(3650) + "prima");

    auto* lbRad = Figlio<QListWidget>(*s, "lbRad");
    ASSERT_TRUE(Righe(lbRad).contains("prima"));
    lbRad->setCurrentRow(int(Righe(lbRad).indexOf("prima")));
    EXPECT_EQ(Righe(Figlio<QListWidget>(*s, "lbPR")), QStringList({"alfa", "beta"}));
    EXPECT_EQ(Figlio<QLineEdit>(*s, "edPR")->text(), "alfa");
    EXPECT_EQ(Figlio<QLabel>(*s, "labNPR")->text(), TestoInterfaccia(3660) + "2");
    EXPECT_EQ(Figlio<QLabel>(*s, "labNVRad")->text(), TestoInterfaccia(3640) + "5");
    EXPECT_EQ(Figlio<QLabel>(*s, "labNVPR")->text(), TestoInterfaccia(3640) + "3");
    Digita(Figlio<QLineEdit>(*s, "edPR"), "b");
    EXPECT_EQ(Figlio<QListWidget>(*s, "lbPR")->currentItem()->text(), "beta");

    ricerca->ImpostaEspressione("(vita)", 1);
    Figlio<QPushButton>(*s, "butAggPR")->click();
    EXPECT_EQ(ricerca->Espressione(), "(beta vita)");
    Figlio<QPushButton>(*s, "butAggRad")->click();
    EXPECT_EQ(ricerca->Espressione(), "(beta prima vita)");
    EXPECT_TRUE(messaggi.testi.isEmpty());

    // The words of no root are gathered under "*", which cannot be searched.
    Figlio<QScrollBar>(*s, "sbRad")->triggerAction(QAbstractSlider::SliderToMinimum);
    ASSERT_EQ(lbRad->item(0)->text(), "*");
    lbRad->setCurrentRow(0);
    Figlio<QPushButton>(*s, "butAggRad")->click();
    EXPECT_EQ(messaggi.testi, QStringList{TestoInterfaccia(3690)});
    EXPECT_EQ(ricerca->Espressione(), "(beta prima vita)");

    // The chooser belongs to its search dialog.
    delete ricerca;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(s.isNull());
}

// A translation without roots: only the word column works.
TEST_F(SceltaParole, SenzaRadici)
{
    ASSERT_TRUE(contesto.RendiCorrente(1));
    TfRicercare ricerca(contesto);
    QPointer<TfScegliereVocaro> s = &ApriScegliereVocaro(contesto, ricerca);
    EXPECT_EQ(Figlio<QListWidget>(*s, "lbVocaro")->item(0)->text(), "alfa");
    for (const char* nome : {"lbRad", "lbPR", "edRad", "edPR", "butAggRad", "butAggPR"})
        EXPECT_FALSE(Figlio<QWidget>(*s, nome)->isEnabled()) << nome;
    EXPECT_TRUE(Figlio<QLabel>(*s, "labRadDiVocaro")->isHidden());
    Figlio<QPushButton>(*s, "butAggVocaro")->click();
    EXPECT_EQ(ricerca.Espressione(), "alfa");
    s->close();
}

struct Righe5 {
    const char* parole[5];
    int tipi[5];
    int rapporti[5];
};

void Compila(QWidget& g, const Righe5& r)
{
    for (int i = 0; i < 5; ++i) {
        const QString n = QString::number(i + 1);
        g.findChild<QLineEdit*>("edVocaro" + n)->setText(r.parole[i]);
        g.findChild<QComboBox*>("cbVocaroTipo" + n)->setCurrentIndex(r.tipi[i]);
        if (i > 0)
            g.findChild<QComboBox*>("cbRapporto" + n)->setCurrentIndex(r.rapporti[i]);
    }
}

// Rows to an expression, in the characters of each language.
TEST_F(SceltaParole, RigheGuidateInEspressione)
{
    const struct {
        int lingua;
        Righe5 righe;
        bool frase;
        const char* attesa;
    } casi[] = {
        {0, {{"a", "b"}, {0, 0}, {0, 1}}, false, "a|b"},
        {0, {{"a", "b"}, {0, 0}, {0, 7}}, false, "a b"},
        {0, {{"a", "b"}, {0, 0}, {0, 7}}, true, "[a:b]"},
        {0, {{"", "b"}, {0, 0}, {0, 0}}, false, ""},
        {0, {{"a", "b", "", "d"}, {1, 4, 0, 0}, {0, 2, 0, 0}}, false, "/a~#b"},
        {100, {{"a", "b"}, {1, 0}, {0, 2}}, true, "\u00D5\u00D6a\u00F4b\u00C0"},
        {110, {{"a", "b"}, {3, 0}, {0, 1}}, true, "0a)b"},
        {111, {{"a", "b"}, {3, 0}, {0, 0}}, false, "]a b"},
    };
    for (const auto& c : casi) {
        QString risultato;
        TfAutoRicerca g(nullptr, c.lingua, risultato);
        Compila(g, c.righe);
        g.findChild<QRadioButton*>(c.frase ? "rbOrdine2" : "rbOrdine1")->setChecked(true);
        g.findChild<QPushButton*>("bEsegui")->click();
        // The expression in the translation's script: its bytes are those of the operators.
        EXPECT_EQ(CodificaLingua(c.lingua).AlMotore(risultato), QString(c.attesa).toLatin1().toStdString())
            << c.lingua << " " << c.attesa;
    }
}

// The starting expression taken apart into the rows.
TEST_F(SceltaParole, EspressioneInRighe)
{
    const struct {
        int lingua;
        const char* espressione;
        QStringList parole;
        int rapporto2;
        bool frase;
    } casi[] = {
        {0, "(a 1 b)", {"a", "b", "", "", ""}, 3, false},
        {0, "[a b]", {"a", "b", "", "", ""}, 0, true},
        {0, "a b|c d e f", {"a", "b", "c", "d", "(e f)"}, 0, false},
        {0, "/a #b", {"a", "b", "", "", ""}, 0, false},
        {110, "a b", {"", "", "", "", ""}, 0, false},
    };
    for (const auto& c : casi) {
        QString espressione = c.espressione;
        TfAutoRicerca g(nullptr, c.lingua, espressione);
        QStringList parole;
        for (int i = 1; i <= 5; ++i)
            parole.append(g.findChild<QLineEdit*>("edVocaro" + QString::number(i))->text());
        EXPECT_EQ(parole, c.parole) << c.espressione;
        EXPECT_EQ(g.findChild<QComboBox*>("cbRapporto2")->currentIndex(), c.rapporto2) << c.espressione;
        EXPECT_EQ(g.findChild<QRadioButton*>("rbOrdine2")->isChecked(), c.frase) << c.espressione;
        if (QString(c.espressione) == "/a #b") {
            EXPECT_EQ(g.findChild<QComboBox*>("cbVocaroTipo1")->currentIndex(), 1);
            EXPECT_EQ(g.findChild<QComboBox*>("cbVocaroTipo2")->currentIndex(), 4);
            EXPECT_EQ(g.Espressione(), c.espressione);
        }
    }
}

// A row built as a sub-expression is bracketed; a nested guided search closed without OK leaves
// the row as it was.
TEST_F(SceltaParole, SottoEspressione)
{
    QString risultato;
    TfAutoRicerca g(nullptr, 0, risultato);
    auto* riga = g.findChild<QLineEdit*>("edVocaro1");
    riga->setText("x");
    Nella("AutoRicerca", [](QWidget& n) { n.findChild<QPushButton*>("bChiudi")->click(); });
    g.findChild<QPushButton*>("butParent1")->click();
    EXPECT_EQ(riga->text(), "x");
    g.findChild<QComboBox*>("cbVocaroTipo1")->setCurrentIndex(2);
    Nella("AutoRicerca", [](QWidget& n) {
        n.findChild<QLineEdit*>("edVocaro2")->setText("y");
        n.findChild<QComboBox*>("cbRapporto2")->setCurrentIndex(1);
        n.findChild<QPushButton*>("bEsegui")->click();
    });
    g.findChild<QPushButton*>("butParent1")->click();
    EXPECT_EQ(riga->text(), "(x|y)");
    EXPECT_EQ(g.findChild<QComboBox*>("cbVocaroTipo1")->currentIndex(), 0);
}

// From the search dialog: the guided search and the reference list change its boxes only on OK.
TEST_F(SceltaParole, DallaRicercaSoloConOK)
{
    TfRicercare r(contesto);
    auto* cbFrase = r.findChild<QComboBox*>("cbFrase");
    auto* edAltroBrano = r.findChild<QLineEdit*>("edAltroBrano");
    cbFrase->setEditText("a 1 b");
    edAltroBrano->setText("Gn 1");
    Nella("AutoRicerca", [](QWidget& g) {
        g.findChild<QLineEdit*>("edVocaro2")->setText("c");
        g.findChild<QPushButton*>("bChiudi")->click();
    });
    r.findChild<QPushButton*>("butAutoComp")->click();
    EXPECT_EQ(cbFrase->currentText(), "a 1 b");
    Nella("AutoRicerca", [](QWidget& g) {
        g.findChild<QComboBox*>("cbRapporto2")->setCurrentIndex(1);
        g.findChild<QPushButton*>("bEsegui")->click();
    });
    r.findChild<QPushButton*>("butAutoComp")->click();
    EXPECT_EQ(cbFrase->currentText(), "a|b");

    Nella("AutoRiferimento", [](QWidget& d) { d.findChild<QPushButton*>("bChiudi")->click(); });
    r.findChild<QPushButton*>("butAutoRif")->click();
    EXPECT_EQ(edAltroBrano->text(), "Gn 1");
    Nella("AutoRiferimento", [](QWidget& d) { d.findChild<QPushButton*>("bEsegui")->click(); });
    r.findChild<QPushButton*>("butAutoRif")->click();
    EXPECT_EQ(edAltroBrano->text(), "");
}

}  // namespace
