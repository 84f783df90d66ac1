/*
 * Tests the main window's status bar, toolbars and colour schemes by starting the program through
 * `ProgrammaProva` and driving its widgets directly. Most tests first write files into the
 * program's folder or values into `platform::Settings`, and only then call `Avvia`, so the program
 * reads them at start. Status bar panels are read by index: panel 0 holds hints, panel 2 the
 * current translation and panel 3 the collection. Messages the program would show are caught by a
 * message sink, so a test can count and read them.
 */
#include "app/contesto.h"
#include "app/menu.h"
#include "app/progresso.h"
#include "app/schemi.h"
#include "platform/ui/settings.h"
#include "shell/aspetto.h"
#include "shell/barrastato.h"
#include "shell/opzioni.h"
#include "tests/support/fixturetraduzione.h"
#include "tests/views/messaggimostrati.h"
#include "tests/views/programmaprova.h"
#include "views/vis.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QRadioButton>
#include <QStatusTipEvent>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>

namespace {

// Each row of expected widths adds up to the bar width: 200+175+112+113 = 600 and 30+30+15+15 =
// 90. After the first two panels the rest is split in two, with the odd pixel going to the last
// (225 → 112 + 113).
TEST(BarraStato, PanelWidthsFollowTheBarWidth)
{
    const struct {
        int larghezza;
        std::array<int, 4> attese;
    } casi[] = {{600, {200, 175, 112, 113}}, {1200, {300, 175, 362, 363}}, {90, {30, 30, 15, 15}}};
    for (const auto& c : casi)
        EXPECT_EQ(TBarraStato::LarghezzePannelli(c.larghezza), c.attese) << c.larghezza;
}

class Principale : public ::testing::Test {
protected:
    // Waits until the first browse window, if there is one, has been shown, so its geometry and
    // palette are settled before anything is checked.
    TfPrincipale& Avvia()
    {
        TfPrincipale& p = programma.Avvia();
        if (TfVis* vis = programma.Finestre().value(0))
            AspettaMostra(*vis);
        return p;
    }

