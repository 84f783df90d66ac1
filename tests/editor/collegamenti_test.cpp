// Links in the editor under the mouse and at the caret: the hand cursor, the description in the
// status bar after a pause, and the floating preview of what a link leads to.
#include "app/contesto.h"
#include "app/impostazioni.h"
#include "app/servizifinestre.h"
#include "editor/anteprimacollegamento.h"
#include "editor/editor.h"
#include "engine/testo.h"
#include "notes/nota.h"
#include "platform/ui/interfacetexts.h"
#include "platform/ui/richtextview.h"
#include "platform/ui/settings.h"
#include "platform/ui/testointerfaccia.h"
#include "tests/shell/messaggiregistrati.h"
#include "tests/support/fixturetraduzione.h"
#include "tests/support/tempdir.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStatusTipEvent>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The hints that reach the top of the window, as the main window's status bar would take them.
class Suggerimenti : public QObject {
public:
    bool eventFilter(QObject*, QEvent* evento) override
    {
        if (evento->type() == QEvent::StatusTip)
            ricevuti.append(static_cast<QStatusTipEvent*>(evento)->tip());
        return false;
    }
    QString Ultimo() const { return ricevuti.value(ricevuti.size() - 1, "(none)"); }

    QStringList ricevuti;
};

class Aperture : public ServiziAssenti {
public:
    void ApriTraduzione(int, int libro, int capitolo, int versetto) override
    {
        richieste.append(QString("window at %1 %2:%3").arg(libro).arg(capitolo).arg(versetto));
    }
    QStringList richieste;
};

// Green verse links, a blue note link and plain text.
const char* const kDocumento =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}}"
    "{\\colortbl;\\red0\\green128\\blue0;\\red0\\green0\\blue255;}"
    "See \\ul\\cf1 Gen 1:3\\cf0\\ul0  and \\ul\\cf1 Gen 1:1\\cf0\\ul0  and \\ul\\cf2 Studio\\\\Creazione\\cf0\\ul0 "
    " plain words.\\par }";

// A note that itself holds a verse link.
const char* const kNota = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}}"
                          "{\\colortbl;\\red0\\green128\\blue0;}"
                          "The beginning, \\ul\\cf1 Gen 2:2\\cf0\\ul0 .\\par }";

class Collegamenti : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(testi.load(QStringLiteral(QUOREL_INSTALL_DIR "/lang/qrlinten.txt")));
        ImpostaLinguaInterfaccia(&testi);
        testsupport::FixtureTranslation traduzione;
        traduzione.name = "A";
        traduzione.books.resize(66);
        traduzione.books[0] = {testsupport::chapter({"Alfa one.", "Beta two.", "Gamma three.", "Delta four."}),
                               testsupport::chapter({"Epsilon five.", "Zeta six.", "Eta seven."})};
        testsupport::writeTranslation(dir.path() / "datiA", traduzione);
        auto nota = std::make_unique<TNota>(dir.path());
        auto testo = std::make_unique<TTesto>(QUOREL_INSTALL_DIR, std::vector{dir.path()}, nota.get(), 1);
        contesto.ImpostaMotore(std::move(nota), std::move(testo));
        contesto.ImpostaTraduzioni({"A"});
        contesto.ImpostaServizi(&servizi);
        ASSERT_TRUE(contesto.RendiCorrente(0));
        ASSERT_TRUE(contesto.Nota().CreaCollezione(dir.path() / "Studio"));
        ASSERT_EQ(contesto.Nota().SalvaNota("Studio", "Creazione", kNota), TNota::Fatto);
        contesto.ImpostaArea(&area);
        area.resize(900, 600);
        area.show();
        area.installEventFilter(&suggerimenti);

        editor = new TfEditor(contesto, QChar(0) + QString("doc"));
        editor->CaricaRTF(kDocumento);
        editor->MostraInArea();
        editor->parentWidget()->resize(800, 500);
        timer = editor->findChild<QTimer*>("timStato");
        ASSERT_NE(timer, nullptr);
        timer->setInterval(5);
        anteprima = editor->findChild<platform::RichTextView*>("edTooltip");
        ASSERT_NE(anteprima, nullptr);
        // The window's activation and focus come first: the focus would hide a preview.
        area.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&area));
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        Scrivi(impostazioni, impostazioni::SuggerimentiIpertesto, true);
        area.removeEventFilter(&suggerimenti);
        area.closeAllSubWindows();
        contesto.ImpostaServizi(nullptr);
        ImpostaLinguaInterfaccia(nullptr);
    }

    platform::RichTextView& Vista() const { return editor->Editor(); }

    // The middle of the character after the first character of `testo` in view `vista`.
    static QPoint Su(const platform::RichTextView& vista, const QString& testo)
    {
        const int k = static_cast<int>(vista.toPlainText().indexOf(testo)) + 1;
        EXPECT_GT(k, 0) << testo.toStdString();
        QTextCursor prima(vista.document()), dopo(vista.document());
        prima.setPosition(k);
        dopo.setPosition(k + 1);
        const QRect a = vista.cursorRect(prima), b = vista.cursorRect(dopo);
        return {(a.left() + b.left()) / 2, a.center().y()};
    }
    void Muovi(const QPoint& punto) const
    {
        QWidget* viewport = Vista().viewport();
        QMouseEvent mossa(QEvent::MouseMove, QPointF(punto), QPointF(viewport->mapToGlobal(punto)), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &mossa);
    }
    void Sopra(const QString& testo) const { Muovi(Su(Vista(), testo)); }
    void Tasto(Qt::Key tasto) const
    {
        QKeyEvent premuto(QEvent::KeyPress, tasto, Qt::NoModifier);
        QApplication::sendEvent(&Vista(), &premuto);
    }
    // The pause after the user's last action.
    void Pausa() const
    {
        ASSERT_TRUE(timer->isActive());
        QSignalSpy scatto(timer, &QTimer::timeout);
        ASSERT_TRUE(scatto.wait(3000));
    }
    Qt::CursorShape Puntatore() const { return Vista().viewport()->cursor().shape(); }

    testsupport::TempDir dir;
    platform::InterfaceTexts testi;
    platform::Settings impostazioni;
    ContestoApplicazione contesto{impostazioni};
    Aperture servizi;
    MessaggiRegistrati messaggi;
    platform::ScopedMessageSink sink{messaggi};
    QMdiArea area;
    Suggerimenti suggerimenti;
    TfEditor* editor = nullptr;
    QTimer* timer = nullptr;
    platform::RichTextView* anteprima = nullptr;
};

}  // namespace

