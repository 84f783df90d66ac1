// The search dialog against an application context of its own: what reaches the results service,
// the messages, the range fix-ups and the history.
#include "tests/views/messaggimostrati.h"
#include "views/ricercare.h"

#include "app/contesto.h"
#include "app/progresso.h"
#include "app/servizifinestre.h"
#include "engine/testo.h"
#include "notes/nota.h"
#include "platform/ui/interfacetexts.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/settings.h"
#include "platform/ui/testointerfaccia.h"
#include "tests/support/contamostra.h"
#include "tests/support/fixturetraduzione.h"
#include "tests/support/tempdir.h"
#include "views/gruppilibrieditor.h"
#include "views/gruppiutente.h"
#include "widgets/autoriferimento.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace {

struct RisultatiRicevuti : ServiziAssenti {
    void MostraRisultati(const QString& titolo, std::string rtf) override { ricevuti.push_back({titolo, rtf}); }
    void MostraGuida(int contestoGuida) override { guide.push_back(contestoGuida); }
    std::vector<std::pair<QString, std::string>> ricevuti;
    std::vector<int> guide;
};

// Genesis only: the translation has no New Testament.
class Ricercare : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::FixtureBook genesi{testsupport::chapter({"In principio luce.", "E luce e tenebre.", "Poi tre."}),
                                        testsupport::chapter({"Ancora luce.", "Fine."})};
        testsupport::writeTranslation(dir / "datiA", {.books = {genesi}, .name = "A"});
        auto nota = std::make_unique<TNota>(std::filesystem::path());
        auto testo = std::make_unique<TTesto>(QUOREL_INSTALL_DIR, std::vector{dir.path()}, nota.get(), 1);
        contesto.ImpostaMotore(std::move(nota), std::move(testo));
        contesto.ImpostaTraduzioni({"A"});
        ASSERT_TRUE(contesto.RendiCorrente(0));
        contesto.ImpostaServizi(&servizi);
        ASSERT_TRUE(testi.load(QString(QUOREL_INSTALL_DIR) + "/lang/qrlinten.txt"));
        ImpostaLinguaInterfaccia(&testi);
    }

    void TearDown() override { ImpostaLinguaInterfaccia(nullptr); }

    void Cerca(TfRicercare& r, const QString& espressione)
    {
        r.findChild<QComboBox*>("cbFrase")->setEditText(espressione);
        r.findChild<QPushButton*>("bEsegui")->click();
    }

    testsupport::TempDir dir;
    platform::InterfaceTexts testi;
    platform::Settings impostazioni;
    ContestoApplicazione contesto{impostazioni};
    RisultatiRicevuti servizi;
    MessaggiMostrati messaggi;
    platform::ScopedMessageSink pozzo{messaggi};
};

