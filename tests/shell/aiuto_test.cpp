/*
 * Tests the tips window and its number rules, the about box, and the refusal of addresses that are
 * not web or mail. Each test installs a throwaway interface language through Lingua, and the
 * windows read their texts from it by number. The Suggerimenti fixture clears the settings file
 * around each test. It also supplies the Help menu item and separator that the tips window
 * disables, checks or hides. The stored tip number keeps whether tips are on in its sign and which
 * tip comes next in its magnitude.
 */
#include "app/impostazioni.h"
#include "platform/ui/interfacetexts.h"
#include "platform/ui/settings.h"
#include "platform/ui/testointerfaccia.h"
#include "shell/indirizzoweb.h"
#include "shell/informazioni.h"
#include "shell/suggerimenti.h"
#include "shell/testoscorrevole.h"
#include "shell/versione.h"
#include "tests/shell/messaggiregistrati.h"
#include "tests/support/tempdir.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <climits>
#include <fstream>
#include <gtest/gtest.h>

namespace {

// A language with `quanti` tips "Tip 1", "Tip 2", ... and the about box's texts.
class Lingua {
public:
    // Writes tab-separated number/text lines: 1 is the program name, 8000 and 8020 are the about
    // box's prefixes, and tip i is text 8829 + i, so tip 1 is 8830. The language stays installed
    // until the destructor, so it must outlive every window that reads it.
    explicit Lingua(int quanti)
    {
        const auto percorso = cartella_ / "qrlintxx.txt";
        std::ofstream file(percorso, std::ios::binary);
        file << "1\tQuorel\n8000\tAbout \n8020\tVersion \n";
        for (int i = 1; i <= quanti; ++i)
            file << 8829 + i << "\tTip " << i << "\n";
        file.close();
        testi_.load(QString::fromStdString(percorso.string()));
        ImpostaLinguaInterfaccia(&testi_);
    }
    ~Lingua() { ImpostaLinguaInterfaccia(nullptr); }

private:
    testsupport::TempDir cartella_;
    platform::InterfaceTexts testi_;
};

class Suggerimenti : public ::testing::Test {
protected:
    // Removing the settings file before and after each test keeps a stored tip number from leaking
    // between tests.
    void SetUp() override { QFile::remove(registro.fileName()); }
    void TearDown() override { QFile::remove(registro.fileName()); }