TEST_F(Collegamenti, TheLinkUnderTheMouseShowsTheHandTheStatusAndAPreviewOfTheVersesAround)
{
    Vista().setCaretPosition(2);
    const struct {
        const char* sopra;
        const char* stato;        // what the status starts with and holds; "" empty
        const char* contiene;     // what the preview shows
        const char* nonContiene;  // and what it does not
    } casi[] = {
        {"Gen 1:3", "Hyperlink: To a verse: |1:3", "Beta two.|Gamma three.|Delta four.", "Alfa|Epsilon"},
        // On the translation's first verse the passage starts there.
        {"Gen 1:1", "Hyperlink: To a verse: |1:1", "Alfa one.|Beta two.", "Gamma"},
        {"Creazione", "Hyperlink: To a note: Creazione (Studio)|", "The beginning, Gen 2:2", "Alfa"},
    };
    for (const auto& c : casi) {
        Sopra(c.sopra);
        EXPECT_EQ(Puntatore(), Qt::PointingHandCursor) << c.sopra;
        Pausa();
        const QStringList stato = QString(c.stato).split('|');
        EXPECT_TRUE(suggerimenti.Ultimo().startsWith(stato[0]) && suggerimenti.Ultimo().contains(stato[1]))
            << c.sopra << ": " << suggerimenti.Ultimo().toStdString();
        ASSERT_TRUE(anteprima->isVisible()) << c.sopra;
        const QString mostrato = anteprima->toPlainText();
        for (const QString& parte : QString(c.contiene).split('|'))
            EXPECT_TRUE(mostrato.contains(parte)) << c.sopra << ": " << mostrato.toStdString();
        for (const QString& parte : QString(c.nonContiene).split('|'))
            EXPECT_FALSE(mostrato.contains(parte)) << c.sopra << ": " << mostrato.toStdString();
        EXPECT_TRUE(Vista().viewport()->rect().contains(anteprima->geometry())) << c.sopra;
    }
    // Looking never moved the user's caret.
    EXPECT_EQ(Vista().caretPosition(), 2);
    EXPECT_FALSE(Vista().textCursor().hasSelection());

    // Plain text: the arrow back, and after the pause an empty status.
    Sopra("plain");
    EXPECT_EQ(Puntatore(), Qt::IBeamCursor);
    Pausa();
    EXPECT_EQ(suggerimenti.Ultimo(), "");
}

