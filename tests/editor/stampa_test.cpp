// Printing, preview and mail of the editor: pages to PDF with the margins of the settings, the
// preview's pages, and the exact arguments the mail program gets.
#include "editor/anteprima.h"
#include "editor/aperture.h"
#include "editor/editor.h"
#include "editor/posta.h"
#include "editor/stampa.h"
#include "platform/ui/interfacetexts.h"
#include "platform/ui/richtextview.h"
#include "platform/ui/testointerfaccia.h"
#include "tests/editor/editorfixture.h"
#include "tests/support/programmaregistrato.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPointer>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

#include <filesystem>
#include <fstream>

namespace {

// Three paragraphs, the second and third each starting a page.
void TrePagine(TfEditor& editor)
{
    // setPlainText makes three blocks; every block after the first gets a page break before it,
    // giving three pages.
    editor.Editor().setPlainText("uno\ndue\ntre");
    QTextBlockFormat salto;
    salto.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    // Starts at the second block, so the first page is not preceded by a break.
    for (QTextBlock b = editor.Editor().document()->firstBlock().next(); b.isValid(); b = b.next())
        QTextCursor(b).mergeBlockFormat(salto);
}

// Counts page objects in the raw PDF bytes; returns -1 when the file cannot be opened.
int PagineDelPdf(const QString& file)
{
    QFile pdf(file);
    if (!pdf.open(QIODevice::ReadOnly))
        return -1;
    // Latin-1 keeps each byte as one character. The pattern requires a character other than 's'
    // after /Page, so the /Pages tree node is not counted.
    return static_cast<int>(QString::fromLatin1(pdf.readAll()).count(QRegularExpression("/Type\\s*/Page[^s]")));
}

// The mail program has answered: the sending has gone.
bool Finito(const TfEditor& editor)
{
    // qWaitFor runs events while it polls; it gives false if the editor still has an InvioPosta
    // child after 10 seconds.
    return QTest::qWaitFor([&] { return editor.findChild<InvioPosta*>() == nullptr; }, 10000);
}

// A page-less device that keeps the texts drawn on it, page by page.
class Registratore : public QPaintDevice {
public:
    // Starts with one empty page: text drawn before the first page callback belongs to page one,
    // and each callback appends one more page.
    QList<QStringList> pagine{{}};

