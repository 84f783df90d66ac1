// The measures converter driven by keys, in the two interface languages.
#include "app/contesto.h"
#include "platform/ui/interfacetexts.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/settings.h"
#include "platform/ui/testointerfaccia.h"
#include "tests/views/filelingua.h"
#include "views/misureform.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

// Drives the measures window through its controls as a user would. Each test builds a Finestra,
// which loads one interface language file, makes it the current language, creates the TfMisure
// window and finds among its children the number box, the two unit lists and the result label.
// Tests pick a category by the position of its radio button, set both lists by index, type keys
// into the number box and read the label. Messaggi records message text while a ScopedMessageSink
// holds it, so a bad number leaves a recorded text instead of a dialog. The last test walks every
// language file and checks that each visible child fits the window at its minimum size.
class Messaggi : public platform::MessageSink {
public:
    platform::MessageAnswer show(const platform::Message& message) override
    {
        testi.push_back(message.text);
        return platform::MessageAnswer::Ok;
    }
    QStringList testi;
};

struct Finestra {
    // The language is set before the window is built so that the window takes its texts from it.
    // The first line edit, the first two combo boxes and a mouse-selectable label are taken as the
    // number, the from list, the to list and the result.
    explicit Finestra(const char* lingua)
    {
        EXPECT_TRUE(testi.load(QStringLiteral(QUOREL_INSTALL_DIR "/lang/") + lingua));
        ImpostaLinguaInterfaccia(&testi);
        misure = std::make_unique<TfMisure>(contesto);
        numero = misure->findChild<QLineEdit*>();
        const QList<QComboBox*> liste = misure->findChildren<QComboBox*>();
        da = liste.at(0);
        a = liste.at(1);
        // The result is told apart from the other labels only by being selectable with the mouse;
        // if several are, the last one found wins, and if none is, risultato stays null.
        for (QLabel* etichetta : misure->findChildren<QLabel*>())
            if (etichetta->textInteractionFlags() & Qt::TextSelectableByMouse)
                risultato = etichetta;
    }
    // The window is dropped while its language is still set; the global language is then cleared
    // so the next window or test starts without it.
    ~Finestra()
    {
        misure.reset();
        ImpostaLinguaInterfaccia(nullptr);
    }
    // Clears the box, then sends one key press per character with that character as the event
    // text, so the window handles each key as typed, unlike setText.
    void Scrivi(const QString& tasti)
    {
        numero->clear();
        for (QChar c : tasti) {
            QKeyEvent premuto(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(numero, &premuto);
        }
    }

    platform::InterfaceTexts testi;
    platform::Settings impostazioni;
    // Declared after impostazioni, which it is built from, so member order guarantees impostazioni
    // exists first.
    ContestoApplicazione contesto{impostazioni};
    std::unique_ptr<TfMisure> misure;
    QLineEdit* numero = nullptr;
    QComboBox* da = nullptr;
    QComboBox* a = nullptr;
    QLabel* risultato = nullptr;
};

TEST(TfMisure, ConvertsAsTypedInTheInterfaceLanguage)
{
    // Each case builds a fresh window in its own language. The same units read 0.075 in English
    // and 0,075 in Italian; a typed '.' becomes the Italian separator; 'a1b' leaves only '1',
    // which from unit 0 to unit 0 stays 1.
    struct Caso {
        const char* lingua;
        int categoria, da, a;
        const char* tasti;
        const char* atteso;
    } casi[] = {
        {"qrlinten.txt", 0, 2, 1, "1", "10"},
        {"qrlinten.txt", 0, 1, 3, "1", "0.075"},
        {"qrlintit.txt", 0, 1, 3, "1", "0,075"},
        {"qrlintit.txt", 0, 0, 0, "2.5", "2,5"},  // "." types the Italian separator
        {"qrlinten.txt", 3, 10, 0, "3", "360000"},
        {"qrlinten.txt", 1, 0, 0, "0", "0"},
        {"qrlinten.txt", 1, 0, 0, "a1b", "1"},  // letters never reach the box
    };
    for (const Caso& c : casi) {
        Finestra f(c.lingua);
        // Categories are chosen by position among the window's radio buttons.
        f.misure->findChildren<QRadioButton*>().at(c.categoria)->click();
        f.da->setCurrentIndex(c.da);
        f.a->setCurrentIndex(c.a);
        f.Scrivi(QString::fromLatin1(c.tasti));
        // The language and keys are streamed because all cases share one test.
        EXPECT_EQ(f.risultato->text(), QString::fromUtf8(c.atteso)) << c.lingua << " " << c.tasti;
    }
}

TEST(TfMisure, CategoryResetsUnitsAndEmptyOrBadNumbersAreShownAsSuch)
{
    Finestra f("qrlinten.txt");
    // Category 3 refills the from list with 11 units, with the first selected; 7 of it into the
    // unit at index 4 shows 0.35.
    f.misure->findChildren<QRadioButton*>().at(3)->click();
    EXPECT_EQ(f.da->count(), 11);
    EXPECT_EQ(f.da->currentText(), QStringLiteral("Unit of account (1/20 denarius)"));
    f.a->setCurrentIndex(4);
    f.Scrivi(QStringLiteral("7"));
    EXPECT_EQ(f.risultato->text(), QStringLiteral("0.35"));
    // Switching to category 1 refills the lists and sets the target back to index 0, and it also
    // resets the quantity: the box reads 1 and the result 1.
    f.misure->findChildren<QRadioButton*>().at(1)->click();
    EXPECT_EQ(f.da->count(), 10);
    EXPECT_EQ(f.a->currentIndex(), 0);
    EXPECT_EQ(f.numero->text(), QStringLiteral("1"));
    EXPECT_EQ(f.risultato->text(), QStringLiteral("1"));

    // An empty quantity clears the result rather than showing zero.
    f.Scrivi(QString());
    EXPECT_EQ(f.risultato->text(), QString());
    f.Scrivi(QStringLiteral("5"));
    // The sink is installed only after the valid '5', so only the pasted text can add a message.
    Messaggi messaggi;
    const platform::ScopedMessageSink sink(messaggi);
    // setText skips the key-by-key path; the bad text leaves the last result, 5, on show and
    // yields one message quoting that text.
    f.numero->setText(QStringLiteral("1.2.3"));  // pasted
    EXPECT_EQ(f.risultato->text(), QStringLiteral("5"));
    ASSERT_EQ(messaggi.testi.size(), 1);
    EXPECT_TRUE(messaggi.testi[0].contains(QStringLiteral("1.2.3")));
}

// A quantity of hundreds of digits keeps the window narrow: the result shows shortened in it and
// whole in its tip.
TEST(TfMisure, AHugeQuantityKeepsTheWindowNarrow)
{
    Finestra f("qrlinten.txt");
    // Showing the window and processing events lets the layout settle before the size hints are
    // read; 1 followed by 300 zeros gives a result over 300 characters.
    f.misure->show();
    f.Scrivi("1" + QString(300, '0'));
    QApplication::processEvents();
    EXPECT_GT(f.risultato->text().size(), 300);
    EXPECT_LT(f.misure->sizeHint().width(), 1024);
    EXPECT_LT(f.misure->minimumSizeHint().width(), 1024);
}

}  // namespace