TEST_F(Collegamenti, ThePreviewStaysForTheFirstMouseMoveAndGoesAtTheSecondOrAtAKey)
{
    Sopra("Gen 1:3");
    Pausa();
    ASSERT_TRUE(anteprima->isVisible());
    const QPoint qui = Su(Vista(), "1:3");
    Muovi(qui);
    EXPECT_TRUE(anteprima->isVisible()) << "the first move on the link only records where the mouse is";
    Muovi(qui + QPoint(1, 0));
    EXPECT_FALSE(anteprima->isVisible());

    // A single move off the link is enough.
    Sopra("Gen 1:1");
    Pausa();
    ASSERT_TRUE(anteprima->isVisible());
    Sopra("plain");
    EXPECT_FALSE(anteprima->isVisible());

    Sopra("Gen 1:3");
    Pausa();
    ASSERT_TRUE(anteprima->isVisible());
    Tasto(Qt::Key_Shift);
    EXPECT_FALSE(anteprima->isVisible());
}

TEST_F(Collegamenti, TheSameLinkIsNotPreviewedTwiceInARow)
{
    Sopra("Gen 1:3");
    Pausa();
    ASSERT_TRUE(anteprima->isVisible());
    Tasto(Qt::Key_Shift);
    // The status tells it again, but the preview does not come back until another link was shown.
    Sopra("Gen 1:3");
    Pausa();
    EXPECT_TRUE(suggerimenti.Ultimo().contains("1:3"));
    EXPECT_FALSE(anteprima->isVisible());
    Sopra("Gen 1:1");
    Pausa();
    EXPECT_TRUE(anteprima->isVisible());
    Tasto(Qt::Key_Shift);
    Sopra("Gen 1:3");
    Pausa();
    EXPECT_TRUE(anteprima->isVisible());
}

TEST_F(Collegamenti, TheLinkAtTheCaretIsDescribedAfterAKey)
{
    Vista().setCaretPosition(static_cast<int>(Vista().toPlainText().indexOf("Gen 1:1")));
    Tasto(Qt::Key_Right);
    Pausa();
    EXPECT_TRUE(suggerimenti.Ultimo().startsWith("Hyperlink: To a verse: ")) << suggerimenti.Ultimo().toStdString();
    EXPECT_TRUE(suggerimenti.Ultimo().contains("1:1"));
}

TEST_F(Collegamenti, WithPreviewsOffTheStatusStillTellsTheLink)
{
    Scrivi(impostazioni, impostazioni::SuggerimentiIpertesto, false);
    Sopra("Gen 1:3");
    Pausa();
    EXPECT_TRUE(suggerimenti.Ultimo().contains("1:3")) << suggerimenti.Ultimo().toStdString();
    EXPECT_FALSE(anteprima->isVisible());
}

TEST_F(Collegamenti, AScriptWindowShowsNoHandNoLinkAndNoPreview)
{
    editor->ImpostaTipo(TipoFinestra::Script);
    Sopra("Gen 1:3");
    EXPECT_EQ(Puntatore(), Qt::IBeamCursor);
    Vista().setCaretPosition(static_cast<int>(Vista().toPlainText().indexOf("Gen 1:3")) + 1);
    Tasto(Qt::Key_Shift);
    Pausa();
    EXPECT_EQ(suggerimenti.Ultimo(), "");
    EXPECT_FALSE(anteprima->isVisible());
}

TEST_F(Collegamenti, AClickInThePreviewFollowsTheLinkUnderIt)
{
    Sopra("Creazione");
    Pausa();
    ASSERT_TRUE(anteprima->isVisible());
    const QPoint punto = Su(*anteprima, "Gen 2:2");
    QWidget* viewport = anteprima->viewport();
    QMouseEvent clic(QEvent::MouseButtonPress, QPointF(punto), QPointF(viewport->mapToGlobal(punto)), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &clic);
    EXPECT_EQ(servizi.richieste, QStringList{"window at 1 1:4"}) << "a browse window two verses above Gen 2:2";
}

TEST_F(Collegamenti, ADoubleClickFollowsTheLinkAndASingleClickDoesNot)
{
    const QPoint punto = Su(Vista(), "Gen 1:3");
    QWidget* viewport = Vista().viewport();
    const auto clic = [&](QEvent::Type tipo) {
        QMouseEvent evento(tipo, QPointF(punto), QPointF(viewport->mapToGlobal(punto)), Qt::LeftButton, Qt::LeftButton,
                           Qt::NoModifier);
        QApplication::sendEvent(viewport, &evento);
    };
    clic(QEvent::MouseButtonPress);
    EXPECT_TRUE(servizi.richieste.isEmpty());
    clic(QEvent::MouseButtonDblClick);
    EXPECT_EQ(servizi.richieste, QStringList{"window at 1 1:1"});
}