    // The function is const, so it returns the mutable motore_.
    QPaintEngine* paintEngine() const override { return &motore_; }

protected:
    // A 2000×2000 device at 96 dpi and 32-bit depth, with a pixel ratio of 1; every other metric
    // is 0.
    int metric(PaintDeviceMetric metrica) const override
    {
        switch (metrica) {
        case PdmWidth:
        case PdmHeight:
            return 2000;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // This metric is the ratio times devicePixelRatioFScale(); the ratio is 1, so it is
            // the scale itself.
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    // Keeps only the text drawn. Pixmaps and state changes are ignored, and begin and end always
    // succeed.
    class Motore : public QPaintEngine {
    public:
        explicit Motore(Registratore& r) : QPaintEngine(AllFeatures), r_(r) { }
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override { }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { }
        // Each text item goes to the last page, the one open when it is drawn.
        void drawTextItem(const QPointF&, const QTextItem& testo) override { r_.pagine.back() << testo.text(); }
        Type type() const override { return User; }

    private:
        Registratore& r_;
    };
    mutable Motore motore_{*this};
};

}  // namespace

using Stampa = EditorFixture;

// Every line is printed on one page only, also where a paragraph runs on from one page to the next,
// and the last page holds text: lines of their own, one long paragraph, and either ending in
// empty paragraphs.
TEST_F(Stampa, EachLineIsPrintedOnceAndTheLastPageHoldsText)
{
    // 240 short lines, and 900 words that lay out as one paragraph running over several pages.
    QString righe;
    for (int i = 1; i <= 240; ++i)
        righe += QString("Riga %1 del documento\n").arg(i);
    QString lungo;
    for (int i = 1; i <= 900; ++i)
        lungo += QString("parola%1 ").arg(i);
    const struct {
        const char* nome;
        QString testo;
    } casi[] = {
        {"240 lines", righe},
        {"240 lines and empty paragraphs", righe + "\n\n\n"},
        {"a long paragraph", lungo.trimmed()},
        {"long paragraphs", lungo + "\n" + lungo + "\n"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        // A margin of 0 and a width of 400 leave the page height as the only thing that moves the
        // page breaks.
        QTextDocument documento;
        documento.setPlainText(c.testo);
        documento.setDocumentMargin(0);
        documento.setTextWidth(400);
        // 333.3 is not a whole number, so page edges need not fall on whole pixels.
        for (const qreal altezza : {300.0, 333.3, 700.0}) {
            SCOPED_TRACE(altezza);
            Registratore registratore;
            QPainter pittore(&registratore);
            // The callback opens a new recorded page and returns true to go on; DisegnaPagine
            // returns the number of pages drawn.
            const int pagine = DisegnaPagine(documento, altezza, pittore, [&registratore] {
                registratore.pagine.append(QStringList());
                return true;
            });
            pittore.end();
            // pagine starts with one entry, so equal counts mean the callback ran once between
            // each pair of pages.
            ASSERT_EQ(pagine, registratore.pagine.size());
            ASSERT_GT(pagine, 1);
            EXPECT_FALSE(registratore.pagine.back().join("").trimmed().isEmpty());
            // Each letter once, in order: a line cut into pieces of text is still read whole.
            QString stampato;
            for (const QStringList& pagina : registratore.pagine)
                stampato += pagina.join(QString());
            // Whitespace is removed from both sides, so only the order of the letters and their
            // being drawn exactly once are compared.
            EXPECT_EQ(stampato.remove(QRegularExpression("\\s")).toStdString(),
                      QString(c.testo).remove(QRegularExpression("\\s")).toStdString());
        }
    }
}

TEST_F(Stampa, ThreePagesToPdfWithTheMarginsOfTheSettings)
{
    // The four values are written in the order QMarginsF reads as left, top, right and bottom.
    MarginiPagina{15, 25, 10, 30}.Scrivi(impostazioni);
    const std::unique_ptr<QPrinter> stampante = NuovaStampante(impostazioni);
    EXPECT_EQ(stampante->pageLayout().margins(QPageLayout::Millimeter), QMarginsF(15, 25, 10, 30));

    TfEditor* editor = NuovoDocumento(contesto);
    TrePagine(*editor);
    // With no printer present, FileStampa writes a PDF to the path the file dialog answers.
    ASSERT_FALSE(CiSonoStampanti()) << "this test prints to PDF";
    file.risposta = Percorso("documento.pdf");
    // A file already at that path is overwritten, and afterwards it is the only entry in the
    // folder.
    Scrivi("documento.pdf", "old");
    ASSERT_TRUE(editor->FileStampa());
    EXPECT_EQ(PagineDelPdf(file.risposta), 3);
    EXPECT_TRUE(messaggi.messaggi.empty());
    // Nothing is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);

    // A cancelled file dialog prints nothing.
    file.risposta.clear();
    // An empty answer is a cancelled dialog: FileStampa returns false.
    EXPECT_FALSE(editor->FileStampa());
    // A folder that cannot be written is reported and keeps the file there.
    file.risposta = Percorso("manca/documento.pdf");
    // The folder "manca" does not exist, so printing fails and exactly one message is shown.
    EXPECT_FALSE(editor->FileStampa());
    ASSERT_EQ(messaggi.messaggi.size(), 1u);
    EXPECT_TRUE(messaggi.messaggi[0].text.startsWith("The document could not be printed."));
    editor->ImpostaModificato(false);
}

TEST_F(Stampa, MarginsOutOfRangeFallBackToTheDefault)
{
    // -5 and 99999 are both out of range; each falls back to 20.
    impostazioni.writeInteger("Marges", "Sinistro", -5);
    impostazioni.writeInteger("Marges", "Alto", 99999);
    const MarginiPagina m = MarginiPagina::Leggi(impostazioni);
    EXPECT_EQ(m.sinistro, 20);
    EXPECT_EQ(m.alto, 20);
}

TEST_F(Stampa, PreviewShowsThePagesAndPagesThroughThem)
{
    TfEditor* editor = NuovoDocumento(contesto);
    TrePagine(*editor);
    editor->FileAnteprima();
    // Searches the top-level widgets; if several previews were open, the last one found is kept.
    TfAnteprima* anteprima = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* a = qobject_cast<TfAnteprima*>(w))
            anteprima = a;
    ASSERT_NE(anteprima, nullptr);
    // Lays out the pages now, so the page count is ready to read.
    anteprima->Vista().updatePreview();
    EXPECT_EQ(anteprima->Pagine(), 3);
    EXPECT_EQ(anteprima->windowTitle(), "Print preview");
    // bSuccessiva moves from page 1 to page 2, and etiPagina then begins with "Page 2".
    anteprima->findChild<QToolButton*>("bSuccessiva")->click();
    EXPECT_EQ(anteprima->PaginaAttuale(), 2);
    EXPECT_TRUE(anteprima->findChild<QLabel*>("etiPagina")->text().startsWith("Page 2"));
    anteprima->close();
    editor->ImpostaModificato(false);
}

// In every interface language the preview opens whole on the screen (800 pixels wide in the tests)
// with every control of its bars in sight, none folded behind "»", its zoom and step labels apart;
// Escape closes it.
TEST_F(Stampa, ThePreviewFitsTheScreenInEveryLanguageAndEscapeClosesIt)
{
    // The buttons with their pictures, as the program shows them: the offscreen platform knows no
    // icon theme, so look where the desktop keeps them.
    QIcon::setThemeSearchPaths(
        QIcon::themeSearchPaths() +
        QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, "icons", QStandardPaths::LocateDirectory));
    // With no theme, or only hicolor, Adwaita is used, so the buttons show their pictures and take
    // their real widths.
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == "hicolor")
        QIcon::setThemeName("Adwaita");
    TfEditor* editor = NuovoDocumento(contesto);
    TrePagine(*editor);
    for (const char* lingua : {"qrlinten.txt", "qrlintit.txt", "qrlintes.txt", "qrlintfr.txt", "qrlintro.txt"}) {
        SCOPED_TRACE(lingua);
        platform::InterfaceTexts testiLingua;
        ASSERT_TRUE(testiLingua.load(QStringLiteral(QUOREL_INSTALL_DIR "/lang/") + lingua));
        ImpostaLinguaInterfaccia(&testiLingua);
        // A new preview is made for each language with the texts just set; the QPointer tells
        // whether Escape destroyed it.
        auto* anteprima = new TfAnteprima(*editor->Editor().document(), NuovaStampante(impostazioni), {});
        QPointer<TfAnteprima> aperta(anteprima);
        anteprima->show();
        // The pages laid out: the page and zoom labels hold their numbers.
        anteprima->Vista().updatePreview();
        QApplication::processEvents();
        const QRect schermo = anteprima->screen()->availableGeometry();
        EXPECT_TRUE(schermo.contains(anteprima->frameGeometry()));
        auto* chiudi = anteprima->findChild<QToolButton*>("bChiudi");
        EXPECT_TRUE(chiudi->isVisible());
        EXPECT_TRUE(anteprima->rect().contains(QRect(chiudi->mapTo(anteprima, QPoint()), chiudi->size())));
        auto* zoom = anteprima->findChild<QLabel*>("etiZoom");
        // The zoom label must be wider than its text, so it does not run into the step label.
        EXPECT_GT(zoom->width(), zoom->fontMetrics().horizontalAdvance(zoom->text()));
        for (const QToolBar* barra : anteprima->findChildren<QToolBar*>()) {
            for (QAction* posto : barra->actions()) {
                const QWidget* controllo = barra->widgetForAction(posto);
                ASSERT_NE(controllo, nullptr);
                EXPECT_TRUE(controllo->isVisible() &&
                            anteprima->rect().contains(QRect(controllo->mapTo(anteprima, QPoint()), controllo->size())))
                    << controllo->metaObject()->className() << " " << controllo->objectName().toStdString();
            }
            // Qt shows qt_toolbar_ext_button when a bar cannot fit all its actions, so a visible
            // one means controls are folded away.
            for (const QToolButton* piega : barra->findChildren<QToolButton*>("qt_toolbar_ext_button"))
                EXPECT_FALSE(piega->isVisible()) << "the bar folds controls away";
        }
        anteprima->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(anteprima));
        // Escape goes to the Vista child; afterwards the window must be either deleted or hidden.
        QTest::keyClick(anteprima->findChild<QWidget*>("Vista"), Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_TRUE(aperta.isNull() || !aperta->isVisible());
        // The fixture's texts are put back before the preview is deleted; deleting a null
        // QPointer's data does nothing.
        ImpostaLinguaInterfaccia(&testi);
        delete aperta.data();
    }
    editor->ImpostaModificato(false);
}

