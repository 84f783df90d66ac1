// Create a key and sort a key through their windows: what reaches the results, the messages, the
// common-word list in the settings, and a missing source that opens nothing.
#include "views/creare.h"
#include "views/ordinare.h"

#include "app/progresso.h"
#include "app/tipofinestra.h"
#include "engine/chiave.h"
#include "engine/documentortf.h"
#include "platform/ui/richtextview.h"
#include "tests/support/motoremodificabile.h"
#include "tests/support/testosemplice.h"
#include "tests/views/studio.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>

namespace {

class Chiavi : public Studio {
protected:
    void Crea(TfCreare& finestra, const QString& riferimento)
    {
        finestra.findChild<QComboBox*>("cbVersetti")->setEditText(riferimento);
        finestra.findChild<QPushButton*>("bEsegui")->click();
    }
};

TEST_F(Chiavi, ChiaveDelleParoleDiUnCapitolo)
{
    TfCreare finestra(contesto);
    Crea(finestra, Rif(1, "1"));
    ASSERT_EQ(servizi.ricevuti.size(), 1u) << messaggi.testi.join('|').toStdString();
    const QString titolo = servizi.ricevuti[0].first;
    EXPECT_TRUE(titolo.startsWith(TestoInterfaccia(5300) + TestoInterfaccia(5310))) << titolo.toStdString();
    const std::string testo = testsupport::testoSemplice(servizi.ricevuti[0].second);
    EXPECT_NE(testo.find("\nand,2: 1:1;1:2\ndark,1: 1:2\nlight,3: 1:1;1:1;1:2\n"), std::string::npos) << testo;
    EXPECT_EQ(testo.rfind(AlMotore(TestoInterfaccia(5300) + TestoInterfaccia(5310)), 0), 0u) << testo;
    EXPECT_EQ(finestra.findChild<QComboBox*>("cbVersetti")->itemText(0), Rif(1, "1"));

    struct Caso {
        QString riferimento;
        int messaggio;
    };
    for (const Caso& c : {Caso{"", 5400}, Caso{"Xyz 9", 5410}}) {
        messaggi.testi.clear();
        Crea(finestra, c.riferimento);
        EXPECT_EQ(messaggi.testi, QStringList{TestoInterfaccia(c.messaggio)});
    }
    EXPECT_EQ(servizi.ricevuti.size(), 1u);
}

// The key is made under the progress window, whose events may close the key window itself: the
// window stays whole until the work is over (its reference goes to the input list), and goes after.
TEST_F(Chiavi, LaFinestraChiusaDuranteIlLavoroVaQuandoIlLavoroEFinito)
{
    TfProgresso progresso(nullptr, nullptr, nullptr);
    contesto.ImpostaProgresso(&progresso);
    auto* finestra = new TfCreare(contesto);
    finestra->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<TfCreare> guardia(finestra);
    // Its close stores the common words: none, so that the other tests find the settings as they were.
    finestra->findChild<QPlainTextEdit*>("memRadComun")->clear();
    bool chiusa = false;
    QTimer::singleShot(0, finestra, [&] { chiusa = finestra->close(); });
    Crea(*finestra, Rif(1, "1"));
    contesto.ImpostaProgresso(nullptr);
    ASSERT_TRUE(chiusa);
    ASSERT_FALSE(guardia.isNull());
    EXPECT_EQ(servizi.ricevuti.size(), 1u);
    EXPECT_EQ(finestra->findChild<QComboBox*>("cbVersetti")->itemText(0), Rif(1, "1"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guardia.isNull());
}

TEST_F(Chiavi, ParoleComuniNelleImpostazioni)
{
    // Never stored: the built-in list; stored empty: empty.
    impostazioni.writeInteger("RadComun", "nRadici", -1);
    EXPECT_EQ(TfCreare::ParoleComuni(contesto).size(), 13);
    impostazioni.writeInteger("RadComun", "nRadici", 0);
    EXPECT_TRUE(TfCreare(contesto).findChild<QPlainTextEdit*>("memRadComun")->toPlainText().isEmpty());

    // An older version's file reaches the settings, then goes.
    testsupport::writeFile(dir / "radcomun.dat", "luce\r\ndark\r\n");
    {
        TfCreare finestra(contesto, QString::fromStdString(dir.path().string()));
        EXPECT_EQ(finestra.findChild<QPlainTextEdit*>("memRadComun")->toPlainText(), "luce\ndark");
        EXPECT_EQ(TfCreare::ParoleComuni(contesto), (QStringList{"luce", "dark"}));
        EXPECT_FALSE(QFile::exists(QString::fromStdString((dir / "radcomun.dat").string())));

        // Checked, the list leaves out the words whose root it holds: "*" stands for no root.
        finestra.findChild<QPlainTextEdit*>("memRadComun")->setPlainText("*");
        finestra.findChild<QCheckBox*>("cbNRC")->setChecked(true);
        Crea(finestra, Rif(1, "1"));
        ASSERT_EQ(servizi.ricevuti.size(), 1u);
        const std::string chiave = testsupport::testoSemplice(servizi.ricevuti[0].second);
        EXPECT_EQ(chiave.find("and,"), std::string::npos) << chiave;
        EXPECT_NE(chiave.find("light,3: "), std::string::npos) << chiave;
        finestra.close();
    }
    EXPECT_EQ(TfCreare::ParoleComuni(contesto), QStringList{"*"});

    // A damaged count reads the lines that are there (the older, longer list's second line is
    // still stored), not two thousand million empty ones.
    impostazioni.writeInteger("RadComun", "nRadici", 2000000000);
    EXPECT_EQ(TfCreare::ParoleComuni(contesto), (QStringList{"*", "dark"}));
}

class Ordinare : public Chiavi {
protected:
    // A key document open in the MDI area, as the create tool leaves it.
    void ApriChiave(const std::string& rtf)
    {
        area.show();
        contesto.ImpostaArea(&area);
        auto* documento = new QWidget;
        ImpostaTipoFinestra(*documento, TipoFinestra::Risultati);
        documento->setWindowTitle(TestoInterfaccia(5300) + "of the words of Genesis 1 (B)");
        (new platform::RichTextView(documento))->loadRtf(rtf);
        area.addSubWindow(documento)->show();
    }

    QMdiArea area;
};

TEST_F(Ordinare, DaUnaFinestraConCollegamentiComeSenza)
{
    TTesto& testo = MotoreModificabile(contesto);
    const ElencoBrani brani = testo.ConverteRiferimento(AlMotore(Rif(1, "1-2")));
    const std::string intestazione = AlMotore(TestoInterfaccia(5300) + TestoInterfaccia(5310)) + "Genesis 1\\par\\par ";
    std::string ordinati[2];
    for (bool collegamenti : {false, true}) {
        servizi.ricevuti.clear();
        ApriChiave(DocumentoRtf(intestazione + ChiaveParole(testo, brani, {}, collegamenti, 4), "", 10));
        auto* finestra = new TfOrdinare(contesto);
        finestra->setAttribute(Qt::WA_DeleteOnClose);
        finestra->show();
        EXPECT_TRUE(finestra->findChild<QRadioButton*>("rbSchermo")->isChecked());
        finestra->findChild<QSpinBox*>("edNMV")->setValue(2);
        finestra->findChild<QPushButton*>("bEsegui")->click();
        ASSERT_EQ(servizi.ricevuti.size(), 1u) << messaggi.testi.join('|').toStdString();
        EXPECT_EQ(servizi.ricevuti[0].first, TestoInterfaccia(5800) + " of the words of Genesis 1");
        ordinati[collegamenti] = testsupport::testoSemplice(servizi.ricevuti[0].second);
        for (QMdiSubWindow* sotto : area.subWindowList())
            delete sotto;
    }
    EXPECT_NE(ordinati[0].find("\n4\tlight\n2\tand\n"), std::string::npos) << ordinati[0];
    EXPECT_EQ(ordinati[0].find("dark"), std::string::npos) << ordinati[0];
    EXPECT_EQ(ordinati[1], ordinati[0]);
}

// A missing source is reported, opens nothing and leaves the tool open for another try.
TEST_F(Ordinare, SorgenteMancanteNonApreNiente)
{
    {
        TfOrdinare finestra(contesto);
        finestra.show();
        EXPECT_FALSE(finestra.findChild<QRadioButton*>("rbSchermo")->isEnabled());
        const QString mancante = QString::fromStdString((dir / "nessuna.rtf").string());
        finestra.findChild<QLineEdit*>("edFile")->setText(mancante);
        finestra.findChild<QPushButton*>("bEsegui")->click();
        EXPECT_EQ(messaggi.testi, QStringList{TestoInterfaccia(5900) + "\n" + mancante});
        EXPECT_TRUE(servizi.ricevuti.empty());
        EXPECT_TRUE(finestra.isVisible());

        // A text file sorts as its lines.
        testsupport::writeFile(dir / "chiave.txt", "Key\r\na,3: x\nb,5: y\n");
        finestra.findChild<QLineEdit*>("edFile")->setText(QString::fromStdString((dir / "chiave.txt").string()));
        finestra.findChild<QPushButton*>("bEsegui")->click();
        ASSERT_EQ(servizi.ricevuti.size(), 1u);
        const std::string ordinata = testsupport::testoSemplice(servizi.ricevuti[0].second);
        EXPECT_EQ(ordinata.substr(ordinata.size() - 8), "5\tb\n3\ta\n") << ordinata;
    }
    // A listed document that closed in the meantime.
    servizi.ricevuti.clear();
    messaggi.testi.clear();
    ApriChiave("{\\rtf1 a,2: x\\par}");
    TfOrdinare finestra(contesto);
    for (QMdiSubWindow* sotto : area.subWindowList())
        delete sotto;
    finestra.findChild<QPushButton*>("bEsegui")->click();
    EXPECT_EQ(messaggi.testi, QStringList{TestoInterfaccia(5910)});
    EXPECT_TRUE(servizi.ricevuti.empty());
}

}  // namespace