// In every interface language the window, at its smallest, holds all its controls whole: each
// inside it and at least as large as its texts need in the font it is shown in.
TEST(Misure, LaFinestraPiccolaContieneTuttiIControlli)
{
    // Each language file gets a new window, shown and shrunk to its minimum size.
    for (const char* lingua : kFileLingua) {
        Finestra f(lingua);
        f.misure->show();
        f.misure->resize(f.misure->minimumSize());
        QApplication::processEvents();
        const QRect minima(QPoint(), f.misure->minimumSize());
        // Hidden children and separate windows are skipped. Each remaining child's rectangle,
        // mapped into window coordinates, must lie inside the minimum rectangle and be no smaller
        // than the child's own minimum size hint.
        for (QWidget* figlio : f.misure->findChildren<QWidget*>()) {
            if (figlio->isHidden() || figlio->isWindow())
                continue;
            const QRect posto(figlio->mapTo(f.misure.get(), QPoint()), figlio->size());
            const char* classe = figlio->metaObject()->className();
            EXPECT_TRUE(minima.contains(posto)) << lingua << " " << classe;
            EXPECT_GE(posto.width(), figlio->minimumSizeHint().width()) << lingua << " " << classe;
            EXPECT_GE(posto.height(), figlio->minimumSizeHint().height()) << lingua << " " << classe;
        }
    }
}