TEST_F(Stampa, MailProgramGetsTheTextAsTextAndFailuresAreReported)
{
    // The arguments are compared exactly: the body is percent-encoded with \r\n line ends, an
    // empty document has no body, and exit code 3 must give one warning.
    const struct {
        const char* caso;
        const char* testo;
        int codice;
        QStringList argomenti;
        bool avviso;
    } casi[] = {
        {"plain", "uno\ndue", 0, {"--utf8", "mailto:?subject=Quorel&body=uno%0D%0Adue"}, false},
        {"a text that looks like an option", "--help", 0, {"--utf8", "mailto:?subject=Quorel&body=--help"}, false},
        {"reserved characters", "a&b=c?", 0, {"--utf8", "mailto:?subject=Quorel&body=a%26b%3Dc%3F"}, false},
        {"empty document", "", 0, {"--utf8", "mailto:?subject=Quorel"}, false},
        {"mail program fails", "x", 3, {"--utf8", "mailto:?subject=Quorel&body=x"}, true},
    };
    for (const auto& c : casi) {
        // Each case gets its own directory, named after the case; the program answers with exit
        // code c.codice, and Argomenti gives the arguments it was called with.
        testsupport::ProgrammaRegistrato posta(dir.path() / c.caso, "xdg-email", c.codice);
        TfEditor* editor = NuovoDocumento(contesto);
        editor->Editor().setPlainText(c.testo);
        messaggi.messaggi.clear();
        editor->FileInvia();
        // Sending is finished only when the InvioPosta child is gone; the arguments are read only
        // then.
        ASSERT_TRUE(Finito(*editor)) << c.caso;
        EXPECT_EQ(posta.Argomenti(), c.argomenti) << c.caso;
        EXPECT_EQ(messaggi.messaggi.size(), c.avviso ? 1u : 0u) << c.caso;
        editor->ImpostaModificato(false);
        editor->close();
        // Lets the closed editor's pending events run before the next case.
        QCoreApplication::processEvents();
    }
}

