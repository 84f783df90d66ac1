/*
 * Tests the standard dialog base against colour schemes read from a temporary folder: where a
 * scheme moves the buttons, the window colour, the tiled background picture, text contrast, layout
 * by texts, keys and help. The fixture writes scheme "Prova", which puts OK's top at 200, makes
 * the window yellow and adds a green 100x100 bitmap.
 */
#include "app/finstandard.h"

#include "app/contesto.h"
#include "app/schemi.h"
#include "platform/ui/settings.h"
#include "tests/support/connessioni.h"
#include "tests/support/tempdir.h"

#include <QAction>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace {

class FinStandard : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::filesystem::path schema = dir.path() / "Schemi" / "Prova";
        std::filesystem::create_directories(schema);
        std::ofstream(schema / "impostazioni.txt") << "StandardOKCima=200\nFinestraColore=giallo\n";
        QImage quadro(100, 100, QImage::Format_RGB32);
        quadro.fill(Qt::green);
        quadro.save(QString::fromStdString((schema / "FinestraSfondo.bmp").string()), "BMP");
        schemi = std::make_unique<TSchemi>(QString::fromStdString(dir.path().string()) + "/", "", 1.0f);
        schemi->SetSchema("Prova");
    }

    testsupport::TempDir dir;
    std::unique_ptr<TSchemi> schemi;
};

TEST_F(FinStandard, TheSchemeMovesOnlyWhatItNamesAndPaintsTheBackground)
{
    // Only OK's top follows the scheme's 200; Close keeps its design top of 253, and the window
    // keeps its design size of 344 by 284.
    TfFinStandard finestra(nullptr, schemi.get());
    auto* ok = finestra.findChild<QPushButton*>("bEsegui");
    EXPECT_EQ(ok->geometry(), QRect(92, 200, 75, 25));
    EXPECT_EQ(finestra.findChild<QPushButton*>("bChiudi")->geometry(), QRect(178, 253, 75, 25));
    EXPECT_EQ(finestra.size(), QSize(344, 284));
    EXPECT_EQ(finestra.palette().color(QPalette::Window), QColor(Qt::yellow));

    // The picture is tiled from the corner: the last column and row are cut.
    const QImage disegno = finestra.grab().toImage();
    // Pixel (343, 283) is the window's last one; with 100-pixel tiles it falls in the fourth tile
    // column and the third tile row, both cut short, and is still green.
    EXPECT_EQ(disegno.pixelColor(343, 283), QColor(Qt::green));
    EXPECT_EQ(disegno.pixelColor(150, 150), QColor(Qt::green));
}

// The texts on a window take a light colour where the scheme's window colour is dark, by the colour
// itself; on a light one they keep the system's dark text. Where the scheme tiles a picture over the
// window, the texts stand on the picture and are chosen by it.
TEST_F(FinStandard, TextsOnADarkWindowColourAreLight)
{
    // The picture is moved aside so that only the window colour decides the text colour; it is put
    // back for the final check.
    const std::filesystem::path quadro = dir.path() / "Schemi" / "Prova" / "FinestraSfondo.bmp";
    std::filesystem::rename(quadro, dir.path() / "quadro.bmp");
    const struct {
        const char* colore;
        bool scuro;
    } casi[] = {
        {"nero", true},    {"bordeaux", true}, {"verde", true},    {"bluscuro", true},
        {"viola", true},   {"acqua", true},    {"blu", true},      {"oliva", false},
        {"rosso", false},  {"grigio", false},  {"argento", false}, {"lime", false},
        {"giallo", false}, {"fucsia", false},  {"azzurro", false}, {"bianco", false},
    };
    const QColor sistema = QPalette().color(QPalette::WindowText);
    for (const auto& c : casi) {
        SCOPED_TRACE(c.colore);
        // Each case rewrites the settings file and builds a fresh TSchemi, so the new colour is
        // read anew.
        std::ofstream(dir.path() / "Schemi" / "Prova" / "impostazioni.txt") << "FinestraColore=" << c.colore << "\n";
        TSchemi colori(QString::fromStdString(dir.path().string()) + "/", "", 1.0f);
        colori.SetSchema("Prova");
        TfFinStandard finestra(nullptr, &colori);
        // A checkbox added after the window is built takes on the window's palette, so it shows
        // what the texts get.
        auto* casella = new QCheckBox("Parole intere", &finestra);
        const QPalette tavolozza = casella->palette();
        // qGray weighs red, green and blue into a 0-255 grey; a dark case needs a background under
        // 128, enabled text at least 128 brighter and disabled text at least 64 brighter.
        const int fondo = qGray(tavolozza.color(QPalette::Window).rgb());
        const int testo = qGray(tavolozza.color(QPalette::WindowText).rgb());
        if (c.scuro) {
            EXPECT_LT(fondo, 128);
            EXPECT_GE(testo - fondo, 128);
            EXPECT_GE(qGray(tavolozza.color(QPalette::Disabled, QPalette::WindowText).rgb()) - fondo, 64);
        } else {
            EXPECT_EQ(tavolozza.color(QPalette::WindowText), sistema);
        }
    }

    std::filesystem::rename(dir.path() / "quadro.bmp", quadro);
    // A dark colour with the green picture in place: the text is judged by the picture and keeps
    // the system colour.
    std::ofstream(dir.path() / "Schemi" / "Prova" / "impostazioni.txt") << "FinestraColore=bluscuro\n";
    TSchemi colori(QString::fromStdString(dir.path().string()) + "/", "", 1.0f);
    colori.SetSchema("Prova");
    TfFinStandard finestra(nullptr, &colori);
    EXPECT_EQ(finestra.palette().color(QPalette::WindowText), sistema) << "dark text on the bright green picture";
}