    platform::Settings registro;
    QAction voce{"tip"};
    QAction separatore;
};

TEST(NumeroSuggerimento, StaysInsideTheListWithItsSign)
{
    // The sign is kept. A magnitude above the count restarts at 1 rather than wrapping, so 9 of 5
    // gives 1 and -9 gives -1. Zero and INT_MIN become -1, and INT_MAX becomes 1.
    const struct {
        int numero, quanti, atteso;
    } casi[] = {{3, 5, 3},  {-2, 5, -2},      {9, 5, 1},       {-9, 5, -1},      {5, 5, 5},
                {0, 5, -1}, {INT_MIN, 5, -1}, {INT_MAX, 5, 1}, {-INT_MAX, 5, -1}};
    for (const auto& c : casi)
        EXPECT_EQ(numerosuggerimento::Normalizzato(c.numero, c.quanti), c.atteso) << c.numero;
    // Successivo steps one further from zero on the same side; zero steps to -1.
    EXPECT_EQ(numerosuggerimento::Successivo(3), 4);
    EXPECT_EQ(numerosuggerimento::Successivo(-3), -4);
    EXPECT_EQ(numerosuggerimento::Successivo(0), -1);
}

TEST_F(Suggerimenti, NextWrapsAndClosingStoresTheFollowingTip)
{
    Lingua lingua(5);
    // A positive stored number ticks the box. Traced: 3 with three Next clicks shows 4, 5, then
    // Tip 1, and closing stores the following tip, 2. -2 shows Tip 2 unticked and stores -3. 0
    // normalises to -1, shows Tip 1 and stores -2.
    const struct {
        int salvato;
        int avanti;  // clicks on Next
        QString mostrato;
        bool spunta;
        int scritto;
    } casi[] = {{3, 3, "Tip 1", true, 2},
                {-2, 0, "Tip 2", false, -3},
                {9, 0, "Tip 1", true, 2},
                {0, 0, "Tip 1", false, -2},
                {INT_MIN, 1, "Tip 2", false, -3}};
    for (const auto& c : casi) {
        Scrivi(registro, impostazioni::Suggerimento, c.salvato);
        QPointer<TfSuggerimento> finestra = TfSuggerimento::Apri(registro, &voce, &separatore, nullptr);
        ASSERT_TRUE(finestra);
        EXPECT_FALSE(voce.isEnabled()) << "the Help item is disabled while the window is open";
        EXPECT_EQ(voce.isChecked(), c.spunta) << "the Help item's mark is the box's: " << c.salvato;
        EXPECT_EQ(finestra->findChild<QCheckBox*>("cbMostraSugg")->isChecked(), c.spunta) << c.salvato;
        for (int i = 0; i < c.avanti; ++i)
            finestra->findChild<QPushButton*>("butProssSugg")->click();
        EXPECT_EQ(finestra->TestoMostrato(), c.mostrato) << c.salvato;
        finestra->findChild<QPushButton*>("butChiudi")->click();
        delete finestra.data();
        EXPECT_EQ(Leggi(registro, impostazioni::Suggerimento), c.scritto) << c.salvato;
        EXPECT_TRUE(voce.isEnabled());
        // The item ends checked exactly when the stored number is positive.
        EXPECT_EQ(voce.isChecked(), c.scritto > 0);
    }
}

TEST_F(Suggerimenti, CheckingTheBoxTurnsTheTipsOnAtStart)
{
    Lingua lingua(5);
    // Stored -4 shows Tip 4 with tips off; ticking the box turns them on, so closing stores the
    // next tip as a positive 5.
    Scrivi(registro, impostazioni::Suggerimento, -4);
    auto* finestra = TfSuggerimento::Apri(registro, &voce, &separatore, nullptr);
    finestra->findChild<QCheckBox*>("cbMostraSugg")->click();
    EXPECT_EQ(finestra->TestoMostrato(), "Tip 4");
    delete finestra;
    EXPECT_EQ(Leggi(registro, impostazioni::Suggerimento), 5);
    EXPECT_TRUE(voce.isChecked());
}

TEST_F(Suggerimenti, ALanguageWithoutTipsClosesAtOnceAndHidesTheItem)
{
    Lingua lingua(0);
    Scrivi(registro, impostazioni::Suggerimento, 3);
    // With no tips, Apri returns nullptr, hides the item and its separator, and turns the stored 3
    // into -3: same number, tips off.
    EXPECT_EQ(TfSuggerimento::Apri(registro, &voce, &separatore, nullptr), nullptr);
    EXPECT_FALSE(voce.isVisible());
    EXPECT_FALSE(separatore.isVisible());
    EXPECT_EQ(Leggi(registro, impostazioni::Suggerimento), -3);
}

// The window opens with the keyboard on Close: Enter closes it, as in a dialog; with the keyboard
// on Next, Enter shows the next tip; Escape closes it from anywhere.
TEST_F(Suggerimenti, OpensWithTheKeyboardAndEnterOrEscapeCloses)
{
    Lingua lingua(5);
    const struct {
        const char* nome;
        const char* fuoco;  // the control the user moved to first; nullptr: none
        Qt::Key tasto;
        bool chiusa;
        QString mostrato;
    } casi[] = {{"Enter", nullptr, Qt::Key_Return, true, "Tip 1"},
                {"keypad Enter", nullptr, Qt::Key_Enter, true, "Tip 1"},
                {"Enter on Next", "butProssSugg", Qt::Key_Return, false, "Tip 2"},
                {"Enter on the check box", "cbMostraSugg", Qt::Key_Return, true, "Tip 1"},
                {"Escape on Next", "butProssSugg", Qt::Key_Escape, true, "Tip 1"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        Scrivi(registro, impostazioni::Suggerimento, 1);
        QPointer<TfSuggerimento> finestra = TfSuggerimento::Apri(registro, &voce, &separatore, nullptr);
        ASSERT_TRUE(finestra);
        // Keys go to the focus widget, so the window must be active first.
        ASSERT_TRUE(QTest::qWaitForWindowActive(finestra));
        EXPECT_EQ(QApplication::focusWidget(), finestra->findChild<QPushButton*>("butChiudi"));
        if (c.fuoco)
            finestra->findChild<QWidget*>(c.fuoco)->setFocus();
        // Keypad Enter carries KeypadModifier, as a real keypad press does.
        QTest::keyClick(QApplication::focusWidget(), c.tasto,
                        c.tasto == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        // Flushes deferred deletions so a window closed through deleteLater is gone before the
        // QPointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(finestra.isNull(), c.chiusa);
        if (finestra) {
            EXPECT_EQ(finestra->TestoMostrato(), c.mostrato);
            delete finestra.data();
        }
    }
}

// From the Help menu, over a main window at the screen's corner, as at start: the window stands in
// the middle of the screen.
TEST_F(Suggerimenti, OpensInTheMiddleOfTheScreen)
{
    Lingua lingua(5);
    QWidget principale;
    principale.setGeometry(0, 0, 300, 200);
    principale.show();
    QPointer<TfSuggerimento> finestra = TfSuggerimento::Apri(registro, &voce, &separatore, &principale);
    ASSERT_TRUE(finestra);
    // Measured against the screen's available area, not the 300x200 main window in its corner.
    const QPoint centro = principale.screen()->availableGeometry().center();
    // The wrapped tip settles the window's height by a few pixels once it shows.
    EXPECT_LE((finestra->geometry().center() - centro).manhattanLength(), 16)
        << finestra->geometry().x() << "," << finestra->geometry().y();
    delete finestra.data();
}

TEST(Informazioni, ShowsTheVersionAndTheSite)
{
    Lingua lingua(0);
    TfInfo info;
    // Title and version label are built from texts 1, 8000 and 8020 of the Lingua file.
    EXPECT_EQ(info.windowTitle(), "About 'Quorel'");
    EXPECT_EQ(info.findChild<QLabel*>("etiVersion")->text(), QString("Version ") + VersioneProgramma);
    EXPECT_TRUE(info.findChild<QLabel*>("etiSito")->text().contains(SitoProgramma));
    // The contact lines run upwards through their panel.
    auto* righe = info.findChild<TTestoScorrevole*>("panRighe");
    ASSERT_NE(righe, nullptr);
    info.show();
    // Waits up to 3 s, processing events in 50 ms slices, for Scarto to grow by at least 3 from
    // its value at showing.
    const int prima = righe->Scarto();
    QElapsedTimer tempo;
    tempo.start();
    while (righe->Scarto() < prima + 3 && tempo.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_GE(righe->Scarto(), prima + 3);
}

TEST(Informazioni, OnlyWebAndMailAddressesAreOpened)
{
    Lingua lingua(0);
    MessaggiRegistrati messaggi;
    platform::ScopedMessageSink sink(messaggi);
    // The four well-formed addresses of other kinds expect code 5, and the address with an
    // unclosed bracket expects 2, each in one warning built from text 8190.
    const struct {
        const char* indirizzo;
        const char* codice;
    } casi[] = {
        {"file:///bin/sh", "5"}, {"/usr/bin/xterm", "5"}, {"javascript:alert(1)", "5"},
        {"ftp://host/x", "5"},   {"http://[::1", "2"},
    };
    for (const auto& c : casi) {
        messaggi.messaggi.clear();
        EXPECT_FALSE(ApriIndirizzoWeb(c.indirizzo)) << c.indirizzo;
        ASSERT_EQ(messaggi.messaggi.size(), 1u) << c.indirizzo;
        EXPECT_EQ(messaggi.messaggi[0].icon, platform::MessageIcon::Warning);
        EXPECT_EQ(messaggi.messaggi[0].text, TestoInterfaccia(8190) + " (" + c.codice + ").") << c.indirizzo;
    }
}

}  // namespace