// A document too long for the address that carries the body reaches the mail program whole, as an
// attached file of its own; one that fits still goes in the body.
TEST_F(Stampa, ALongDocumentIsSentWholeAsAnAttachedFile)
{
    // Accented and Greek letters, '&' and '%' make the body depend on UTF-8 and on
    // percent-encoding.
    const QString riga =
        QString::fromUtf8("Nel principio era la Parola, \u00e8 \u03bb\u03cc\u03b3\u03bf\u03c2 & 100%\n");
    const struct {
        const char* caso;
        qsizetype caratteri;
        bool allegato;
    } casi[] = {{"fits", 20000, false}, {"long", 200000, true}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        QString testo;
        // The line is repeated until the text reaches at least caratteri, so it ends slightly
        // longer.
        while (testo.size() < c.caratteri)
            testo += riga;
        testsupport::ProgrammaRegistrato posta(dir.path() / c.caso, "xdg-email", 0);
        TfEditor* editor = NuovoDocumento(contesto);
        editor->Editor().setPlainText(testo);
        messaggi.messaggi.clear();
        editor->FileInvia();
        ASSERT_TRUE(Finito(*editor));
        EXPECT_TRUE(messaggi.messaggi.empty());
        const QStringList argomenti = posta.Argomenti();
        // The expected text is the editor's plain text with each \n turned into \r\n, as in a sent
        // body.
        const QString atteso = editor->Editor().plainText().replace('\n', QStringLiteral("\r\n"));
        if (!c.allegato) {
            ASSERT_EQ(argomenti.size(), 2);
            // Everything after "&body=" is decoded and must give back the whole text.
            EXPECT_EQ(QUrl::fromPercentEncoding(argomenti[1].section("&body=", 1).toLatin1()), atteso);
        } else {
            // A long document gives four arguments: --utf8, --attach, the absolute path of the
            // file, and the address with the subject only.
            ASSERT_EQ(argomenti.size(), 4);
            EXPECT_EQ(argomenti[0], "--utf8");
            EXPECT_EQ(argomenti[1], "--attach");
            EXPECT_TRUE(QFileInfo(argomenti[2]).isAbsolute()) << argomenti[2].toStdString();
            EXPECT_EQ(argomenti[3], "mailto:?subject=Quorel");
            QFile file(argomenti[2]);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(QString::fromUtf8(file.readAll()), atteso);
            file.close();
            // The attachment's folder is removed after the file has been read.
            QDir(QFileInfo(argomenti[2]).absolutePath()).removeRecursively();
        }
        editor->ImpostaModificato(false);
        editor->close();
        QCoreApplication::processEvents();
    }
}

TEST_F(Stampa, MissingMailProgramIsReported)
{
    // PATH points to an empty folder, so no xdg-email is found; it is put back before the
    // assertions, so an early return does not leave it changed.
    const QByteArray path = qgetenv("PATH");
    std::filesystem::create_directories(dir.path() / "vuota");
    qputenv("PATH", QByteArray::fromStdString((dir.path() / "vuota").string()));
    TfEditor* editor = NuovoDocumento(contesto);
    editor->FileInvia();
    EXPECT_TRUE(Finito(*editor));
    qputenv("PATH", path);
    ASSERT_EQ(messaggi.messaggi.size(), 1u);
    EXPECT_TRUE(messaggi.messaggi[0].text.startsWith("The document could not be sent by e-mail"));
}