    // gtest builds a new fixture for each test, so each test starts its own program with its own
    // settings.
    ProgrammaProva programma;
};

// Setting `SuggerimentoStato` to false makes the next hint be dropped, and the flag turns true
// again after that one event, so it holds only once.
TEST_F(Principale, HintsGoToTheFirstPanelUnlessAWindowKeepsItOnce)
{
    TfPrincipale& p = Avvia();
    QStatusTipEvent primo("first hint");
    QApplication::sendEvent(&p, &primo);
    EXPECT_EQ(p.PannelloStato(0)->text(), "first hint");
    p.SuggerimentoStato = false;
    QStatusTipEvent secondo("second hint");
    QApplication::sendEvent(&p, &secondo);
    EXPECT_EQ(p.PannelloStato(0)->text(), "first hint");
    EXPECT_TRUE(p.SuggerimentoStato);
}

TEST_F(Principale, ChoosingACollectionMakesItTheHypertextAndDefaultOne)
{
    TfPrincipale& p = Avvia();
    auto* barra = p.findChild<TBarraStato*>("BarraStato");
    // The doubled ampersand escapes a menu mnemonic, so the name taken is "Mia & tua". Data -1
    // marks the item as a collection rather than a translation index.
    QAction collezione("Mia && tua");
    collezione.setData(-1);
    barra->StatusBarMenuClick(&collezione);
    EXPECT_EQ(p.CollezioneIpertesto, "Mia & tua");
    EXPECT_EQ(p.CollezionePredefinita, "Mia & tua");
    EXPECT_EQ(p.PannelloStato(3)->text(), "Mia & tua");
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(p.PannelloStato(i)->textFormat(), Qt::PlainText) << "names are never read as markup";

    // An item whose data is the index of the translation already current must leave the
    // translation flags as they were.
    QAction stessa("Prova");
    stessa.setData(p.Contesto().TraduzioneCorrente());
    const std::vector<int> flag = p.Contesto().FlagTraduzioni();
    barra->StatusBarMenuClick(&stessa);
    EXPECT_EQ(p.Contesto().FlagTraduzioni(), flag);
}

// A translation whose data cannot be read is not made current: the current one keeps its flags
// and its panel.
TEST_F(Principale, ATranslationThatCannotBeOpenedFromTheStatusMenuLeavesTheCurrentOne)
{
    // `parole.ind` is cut short after the translation is written, so the second translation is
    // listed but its data cannot be read.
    const std::filesystem::path rotta = programma.Cartella() / "datiRotta";
    testsupport::writeTranslation(rotta, {.books = {{testsupport::chapter({"Uno."})}}, .name = "Rotta"});
    testsupport::truncateFile(rotta / "parole.ind", 2);
    MessaggiMostrati messaggi;
    // Messages go to `messaggi` instead of being shown, for as long as `pozzo` lives.
    platform::ScopedMessageSink pozzo{messaggi};
    programma.InLingua("qrlinten.txt");
    TfPrincipale& p = Avvia();
    const ContestoApplicazione& contesto = p.Contesto();
    ASSERT_EQ(contesto.Traduzioni(), (QStringList{"Prova", "Rotta"}));
    ASSERT_EQ(contesto.TraduzioneCorrente(), 0);
    const std::vector<int> flag = contesto.FlagTraduzioni();

    QAction voce("Rotta");
    voce.setData(1);
    p.findChild<TBarraStato*>("BarraStato")->StatusBarMenuClick(&voce);
    EXPECT_EQ(contesto.TraduzioneCorrente(), 0);
    EXPECT_EQ(contesto.FlagTraduzioni(), flag);
    // Panel 2 still names the first translation, so the panel was not moved to the one that
    // failed.
    EXPECT_EQ(p.PannelloStato(2)->text(), "Prova");
    // The user is told which translation, and why.
    ASSERT_EQ(messaggi.testi.size(), 1);
    EXPECT_TRUE(messaggi.testi[0].contains("Rotta") && messaggi.testi[0].contains("parole.ind"))
        << messaggi.testi[0].toStdString();
}

// The translation panel names the current translation whatever made it current, and its pop-up
// ticks the one the panel names: exporting another translation leaves the current one as it was, a
// script that makes another one current (as the text object's Versione does) moves the panel too.
TEST_F(Principale, TheStatusMenuTicksTheTranslationItsPanelNames)
{
    // A second translation gives the pop-up two items. With two, `1 - corrente` always picks the
    // other one.
    testsupport::writeTranslation(programma.Cartella() / "datiAltra",
                                  {.books = {{testsupport::chapter({"Uno."})}}, .name = "Altra"});
    MessaggiMostrati messaggi;
    platform::ScopedMessageSink pozzo{messaggi};
    TfPrincipale& p = Avvia();
    ContestoApplicazione& contesto = p.Contesto();
    ASSERT_EQ(contesto.Traduzioni().size(), 2);
    // Opens the translation pop-up by clicking panel 2 and returns the texts of its ticked items
    // joined by '|'. Two ticks would read "A|B", so a single name means exactly one tick.
    auto spuntata = [&p] {
        QTest::mouseClick(p.PannelloStato(2), Qt::LeftButton);
        QMenu* comparsa = p.Menu(menu::pmTradStato);
        EXPECT_TRUE(comparsa->isVisible());
        QStringList spuntate;
        for (const QAction* voce : comparsa->actions())
            if (voce->isChecked())
                spuntate << voce->text();
        comparsa->close();
        return spuntate.join(u'|');
    };
    const int corrente = contesto.TraduzioneCorrente();
    const QString nome = contesto.Traduzioni()[corrente];
    const QString altra = contesto.Traduzioni()[1 - corrente];
    ASSERT_EQ(p.PannelloStato(2)->text(), nome);
    ASSERT_EQ(spuntata(), nome);

    // Exports the other translation through its item in the export menu. That must not change
    // which translation is current.
    for (QAction* voce : p.Menu("FileEsportaQuorelOSIS")->actions())
        if (voce->text() == altra)
            voce->trigger();
    ASSERT_EQ(messaggi.testi.size(), 1) << "the export is told";
    EXPECT_EQ(contesto.TraduzioneCorrente(), corrente);
    EXPECT_EQ(p.PannelloStato(2)->text(), nome);
    EXPECT_EQ(spuntata(), nome);

    // Makes the other translation current without going through the status menu, as a script does.
    // The panel and the tick must both follow.
    ASSERT_TRUE(contesto.RendiCorrente(1 - corrente));
    EXPECT_EQ(p.PannelloStato(2)->text(), altra);
    EXPECT_EQ(spuntata(), altra);
}

TEST_F(Principale, TheCollectionsOfTheStatusMenuAreChosenByName)
{
    // Two names, each with a `.qni` and a `.qnc` file, must give one menu item per name, not one
    // per file.
    for (const char* nome : {"Mie note.qni", "Mie note.qnc", "Altre.qni", "Altre.qnc"})
        std::ofstream(programma.Cartella() / nome) << "";
    TfPrincipale& p = Avvia();
    const QList<QAction*> voci = p.Menu(menu::pmNotaStato)->actions();
    ASSERT_EQ(voci.size(), 2);
    for (QAction* voce : voci) {
        // The items are enabled by hand so that `trigger` acts whatever state they start in.
        voce->setEnabled(true);
        voce->trigger();
        EXPECT_EQ(p.CollezioneIpertesto, voce->text());
        EXPECT_EQ(p.CollezionePredefinita, voce->text());
        EXPECT_EQ(p.PannelloStato(2)->text(), "Prova");
    }
}

TEST_F(Principale, ABrowseWindowShowsTheNavigationToolbarInPlaceOfTheEditOne)
{
    TfPrincipale& p = Avvia();
    ASSERT_EQ(programma.Finestre().size(), 1);
    EXPECT_FALSE(p.findChild<QToolBar*>("tbNavig")->isHidden());
    EXPECT_TRUE(p.findChild<QToolBar*>("tbEdit")->isHidden());
    EXPECT_EQ(p.windowTitle(), "Quorel");

    auto* aspetto = p.findChild<TAspetto*>("Aspetto");
    // `PopupBarre` refreshes the ticks: the edit toolbar's item reads as checked even though
    // `tbEdit` is hidden. Clicking that item then hides the navigation toolbar.
    aspetto->PopupBarre();
    EXPECT_TRUE(p.Voce("pmTBEdit")->isChecked());
    aspetto->ClicBarre("pmTBEdit");
    EXPECT_TRUE(p.findChild<QToolBar*>("tbNavig")->isHidden());
}

TEST_F(Principale, OnASideDockTheEditToolbarDropsItsFontBoxes)
{
    TfPrincipale& p = Avvia();
    auto* edit = p.findChild<QToolBar*>("tbEdit");
    auto* font = p.findChild<QComboBox*>("cbFontTipo");
    // The first action of `tbEdit` holds the font-type box. It is hidden while the bar sits on the
    // left and shown again once the bar is back at the top.
    p.addToolBar(Qt::LeftToolBarArea, edit);
    EXPECT_FALSE(edit->actions()[0]->isVisible());
    EXPECT_EQ(edit->widgetForAction(edit->actions()[0]), font);
    p.addToolBar(Qt::TopToolBarArea, edit);
    EXPECT_TRUE(edit->actions()[0]->isVisible());
}

TEST_F(Principale, TheSchemeColoursTheToolbarsAndPaintsTheWindowArea)
{
    const std::filesystem::path schema = programma.Cartella() / "Schemi" / "Verde";
    std::filesystem::create_directories(schema);
    std::ofstream(schema / "impostazioni.txt") << "BarreColore=verde\nPrincipaleSfondoColore=rosso\n"
                                                  "PrincipaleSfondoTipo=1\n";
    // The picture is 3×2, so pixel (4,3) of the area lies outside it. It can only be blue if the
    // picture is repeated: 4 mod 3 = 1 and 3 mod 2 = 1.
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    picture.save(QString::fromStdString((schema / "PrincipaleSfondo.bmp").string()), "BMP");
    {
        platform::Settings registro;
        registro.writeString("Interfaccia", "Schema", "Verde");
        registro.writeInteger("Sfogliare", "nFinestre", 0);
        registro.sync();
    }
    TfPrincipale& p = Avvia();
    // "verde" is expected to give `QColor(0, 128, 0)` as the toolbar's window colour.
    EXPECT_EQ(p.findChild<QToolBar*>("tbNavig")->palette().color(QPalette::Window), QColor(0, 128, 0));
    auto* aspetto = p.findChild<TAspetto*>("Aspetto");
    EXPECT_EQ(aspetto->SfondoClient.size(), QSize(3, 2));
    QImage area = p.findChild<QMdiArea*>("ClientMDI")->background().texture().toImage();
    ASSERT_FALSE(area.isNull());
    EXPECT_EQ(area.pixelColor(4, 3), QColor(Qt::blue));  // tiled

    // A scheme without the picture keeps the one shown; kind 7 shows only the colour.
    std::ofstream(schema / "impostazioni.txt") << "PrincipaleSfondoTipo=7\n";
    // The picture is removed before `SetSchema`, so the reloaded scheme has none. `SfondoClient`
    // must keep the 3×2 picture loaded earlier.
    auto schemi = std::make_unique<TSchemi>(QString::fromStdString(programma.Cartella().string()) + "/", "", 1.0f);
    std::filesystem::remove(schema / "PrincipaleSfondo.bmp");
    schemi->SetSchema("Verde");
    p.Contesto().ImpostaSchemi(std::move(schemi));
    aspetto->ImpostaColori(true);
    EXPECT_EQ(aspetto->SfondoClient.size(), QSize(3, 2));
    area = p.findChild<QMdiArea*>("ClientMDI")->background().texture().toImage();
    // With kind 7 the area shows only the colour, so the tiled blue is gone at (4,3).
    EXPECT_NE(area.pixelColor(4, 3), QColor(Qt::blue));
}

// The colour a widget is drawn on: that of the nearest of it and its parents that fills its own.
QColor FondoDi(const QWidget& w)
{
    // The loop always stops, at the latest at a window, so a top-level widget returns its own
    // palette colour.
    const QWidget* p = &w;
    while (!p->isWindow() && !p->autoFillBackground())
        p = p->parentWidget();
    return p->palette().color(QPalette::Window);
}

// Under a scheme of a dark window colour ("Notte", navy), the texts drawn on the windows (labels,
// check boxes, radio buttons, frame titles) are light: those of the search, show-verses and options
// windows, of the import window, of the progress window and of the tip window.
TEST_F(Principale, OnADarkWindowColourTheTextsOfEveryWindowAreLight)
{
    const std::filesystem::path schema = programma.Cartella() / "Schemi" / "Notte";
    std::filesystem::create_directories(schema);
    std::ofstream(schema / "impostazioni.txt") << "FinestraColore=blu scuro\n";
    // Two entries are appended to the English language file so the tip window has a caption and a
    // tip to show.
    std::ofstream(programma.Cartella() / "lang" / "qrlinten.txt", std::ios::app)
        << "8820\tShow tips at start\n8830\tA tip.\n";
    {
        platform::Settings registro;
        registro.writeString("Interfaccia", "Schema", "Notte");
        registro.sync();
    }
    TfPrincipale& p = Avvia();
    ContestoApplicazione& contesto = p.Contesto();
    // Opens the search, show-verses, import and tip windows. Each command must succeed, or the
    // count below would miss a window.
    for (const char* comando : {"ToolsSearch1", "ToolsShow1", "FileImportaQuorelTesto", "HelpTip1"})
        ASSERT_TRUE(contesto.Comandi().Esegui(comando)) << comando;
    ApriOpzioni(p, 1)->show();
    // The progress window is started so it is visible while widgets are read, and it is closed
    // again afterwards.
    contesto.Progresso()->Inizia();
    QApplication::processEvents();

    // Navy is 0,0,128. Only texts whose drawn background is exactly this colour are checked.
    const QColor notte(0, 0, 128);
    std::map<QString, int> letti;
    for (QWidget* w : QApplication::allWidgets()) {
        const bool testo = qobject_cast<QLabel*>(w) || qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w) ||
            qobject_cast<QGroupBox*>(w);
        if (!testo || !w->isVisible() || FondoDi(*w) != notte)
            continue;
        const QString finestra = w->window()->metaObject()->className();
        // `qGray` ranges from 0 to 255, so at least 160 means a light text.
        EXPECT_GE(qGray(w->palette().color(QPalette::WindowText).rgb()), 160)
            << finestra.toStdString() << " " << w->metaObject()->className() << " " << w->objectName().toStdString();
        // Counts the checked texts per window class, so the loop below can demand at least one
        // text from each window.
        ++letti[finestra];
    }
    contesto.Progresso()->Termina();
    // The MDI tools lie inside the main window.
    for (const char* finestra : {"TfPrincipale", "TfOpzioni", "TfImportaQuorel", "TfProgresso", "TfSuggerimento"})
        EXPECT_GT(letti[finestra], 0) << finestra;
}

