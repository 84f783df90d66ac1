// The search dialog against an application context of its own: what reaches the results service,
// the messages, the range fix-ups and the history.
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
#include "tests/support/fixturetraduzione.h"
#include "tests/support/tempdir.h"
#include "views/gruppiutente.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace {

struct RisultatiRicevuti : ServiziAssenti {
    void MostraRisultati(const QString& titolo, const std::string& rtf) override { ricevuti.push_back({titolo, rtf}); }
    std::vector<std::pair<QString, std::string>> ricevuti;
};

struct Messaggi : platform::MessageSink {
    platform::MessageAnswer show(const platform::Message& m) override {
        testi.append(m.text);
        return platform::MessageAnswer::Ok;
    }
    QStringList testi;
};

// Genesis only: the translation has no New Testament.
class Ricercare : public ::testing::Test {
protected:
    void SetUp() override {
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

    void Cerca(TfRicercare& r, const QString& espressione) {
        r.findChild<QComboBox*>("cbFrase")->setEditText(espressione);
        r.findChild<QPushButton*>("bEsegui")->click();
    }

    testsupport::TempDir dir;
    platform::InterfaceTexts testi;
    platform::Settings impostazioni;
    ContestoApplicazione contesto{impostazioni};
    RisultatiRicevuti servizi;
    Messaggi messaggi;
    platform::ScopedMessageSink pozzo{messaggi};
};

TEST_F(Ricercare, IlRisultatoVaAlServizioEDEntraNellaCronologia) {
    TfRicercare r(contesto);
    Cerca(r, "luce");
    ASSERT_EQ(servizi.ricevuti.size(), 1u) << messaggi.testi.join(u'|').toStdString();
    EXPECT_TRUE(servizi.ricevuti[0].first.startsWith("\"luce\"" + TestoInterfaccia(3200))) << servizi.ricevuti[0].first.toStdString();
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

// Every status the engine reports gives its message; nothing opens and the expression stays.
TEST_F(Ricercare, OgniErroreHaIlSuoMessaggio) {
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

TEST_F(Ricercare, UnGruppoDelTestamentoMancanteCercaNellAltro) {
    TfRicercare r(contesto);
    auto* cbGruppi = r.findChild<QComboBox*>("cbGruppi");
    cbGruppi->setCurrentIndex(7);  // the Gospels
    Cerca(r, "luce");
    EXPECT_EQ(cbGruppi->currentIndex(), 1);
    ASSERT_EQ(servizi.ricevuti.size(), 1u) << messaggi.testi.join(u'|').toStdString();
    EXPECT_NE(servizi.ricevuti[0].second.find("tenebre"), std::string::npos);
}

// A user group searches its own range; damaged definitions are reported once and left out.
TEST_F(Ricercare, GruppiDellUtente) {
    impostazioni.writeInteger("Libri\\Gruppi", "Numero", 3);
    impostazioni.writeString("Libri\\Gruppi", "0", "Capitolo due=Gn 2");
    impostazioni.writeString("Libri\\Gruppi", "1", "guasto");
    impostazioni.writeString("Libri\\Gruppi", "2", "Capitolo due=Gn 1");
    TfRicercare r(contesto);
    EXPECT_EQ(messaggi.testi.size(), 1);
    auto* cbGruppi = r.findChild<QComboBox*>("cbGruppi");
    ASSERT_EQ(cbGruppi->count(), 10);
    cbGruppi->setCurrentIndex(9);
    Cerca(r, "luce");
    ASSERT_EQ(servizi.ricevuti.size(), 1u) << messaggi.testi.join(u'|').toStdString();
    EXPECT_NE(servizi.ricevuti[0].second.find("Ancora"), std::string::npos);
    EXPECT_EQ(servizi.ricevuti[0].second.find("tenebre"), std::string::npos);
}

// Close on the progress window stops the search: no result opens and the expression stays.
TEST_F(Ricercare, UnaRicercaAnnullataNonApreNulla) {
    TfProgresso progresso(nullptr, nullptr, nullptr);
    contesto.ImpostaProgresso(&progresso);
    TfRicercare r(contesto);
    QTimer::singleShot(0, &progresso, [&] { progresso.Tag = 1; });
    Cerca(r, "luce");
    EXPECT_TRUE(servizi.ricevuti.empty());
    EXPECT_EQ(r.findChild<QComboBox*>("cbFrase")->currentText(), "luce");
    contesto.ImpostaProgresso(nullptr);
}

}  // namespace

namespace {

// Groups added, moved and removed in the editor reach the settings only with OK, trimmed, and
// the search dialog lists them at once.
TEST_F(Ricercare, EditorDeiGruppi) {
    impostazioni.writeInteger("Libri\\Gruppi", "Numero", 1);
    impostazioni.writeString("Libri\\Gruppi", "0", "Primo=Gn 1");
    TfRicercare r(contesto);
    r.findChild<QPushButton*>("butGruppi")->click();
    QWidget* editor = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "GruppiLibri" && w->isVisible()) editor = w;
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