TEST_F(Ricercare, IlRisultatoVaAlServizioEDEntraNellaCronologia)
{
    TfRicercare r(contesto);
    Cerca(r, "luce");
    ASSERT_EQ(servizi.ricevuti.size(), 1u) << messaggi.testi.join(u'|').toStdString();
    EXPECT_TRUE(servizi.ricevuti[0].first.startsWith("\"luce\"" + TestoInterfaccia(3200)))
        << servizi.ricevuti[0].first.toStdString();
    EXPECT_NE(servizi.ricevuti[0].second.find("tenebre"), std::string::npos);
    EXPECT_EQ(servizi.ricevuti[0].second.find("Poi tre"), std::string::npos);
    EXPECT_TRUE(messaggi.testi.isEmpty());

    // Enter in the box runs it; the same expression in other case is one entry of the history,
    // the latest first.
    auto* cbFrase = r.findChild<QComboBox*>("cbFrase");
    cbFrase->setEditText("LUCE");
    QKeyEvent invio(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(cbFrase->lineEdit(), &invio);
    EXPECT_EQ(servizi.ricevuti.size(), 2u);
    EXPECT_EQ(cbFrase->count(), 1);
    EXPECT_EQ(cbFrase->itemText(0), "LUCE");
    EXPECT_TRUE(cbFrase->currentText().isEmpty());
    r.close();
    EXPECT_EQ(TfRicercare(contesto).findChild<QComboBox*>("cbFrase")->itemText(0), "LUCE");
}

// Past expressions are offered while typing but never written into the box: Enter searches what
// was typed, whatever its case, and an empty history slot is not written back.
TEST_F(Ricercare, LaCronologiaSiOffreMaNonCompletaIlTesto)
{
    struct Caso {
        const char* passata;
        const char* battuta;
    };
    const Caso casi[] = {{"luce tenebre", "luce"}, {"luce tenebre", "LUCE"}, {"luce | tre", "luce"}};
    for (const Caso& c : casi) {
        servizi.ricevuti.clear();
        TfRicercare r(contesto);
        r.show();
        QApplication::setActiveWindow(&r);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&r));
        Cerca(r, c.passata);
        auto* cbFrase = r.findChild<QComboBox*>("cbFrase");
        cbFrase->lineEdit()->setFocus();
        QTest::keyClicks(nullptr, c.battuta);
        EXPECT_EQ(cbFrase->currentText(), c.battuta) << c.passata;
        QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Return);
        ASSERT_EQ(servizi.ricevuti.size(), 2u) << c.battuta;
        EXPECT_TRUE(servizi.ricevuti[1].first.startsWith(u'"' + QString(c.battuta) + u'"'))
            << servizi.ricevuti[1].first.toStdString();
        r.close();
    }
    EXPECT_TRUE(impostazioni.contains("InputRecente", "Ricerca3"));
    EXPECT_FALSE(impostazioni.contains("InputRecente", "Ricerca4"));
}

// Every status the engine reports gives its message; nothing opens and the expression stays.
TEST_F(Ricercare, OgniErroreHaIlSuoMessaggio)
{
    struct Caso {
        const char* espressione;
        const char* brano;  // passage mode when not null
        int testo;
    };
    const Caso casi[] = {
        {"(luce", nullptr, 3430}, {"[luce", nullptr, 3440}, {"", nullptr, 3410}, {"luce", "Xyz 99", 3400}};
    for (const auto& c : casi) {
        messaggi.testi.clear();
        TfRicercare r(contesto);
        if (c.brano) {
            r.findChild<QRadioButton*>("rbVersetti2")->setChecked(true);
            r.findChild<QLineEdit*>("edAltroBrano")->setText(c.brano);
        }
        Cerca(r, c.espressione);
        EXPECT_TRUE(servizi.ricevuti.empty()) << c.espressione;
        EXPECT_FALSE(TestoInterfaccia(c.testo).isEmpty());
        EXPECT_EQ(messaggi.testi, QStringList{TestoInterfaccia(c.testo)}) << c.espressione;
        EXPECT_EQ(r.findChild<QComboBox*>("cbFrase")->currentText(), c.espressione);
    }
}

TEST_F(Ricercare, UnGruppoDelTestamentoMancanteCercaNellAltro)
{
    TfRicercare r(contesto);
    auto* cbGruppi = r.findChild<QComboBox*>("cbGruppi");
    cbGruppi->setCurrentIndex(7);  // the Gospels
    Cerca(r, "luce");
    EXPECT_EQ(cbGruppi->currentIndex(), 1);
    ASSERT_EQ(servizi.ricevuti.size(), 1u) << messaggi.testi.join(u'|').toStdString();
    EXPECT_NE(servizi.ricevuti[0].second.find("tenebre"), std::string::npos);
}