TEST_F(FinStandard, WithoutASchemeTheDesignStands)
{
    // An empty scheme name selects no scheme, so OK stays at its design top of 253.
    schemi->SetSchema("");
    TfFinStandard finestra(nullptr, schemi.get());
    EXPECT_EQ(finestra.findChild<QPushButton*>("bEsegui")->geometry(), QRect(92, 253, 75, 25));
    EXPECT_TRUE(finestra.testAttribute(Qt::WA_DeleteOnClose));
}

// A dialog laid out by its texts: a caption longer than the design's frame widens the window, the
// buttons stand under the bevel, and the scheme's sizes stay as least sizes.
class Impaginata : public TfFinStandard {
public:
    // Fills Bevel1 with one checkbox of the given text in a vertical layout, then has Impagina
    // size everything by it.
    Impaginata(const TSchemi* schemi, const QString& testo) : TfFinStandard(nullptr, schemi)
    {
        auto* colonna = new QVBoxLayout(Bevel1);
        colonna->addWidget(new QCheckBox(testo, Bevel1));
        Impagina();
    }
};

TEST_F(FinStandard, LaidOutTheWindowTakesItsTextsAndKeepsTheSchemesSizesAsLeast)
{
    // A second scheme sets OK's width to 130, the window's height to 400 and OK's top to 20; the
    // layout must keep these as lower bounds.
    std::filesystem::create_directories(dir.path() / "Schemi" / "Largo");
    std::ofstream(dir.path() / "Schemi" / "Largo" / "impostazioni.txt")
        << "StandardOKLarghezza=130\nStandardAltezza=400\nStandardOKCima=20\n";
    TSchemi larghi(QString::fromStdString(dir.path().string()) + "/", "", 1.0f);
    larghi.SetSchema("Largo");
    struct Caso {
        const char* nome;
        bool schema;
        QString testo;
    };
    const Caso casi[] = {{"short, no scheme", false, "Corto"},
                         {"long, no scheme", false, QString(70, u'W')},
                         {"long, scheme", true, QString(70, u'W')}};
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        Impaginata finestra(caso.schema ? &larghi : nullptr, caso.testo);
        const auto* scelta = finestra.findChild<QCheckBox*>();
        const auto* cornice = finestra.findChild<QFrame*>("Bevel1");
        // The checkbox gets at least its preferred width and sits inside the bevel's contents, and
        // the bevel sits inside the window.
        EXPECT_GE(scelta->width(), scelta->sizeHint().width());
        EXPECT_TRUE(cornice->contentsRect().contains(scelta->geometry()));
        EXPECT_TRUE(finestra.rect().contains(cornice->geometry()));
        for (const char* nome : {"bEsegui", "bChiudi", "bGuida"}) {
            const auto* pulsante = finestra.findChild<QPushButton*>(nome);
            EXPECT_GT(pulsante->y(), cornice->geometry().bottom()) << nome;
            EXPECT_TRUE(finestra.rect().contains(pulsante->geometry())) << nome;
        }
        const auto* ok = finestra.findChild<QPushButton*>("bEsegui");
        if (caso.schema) {
            EXPECT_GE(ok->width(), 130);
            EXPECT_GE(finestra.height(), 400);
        } else {
            // Without the scheme the laid-out sizes stay below the scheme's, which shows that the
            // bounds come from the scheme.
            EXPECT_LT(ok->width(), 130);
            EXPECT_LT(finestra.height(), 400);
        }
    }
}

// The help topics the dialogs ask for.
struct ServiziGuida : ServiziAssenti {
    // Records each help topic asked for instead of showing it.
    void MostraGuida(int contestoGuida) override { chiesti.push_back(contestoGuida); }
    std::vector<int> chiesti;
};