TEST_F(Principale, ASchemeCanPutTheBrowseWindowsControlsOnTop)
{
    const std::filesystem::path schema = programma.Cartella() / "Schemi" / "Sopra";
    std::filesystem::create_directories(schema);
    std::ofstream(schema / "impostazioni.txt") << "VisualSincLato=1\nVisualAnnullaLato=1\nVisualGuidaLato=1\n"
                                                  "VisualLarghezzaMinima=400\n";
    {
        platform::Settings registro;
        registro.writeString("Interfaccia", "Schema", "Sopra");
        registro.sync();
    }
    Avvia();
    TfVis* vis = programma.Finestre().value(0);
    ASSERT_NE(vis, nullptr);
    // Offsets scale with the DPI. At 96 dpi, `s` = 1 puts the text at 35 and the close button at
    // 5. At 144 dpi, `s` = 1.5 gives 25 + 15 = 40 and `lround`(7.5) = 8.
    const double s = vis->logicalDpiX() / 96.0;
    auto* testo = vis->findChild<QWidget*>("reTesto");
    auto* chiudi = vis->findChild<QWidget*>("pulChiudi");
    EXPECT_EQ(testo->y(), static_cast<int>(std::lround(25 + 10 * s)));
    EXPECT_EQ(chiudi->y(), static_cast<int>(std::lround(5 * s)));
    // Once the controls move to the top, the text reaches down to the bottom edge of the browse
    // window.
    EXPECT_EQ(testo->y() + testo->height(), vis->height());
    // The minimum width from the scheme is set on the sub-window that holds the browse window.
    EXPECT_EQ(vis->parentWidget()->minimumWidth(), 400);
}