// A user group searches its own range; damaged definitions are reported once and left out.
TEST_F(Ricercare, GruppiDellUtente)
{
    impostazioni.writeInteger("Libri\\Gruppi", "Numero", 3);
    impostazioni.writeString("Libri\\Gruppi", "0", "Capitolo due=Gn 2");
    impostazioni.writeString("Libri\\Gruppi", "1", "guasto");
    impostazioni.writeString("Libri\\Gruppi", "2", "Capitolo due=Gn 1");
    TfRicercare r(contesto);
    ASSERT_EQ(messaggi.testi.size(), 1);
    EXPECT_TRUE(messaggi.testi[0].endsWith(":\nguasto\nCapitolo due=Gn 1")) << messaggi.testi[0].toStdString();
    auto* cbGruppi = r.findChild<QComboBox*>("cbGruppi");
    ASSERT_EQ(cbGruppi->count(), 10);
    cbGruppi->setCurrentIndex(9);
    Cerca(r, "luce");
    ASSERT_EQ(servizi.ricevuti.size(), 1u) << messaggi.testi.join(u'|').toStdString();
    EXPECT_NE(servizi.ricevuti[0].second.find("Ancora"), std::string::npos);
    EXPECT_EQ(servizi.ricevuti[0].second.find("tenebre"), std::string::npos);
}

// A line stored empty, or missing among the stored ones, is kept as it is and warns of nothing: the
// exit writes it back, so a warning would come at every search for ever.
TEST_F(Ricercare, UnaRigaVuotaNonAvverteDiNulla)
{
    QSettings(platform::Settings::standardFile(), QSettings::IniFormat).remove("Libri/Gruppi");
    impostazioni.writeInteger("Libri\\Gruppi", "Numero", 4);
    impostazioni.writeString("Libri\\Gruppi", "0", "Primo=Gn 1");
    impostazioni.writeString("Libri\\Gruppi", "2", " ");
    impostazioni.writeString("Libri\\Gruppi", "3", "Secondo=Gn 2");
    TfRicercare r(contesto);
    EXPECT_TRUE(messaggi.testi.isEmpty()) << messaggi.testi.join(u'|').toStdString();
    auto* cbGruppi = r.findChild<QComboBox*>("cbGruppi");
    ASSERT_EQ(cbGruppi->count(), 11);
    EXPECT_EQ(cbGruppi->itemText(10), "Secondo");
}

// Close on the progress window stops the search: no result opens and the expression stays.
TEST_F(Ricercare, UnaRicercaAnnullataNonApreNulla)
{
    TfProgresso progresso(nullptr, nullptr, nullptr);
    contesto.ImpostaProgresso(&progresso);
    TfRicercare r(contesto);
    QTimer::singleShot(0, &progresso, [&] { progresso.Tag = 1; });
    Cerca(r, "luce");
    EXPECT_TRUE(servizi.ricevuti.empty());
    EXPECT_EQ(r.findChild<QComboBox*>("cbFrase")->currentText(), "luce");
    contesto.ImpostaProgresso(nullptr);
}

// The search lets the program's events through before any progress window shows; one of them may
// close the search window itself, which stays whole until the search is over and goes after.
TEST_F(Ricercare, LaFinestraChiusaDuranteLaRicercaVaQuandoLaRicercaEFinita)
{
    TfProgresso progresso(nullptr, nullptr, nullptr);
    contesto.ImpostaProgresso(&progresso);
    auto* r = new TfRicercare(contesto);
    r->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<TfRicercare> guardia(r);
    bool chiusa = false;
    QTimer::singleShot(0, r, [&] { chiusa = r->close(); });
    Cerca(*r, "luce");
    contesto.ImpostaProgresso(nullptr);
    ASSERT_TRUE(chiusa);
    ASSERT_FALSE(guardia.isNull());
    EXPECT_EQ(servizi.ricevuti.size(), 1u);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guardia.isNull());
}

// A search over as soon as it starts opens its result without showing the progress window, and a
// Close left over from a stopped search does not stop the next one.
TEST_F(Ricercare, UnaRicercaBreveNonMostraIlProgresso)
{
    TfProgresso progresso(nullptr, nullptr, nullptr);
    contesto.ImpostaProgresso(&progresso);
    testsupport::ContaMostra mostrato;
    progresso.installEventFilter(&mostrato);
    progresso.Tag = 1;
    TfRicercare r(contesto);
    Cerca(r, "luce");
    EXPECT_EQ(servizi.ricevuti.size(), 1u);
    EXPECT_EQ(mostrato.volte, 0);
    contesto.ImpostaProgresso(nullptr);
}

}  // namespace