// Enter presses the focused button or else OK, Escape presses Close, as in any dialog.
TEST(FinStandardTasti, EnterPressesOkOrTheFocusedButtonAndEscapeCloses)
{
    // Each case gives the key, whether focus is on Close rather than the line edit, whether OK is
    // hidden, and how many clicks OK and Close should get.
    struct Caso {
        const char* nome;
        Qt::Key tasto;
        bool fuocoSuChiudi;
        bool okNascosto;
        int okAttesi;
        int chiudiAttesi;
    };
    const Caso casi[] = {
        {"Enter in a text box", Qt::Key_Return, false, false, 1, 0},
        {"keypad Enter", Qt::Key_Enter, false, false, 1, 0},
        {"Enter on Close", Qt::Key_Return, true, false, 0, 1},
        {"Enter with OK hidden", Qt::Key_Return, false, true, 0, 0},
        {"Escape", Qt::Key_Escape, false, false, 0, 1},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        auto* finestra = new TfFinStandard(nullptr, nullptr);
        auto* testo = new QLineEdit(finestra);
        auto* ok = finestra->findChild<QPushButton*>("bEsegui");
        auto* chiudi = finestra->findChild<QPushButton*>("bChiudi");
        ok->setVisible(!caso.okNascosto);
        QSignalSpy premutoOk(ok, &QPushButton::clicked);
        QSignalSpy premutoChiudi(chiudi, &QPushButton::clicked);
        finestra->show();
        QWidget* fuoco = caso.fuocoSuChiudi ? static_cast<QWidget*>(chiudi) : testo;
        fuoco->setFocus();
        // Keypad Enter is sent with the keypad modifier, as a real keypad key would be.
        QTest::keyClick(fuoco, caso.tasto, caso.tasto == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        EXPECT_EQ(premutoOk.count(), caso.okAttesi);
        EXPECT_EQ(premutoChiudi.count(), caso.chiudiAttesi);
        // Only a window that Close did not close is deleted here; a closed window frees itself,
        // being delete-on-close.
        if (caso.chiudiAttesi == 0)
            delete finestra;
    }
}

// Help and F1 ask for the topic the window gives, the one it last gave; without a topic Help is
// left unconnected, so that the check for dead controls finds it.
TEST(FinStandardGuida, HelpAndF1OpenTheWindowsTopic)
{
    // The context's services are the recorder above, so each help request lands in chiesti.
    platform::Settings impostazioni;
    ContestoApplicazione contesto{impostazioni};
    ServiziGuida servizi;
    contesto.ImpostaServizi(&servizi);
    TfFinStandard finestra(nullptr, nullptr);
    auto* guida = finestra.findChild<QPushButton*>("bGuida");
    // Before any topic is set, the Help button has no clicked connection.
    EXPECT_FALSE(testsupport::Connessioni::Connesso(*guida, &QPushButton::clicked));
    // A click asks for topic 5100 once; after 8700 replaces it, F1 in a focused child and another
    // click both ask for 8700, giving {5100, 8700, 8700}.
    finestra.ImpostaGuida(contesto, 5100);
    guida->click();
    finestra.ImpostaGuida(contesto, 8700);
    finestra.show();
    auto* testo = new QLineEdit(&finestra);
    testo->show();
    testo->setFocus();
    QTest::keyClick(testo, Qt::Key_F1);
    guida->click();
    EXPECT_EQ(servizi.chiesti, (std::vector<int>{5100, 8700, 8700}));
}

// The context menu of buttons offers the one help item; text boxes keep their editing menu.
TEST(FinStandardGuida, ButtonsOfferContextHelpAndTextBoxesKeepTheirMenu)
{
    TfFinStandard finestra(nullptr, nullptr);
    auto* testo = new QLineEdit(&finestra);
    finestra.show();
    // Buttons use a custom context menu, while the line edit keeps Qt's default one.
    EXPECT_EQ(finestra.findChild<QPushButton*>("bEsegui")->contextMenuPolicy(), Qt::CustomContextMenu);
    EXPECT_EQ(testo->contextMenuPolicy(), Qt::DefaultContextMenu);
    // The shared popup pmGR holds only pmGRItem, and that item's triggered signal is connected.
    const QList<QAction*> voci = finestra.findChild<QMenu*>("pmGR")->actions();
    ASSERT_EQ(voci.size(), 1);
    EXPECT_EQ(voci[0]->objectName(), "pmGRItem");
    EXPECT_TRUE(testsupport::Connessioni::Connesso(*voci[0], &QAction::triggered));
}

}  // namespace