TEST_F(Principale, TheToolbarPictureIsShownOnlyWhenAskedForAndTheChoiceIsKept)
{
    const std::filesystem::path schema = programma.Cartella() / "Schemi" / "Barre";
    std::filesystem::create_directories(schema);
    std::ofstream(schema / "impostazioni.txt") << "BarreColore=verde\n";
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    picture.save(QString::fromStdString((schema / "BarreSfondo.bmp").string()), "BMP");
    // The toolbar shows the picture exactly when its window brush carries a texture.
    auto conImmagine = [](TfPrincipale& p) {
        return !p.findChild<QToolBar*>("tbPrincipale")->palette().brush(QPalette::Window).texture().isNull();
    };
    const struct {
        const char* memorizzato;
        bool mostrata;
        const char* scritto;
    } casi[] = {{nullptr, false, "0"}, {"1", true, "1"}, {"0", false, "0"}};
    for (const auto& c : casi) {
        {
            platform::Settings registro;
            registro.writeString("Interfaccia", "Schema", "Barre");
            if (c.memorizzato)
                registro.writeString("Interfaccia", "BStrumSfondo", c.memorizzato);
            registro.sync();
        }
        EXPECT_EQ(conImmagine(Avvia()), c.mostrata) << (c.memorizzato ? c.memorizzato : "absent");
        // The program is closed before the setting is read back, so the test reads the value the
        // program stored when it closed.
        programma.Chiudi();
        EXPECT_EQ(platform::Settings().readString("Interfaccia", "BStrumSfondo", "absent"), QString(c.scritto));
    }
}

}  // namespace