namespace {

// The editor's "..." fills the new group's range from the reference list: OK gives the list, Close
// keeps what was typed.
TEST_F(Ricercare, IntervalloDallElencoDeiRiferimenti)
{
    TfGruppiLibri editor(contesto);
    auto* intervallo = editor.findChild<QLineEdit*>("edRiferimento");
    auto* pulsante = editor.findChild<QPushButton*>("butAutoRif");
    ASSERT_NE(pulsante, nullptr);
    EXPECT_FALSE(pulsante->geometry().intersects(intervallo->geometry()));
    const auto premi = [](const char* nome) {
        QTimer::singleShot(0, [nome] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* dialogo = qobject_cast<TfAutoRiferimento*>(w); dialogo && dialogo->isVisible())
                    dialogo->findChild<QPushButton*>(nome)->click();
        });
    };
    intervallo->setText("Gn 2");
    premi("bChiudi");
    pulsante->click();
    EXPECT_EQ(intervallo->text(), "Gn 2");
    premi("bEsegui");
    pulsante->click();
    EXPECT_EQ(intervallo->text(), "");
}

// The group editor opens modal in the middle of the screen, as the other modal dialogs do.
TEST_F(Ricercare, EditorDeiGruppiAlCentroDelloSchermo)
{
    TfRicercare r(contesto);
    r.findChild<QPushButton*>("butGruppi")->click();
    QWidget* editor = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "GruppiLibri" && w->isVisible())
            editor = w;
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isModal());
    const QPoint centro = QGuiApplication::primaryScreen()->availableGeometry().center();
    // Within the few pixels the layout may still take once shown.
    EXPECT_LE((editor->frameGeometry().center() - centro).manhattanLength(), 10)
        << editor->frameGeometry().x() << "," << editor->frameGeometry().y();
    editor->close();
}

// Groups added, moved and removed in the editor reach the settings only with OK, trimmed, and
// the search dialog lists them at once.
TEST_F(Ricercare, EditorDeiGruppi)
{
    impostazioni.writeInteger("Libri\\Gruppi", "Numero", 1);
    impostazioni.writeString("Libri\\Gruppi", "0", "Primo=Gn 1");
    TfRicercare r(contesto);
    r.findChild<QPushButton*>("butGruppi")->click();
    QWidget* editor = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "GruppiLibri" && w->isVisible())
            editor = w;
    ASSERT_NE(editor, nullptr);
    QWidget& e = *editor;
    auto* butAggiungi = e.findChild<QPushButton*>("butAggiungi");
    EXPECT_FALSE(butAggiungi->isEnabled());
    e.findChild<QLineEdit*>("edNome")->setText(" Secondo ");
    e.findChild<QLineEdit*>("edRiferimento")->setText(" Gn 2 ");
    ASSERT_TRUE(butAggiungi->isEnabled());
    butAggiungi->click();
    e.findChild<QLineEdit*>("edNome")->setText("Terzo");
    e.findChild<QLineEdit*>("edRiferimento")->setText("Gn 3");
    butAggiungi->click();
    // "Terzo" is selected: it cannot go down; up it goes before "Secondo", then "Primo" goes.
    EXPECT_FALSE(e.findChild<QPushButton*>("butGiu")->isEnabled());
    e.findChild<QPushButton*>("butSu")->click();
    e.findChild<QPushButton*>("butSu")->click();
    EXPECT_FALSE(e.findChild<QPushButton*>("butSu")->isEnabled());
    EXPECT_EQ(LeggiRigheGruppi(impostazioni), QStringList{"Primo=Gn 1"});
    auto* tabella = e.findChild<QTableWidget*>("sgGruppi");
    tabella->selectRow(1);
    e.findChild<QPushButton*>("butRimuovi")->click();
    e.findChild<QPushButton*>("bEsegui")->click();
    EXPECT_EQ(LeggiRigheGruppi(impostazioni), QStringList({"Terzo=Gn 3", "Secondo=Gn 2"}));
    auto* cbGruppi = r.findChild<QComboBox*>("cbGruppi");
    ASSERT_EQ(cbGruppi->count(), 11);
    EXPECT_EQ(cbGruppi->itemText(9), "Terzo");
}

}  // namespace