// While a modal window is up (a long search with its progress window) the pause reads no link: the
// engine is busy with the work that window waits for.
TEST_F(Collegamenti, NoLinkIsReadWhileAModalWindowIsUp)
{
    Sopra("Gen 1:3");
    QDialog modale;
    modale.setModal(true);
    modale.show();
    suggerimenti.ricevuti.clear();
    Pausa();
    EXPECT_TRUE(suggerimenti.ricevuti.isEmpty());
    EXPECT_FALSE(anteprima->isVisible());
}

// The link at a caret Qt has not laid out yet (a long text laid out again from the top by a new width)
// is read once the layout has come to it: read at once, it would have Qt lay out all the text
// before it in one event.
TEST_F(Collegamenti, TheLinkAtACaretAheadOfTheLayoutIsReadWhenTheLayoutComes)
{
    std::string lungo = "{\\rtf1\\ansi{\\colortbl;\\red0\\green128\\blue0;}";
    for (int i = 0; i < 20000; ++i)
        lungo += "riga\\par ";
    editor->CaricaRTF(lungo + "\\ul\\cf1 Gen 1:1\\cf0\\ul0\\par }");
    QTextDocument& documento = *Vista().document();
    const auto disposto = [&] { return documento.lastBlock().previous().layout()->lineCount() > 0; };
    // Loaded, and laid out to the end as for the user who went there: the view lays out ahead only
    // what it shows.
    while (Vista().loading())
        QTest::qWait(10);
    documento.documentLayout()->documentSize();
    ASSERT_TRUE(disposto());
    // The user's key puts the caret in the link, and the pause after it starts.
    Vista().setCaretPosition(static_cast<int>(Vista().toPlainText().indexOf("Gen 1:1")));
    Tasto(Qt::Key_Right);
    Vista().resize(Vista().width() + 20, Vista().height());
    ASSERT_FALSE(disposto());
    suggerimenti.ricevuti.clear();
    Pausa();
    EXPECT_FALSE(disposto());
    EXPECT_TRUE(suggerimenti.ricevuti.isEmpty());
    while (suggerimenti.ricevuti.isEmpty())
        QTest::qWait(10);
    EXPECT_TRUE(disposto());
    EXPECT_TRUE(suggerimenti.Ultimo().contains("1:1")) << suggerimenti.Ultimo().toStdString();
}

TEST(AnteprimaCollegamento, ALongPreviewIsCutAtABlank)
{
    const std::string lungo(kMassimoAnteprima, 'x');
    const struct {
        const char* caso;
        std::string rtf;
        std::string atteso;
    } casi[] = {
        {"short", "{\\rtf1 a b}", "{\\rtf1 a b}"},
        {"at the limit", lungo, lungo},
        {"blank after the limit", lungo + "yy zz", lungo + "yy..."},
        {"blank at the limit", lungo + " zz", lungo + "..."},
        {"no blank", lungo + "yyy", lungo + "..."},
    };
    for (const auto& c : casi)
        EXPECT_TRUE(TagliaAnteprima(c.rtf) == c.atteso) << c.caso;
}

TEST(AnteprimaCollegamento, ThePreviewStaysInsideTheEditor)
{
    // Text 12 pixels a line, whose lines are its length over the width.
    const auto testo = [](int lunghezza) {
        return [lunghezza](int larghezza) {
            const int righe = (lunghezza + larghezza - 1) / larghezza;
            return MisuraTesto{righe * 12, righe};
        };
    };
    const QSize area(600, 300);
    const struct {
        const char* caso;
        QPoint mouse;
        int lunghezza;  // of the text on one line
        QRect atteso;
    } casi[] = {
        {"one line: as wide as the text", {10, 10}, 100, {10, 10, 110, 12}},
        {"three lines: a third of the editor", {10, 10}, 500, {10, 10, 200, 36}},
        {"near the right and bottom edges", {590, 290}, 500, {395, 259, 200, 36}},
        {"too tall: as tall as the editor, wider", {10, 10}, 200 * 100, {10, 5, 232, 290}},
    };
    for (const auto& c : casi)
        EXPECT_EQ(RiquadroAnteprima(area, c.mouse, testo(c.lunghezza), c.lunghezza), c.atteso) << c.caso;
}