namespace {

// A Greek New Testament (Matthew 1:1, John 1:1) and a Hebrew Genesis beside the Latin one: their words are
// bytes of the program's fonts.
class RicercareScritture : public Ricercare {
protected:
    void SetUp() override
    {
        using testsupport::FixtureTranslation;
        FixtureTranslation greco{.language = "greco", .name = "Greco"};
        greco.books.resize(43);
        greco.books[39] = {{testsupport::verse("biblos genesewj.")}};
        greco.books[42] = {{testsupport::verse("en arch hn o logoj.")}};
        testsupport::writeTranslation(dir / "datiGreco", greco);
        FixtureTranslation ebraico{.language = "ebraico", .name = "Ebraico"};
        // Points and dagesh are punctuation to a Latin tokenizer: the words are written as tokens.
        ebraico.books = {{{testsupport::FixtureVerse{.tokens = {{"b:r]a", " "}, {"w:h]a]re", "."}}}}}};
        testsupport::writeTranslation(dir / "datiEbraico", ebraico);
        Ricercare::SetUp();
        contesto.ImpostaTraduzioni({"A", "Greco", "Ebraico"});
    }
};

}  // namespace

// The expression box shows the letters of the translation's script: keys typed show as the
// letters the font gives them, and the search looks for those bytes.
TEST_F(RicercareScritture, LeParoleDigitateSonoQuelleDellaScrittura)
{
    struct Caso {
        int traduzione;
        const char* tasti;
        const char* trovato;  // in the result
    };
    const Caso casi[] = {{2, "w:h]a]re", "w:h]a]re"}, {1, "logoj", "logoj"}};
    for (const Caso& c : casi) {
        ASSERT_TRUE(contesto.RendiCorrente(c.traduzione));
        servizi.ricevuti.clear();
        TfRicercare r(contesto);
        auto* casella = r.findChild<QComboBox*>("cbFrase")->lineEdit();
        QTest::keyClicks(casella, c.tasti);
        EXPECT_EQ(casella->text(), r.Codifica().DaMotore(c.tasti)) << c.tasti;
        EXPECT_NE(casella->text(), QString::fromLatin1(c.tasti)) << c.tasti;
        EXPECT_EQ(r.Codifica().AlMotore(casella->text()), c.tasti);
        r.findChild<QPushButton*>("bEsegui")->click();
        EXPECT_TRUE(messaggi.testi.isEmpty()) << c.tasti << messaggi.testi.join(u'|').toStdString();
        messaggi.testi.clear();
        ASSERT_EQ(servizi.ricevuti.size(), 1u) << c.tasti;
        EXPECT_NE(servizi.ricevuti[0].second.find(c.trovato), std::string::npos) << c.tasti;
    }
}

// The operator popup of the expression box: nine operators in the script of the translation,
// each replacing the selection, and the help on the box.
TEST_F(RicercareScritture, IlMenuDegliOperatori)
{
    struct Caso {
        int traduzione;
        const char* voce;
        std::string operatore;  // the engine's bytes
    };
    const Caso casi[] = {
        {0, "pmEItem", "0"},      {0, "pmOItem", "|"},         {0, "pmStessaItem", "\\"},
        {0, "pmNonItem", "~"},    {2, "pmOItem", "{"},         {2, "pmSaltaItem", "\xD4"},
        {2, "pmNonItem", "\xF4"}, {2, "pmContengonoItem", ""}, {1, "pmCominciaItem", "*"},
    };
    for (const Caso& c : casi) {
        ASSERT_TRUE(contesto.RendiCorrente(c.traduzione));
        TfRicercare r(contesto);
        auto* casella = r.findChild<QComboBox*>("cbFrase")->lineEdit();
        casella->setText(r.Codifica().DaMotore("ab cd"));
        casella->setSelection(2, 1);
        QContextMenuEvent clic(QContextMenuEvent::Mouse, QPoint(5, 5), casella->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(casella, &clic);
        auto* menu = r.findChild<QMenu*>("pmEspRic");
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(menu->isVisible());
        int voci = 0;
        for (QAction* a : menu->actions())
            if (!a->isSeparator() && a->objectName() != "VociTutte") {
                ++voci;
                EXPECT_FALSE(a->text().isEmpty()) << a->objectName().toStdString();
            }
        EXPECT_EQ(voci, 10);
        menu->findChild<QAction*>(c.voce)->trigger();
        menu->hide();
        EXPECT_EQ(r.Codifica().AlMotore(casella->text()), "ab" + c.operatore + "cd") << c.voce;
    }
    TfRicercare r(contesto);
    r.findChild<QMenu*>("pmEspRic")->findChild<QAction*>("pmGuidaItem")->trigger();
    EXPECT_EQ(servizi.guide, std::vector<int>{5130});
}

// The four rarely used operators: hidden at each opening while the option is on, until "Show all
// items" opens the menu again with every item; with the option off every item shows.
TEST_F(Ricercare, LeVociRareDelMenuDegliOperatori)
{
    impostazioni.writeBool("Interfaccia", "MenuNascosto", true);
    TfRicercare r(contesto);
    auto* casella = r.findChild<QComboBox*>("cbFrase")->lineEdit();
    auto* menu = r.findChild<QMenu*>("pmEspRic");
    const auto apri = [&] {
        menu->hide();
        QContextMenuEvent clic(QContextMenuEvent::Mouse, QPoint(5, 5), casella->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(casella, &clic);
    };
    const auto visibili = [&] {
        QStringList voci;
        for (QAction* a : menu->actions())
            if (!a->isSeparator() && a->isVisible())
                voci.append(a->objectName());
        return voci;
    };
    const QStringList tutte{"pmEItem",          "pmEentroItem", "pmOItem",      "pmSaltaItem", "pmCominciaItem",
                            "pmContengonoItem", "pmRadiceItem", "pmStessaItem", "pmNonItem",   "pmGuidaItem"};
    const QStringList comuni{"pmEItem", "pmEentroItem", "pmOItem", "pmStessaItem", "pmNonItem", "pmGuidaItem"};
    apri();
    EXPECT_EQ(visibili(), comuni + QStringList{"VociTutte"});
    QAction* espandi = menu->findChild<QAction*>("VociTutte");
    EXPECT_EQ(espandi->text(), "Show all items");
    menu->hide();
    espandi->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }));
    EXPECT_EQ(visibili(), tutte);
    apri();
    EXPECT_EQ(visibili(), comuni + QStringList{"VociTutte"});
    impostazioni.writeBool("Interfaccia", "MenuNascosto", false);
    apri();
    EXPECT_EQ(visibili(), tutte);
    menu->hide();
}

// The word chooser lists the words in the translation's script and puts the chosen one into the
// expression as its bytes.
TEST_F(RicercareScritture, LaSceltaDelleParoleMostraLaScrittura)
{
    ASSERT_TRUE(contesto.RendiCorrente(1));
    TfRicercare r(contesto);
    r.findChild<QPushButton*>("butScegliParole")->click();
    QWidget* scelta = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "ScegliereVocaro")
            scelta = w;
    ASSERT_NE(scelta, nullptr);
    auto* lista = scelta->findChild<QListWidget*>("lbVocaro");
    auto* casella = scelta->findChild<QLineEdit*>("edVocaro");
    QTest::keyClicks(casella, "logoj");
    const QString logos = r.Codifica().DaMotore("logoj");
    EXPECT_EQ(casella->text(), logos);
    ASSERT_NE(lista->currentItem(), nullptr);
    EXPECT_EQ(lista->currentItem()->text(), logos);
    emit lista->itemDoubleClicked(lista->currentItem());
    EXPECT_EQ(r.Codifica().AlMotore(r.Espressione()), "logoj");
    delete scelta;
}
