// A long document loaded in slices: the first paragraphs at once, the rest from the event loop,
// the same document in the end, and nothing of the user's lost meanwhile.
#include "platform/rtf/rtfwriter.h"
#include "platform/ui/layoutpacer.h"
#include "platform/ui/richtextview.h"
#include "platform/ui/rtftextdocument.h"
#include "tests/platform/ui/contatimer.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextList>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <string>

using namespace platform;

namespace {

std::string Lungo(int paragrafi)
{
    std::string rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Times New Roman;}}"
                      "{\\colortbl;\\red0\\green128\\blue0;}\\pard\\plain\\f0\\fs24 ";
    for (int i = 1; i <= paragrafi; ++i)
        rtf += "{\\b\\cf1\\ul Verse " + std::to_string(i) + "}\\cf0\\ul0  and the text of it.\\par ";
    return rtf + "End.}";
}

// The limit only keeps a fault from hanging the run: a loaded machine takes long.
bool Attendi(RichTextView& vista)
{
    QElapsedTimer tempo;
    tempo.start();
    while (vista.loading() && tempo.elapsed() < 300000)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    return !vista.loading();
}

TEST(CaricamentoAFette, PrimeRigheSubitoPoiIlResto)
{
    const std::string rtf = Lungo(20000);
    RichTextView intera;
    intera.loadRtf(rtf);

    RichTextView vista;
    vista.loadRtfInSlices(rtf);
    ASSERT_TRUE(vista.loading());
    EXPECT_LT(vista.document()->blockCount(), intera.document()->blockCount());
    EXPECT_TRUE(vista.document()->firstBlock().text().startsWith("Verse 1 "));
    EXPECT_EQ(vista.caretPosition(), 0);
    EXPECT_FALSE(vista.document()->isUndoRedoEnabled());
    ASSERT_TRUE(Attendi(vista));
    EXPECT_EQ(vista.document()->toPlainText(), intera.document()->toPlainText());
    EXPECT_EQ(vista.rtf(), intera.rtf());
    EXPECT_FALSE(vista.document()->isModified());
    EXPECT_TRUE(vista.document()->isUndoRedoEnabled());
}

// Reading the document back takes in the rest first; an edit made meanwhile stays, and so does the
// modified flag it set.
TEST(CaricamentoAFette, LetturaEModificheDurante)
{
    const std::string rtf = Lungo(5000);
    RichTextView intera;
    intera.loadRtf(rtf);
    RichTextView vista;
    vista.loadRtfInSlices(rtf);
    ASSERT_TRUE(vista.loading());
    EXPECT_EQ(vista.rtf(), intera.rtf());
    EXPECT_FALSE(vista.loading());

    vista.loadRtfInSlices(rtf);
    ASSERT_TRUE(vista.loading());
    QTextCursor inizio(vista.document());
    inizio.insertText("Mine. ");
    ASSERT_TRUE(Attendi(vista));
    EXPECT_TRUE(vista.document()->isModified());
    EXPECT_EQ(vista.document()->toPlainText(), "Mine. " + intera.document()->toPlainText());

    // A new load drops what the previous one still had to take in.
    vista.loadRtfInSlices(rtf);
    vista.loadRtf("{\\rtf1 Short.}");
    EXPECT_FALSE(vista.loading());
    QApplication::processEvents();
    EXPECT_EQ(vista.document()->toPlainText(), "Short.");
}

// Keys typed while the text still comes in land where the caret showed them: at the end of what was
// shown they end the whole text, not the paragraph that was coming in parts. A key that only moves
// the caret lets the load go on; one that edits waits for its end, with the keys after it, while
// the load goes on.
TEST(CaricamentoAFette, CioCheSiDigitaDuranteFinisceDoveEraIlCursore)
{
    const std::string parola(30000, 'x');
    const std::string rtf = "{\\rtf1\\ansi " + parola + " " + parola + "\\par " + parola + "}";
    // A colour table after the text has a text no one typed into loaded again, from the top.
    const std::string tabellaInFondo = rtf.substr(0, rtf.size() - 1) + "{\\colortbl;\\red255\\green0\\blue0;}}";
    RichTextView intera;
    intera.loadRtf(rtf);
    struct Caso {
        const std::string& rtf;
        const char* tasti;
        bool allaFine;
        QString atteso;
    };
    const Caso casi[] = {
        {rtf, "ab", true, intera.plainText() + "ab"},
        {rtf, "\r", true, intera.plainText() + "\n"},
        {rtf, "ab", false, "ab" + intera.plainText()},
        {tabellaInFondo, "ab", true, intera.plainText() + "ab"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(std::string(caso.tasti) + (caso.allaFine ? " at the end" : " at the start") +
                     (&caso.rtf == &rtf ? "" : ", colour table last"));
        RichTextView vista;
        vista.show();
        vista.loadRtfInSlices(caso.rtf);
        ASSERT_TRUE(vista.loading());
        if (caso.allaFine)
            QTest::keyClick(&vista, Qt::Key_End, Qt::ControlModifier);
        ASSERT_TRUE(vista.loading());
        const int prima = vista.document()->characterCount();
        QTest::keyClicks(&vista, caso.tasti);
        // Ctrl+Home after the typing waits with it: the caret stays where the keys go.
        QTest::keyClick(&vista, Qt::Key_Home, Qt::ControlModifier);
        EXPECT_TRUE(vista.loading());
        EXPECT_EQ(vista.document()->characterCount(), prima);
        ASSERT_TRUE(Attendi(vista));
        // Ctrl+End, and the keys after it, wait for the layout to come to the end, which follows
        // the load from the event loop.
        QElapsedTimer tempo;
        tempo.start();
        while (!vista.document()->isModified() && tempo.elapsed() < 300000)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        EXPECT_EQ(vista.plainText(), caso.atteso);
        EXPECT_EQ(vista.textCursor().position(), 0);
        EXPECT_TRUE(vista.document()->isModified());
    }
}

// One paragraph far longer than a slice, or a great many empty ones: the event loop runs between
// the slices (a zero timer fires while the view is still loading), at least once for every 300 KB
// of the text however long its paragraph and however fast the machine, and the view ends with the
// document a whole load gives.
TEST(CaricamentoAFette, IlCicloGiraTraLeFette)
{
    std::string lungo = "{\\rtf1 ";
    for (int i = 0; i < 250000; ++i)
        lungo += i % 1000 == 0 ? "{\\b Bold} " : "abcdefghij ";
    lungo += "}";
    std::string vuoti = "{\\rtf1 ";
    for (int i = 0; i < 30000; ++i)
        vuoti += "\\par";
    vuoti += "}";
    for (const std::string& rtf : {lungo, vuoti}) {
        SCOPED_TRACE(rtf.substr(0, 30));
        RichTextView intera;
        intera.loadRtf(rtf);
        RichTextView vista;
        int giriDuranteIlCaricamento = 0;
        QTimer battito;
        QObject::connect(&battito, &QTimer::timeout, [&] { giriDuranteIlCaricamento += vista.loading(); });
        battito.start(0);
        vista.loadRtfInSlices(rtf);
        ASSERT_TRUE(Attendi(vista));
        EXPECT_GE(giriDuranteIlCaricamento, std::max(1, static_cast<int>(rtf.size() / (300 * 1024))));
        EXPECT_EQ(vista.document()->toPlainText(), intera.document()->toPlainText());
        EXPECT_TRUE(vista.rtf() == intera.rtf());
        EXPECT_FALSE(vista.document()->isModified());
    }
}

// A colour table that comes after the first paragraphs changes how they look: the finished view
// shows them as a whole load does. It loads them again in slices as well, the event loop turning
// meanwhile, and says once that it is done.
TEST(CaricamentoAFette, TabelleDopoLePrimeRighe)
{
    std::string rtf = "{\\rtf1\\ansi\\deff0 ";
    for (int i = 1; i <= 20000; ++i)
        rtf += "{\\cf1 Verse " + std::to_string(i) + "} text.\\par ";
    rtf += "{\\colortbl;\\red200\\green100\\blue50;}End.}";
    RichTextView intera;
    intera.loadRtf(rtf);
    RichTextView vista;
    int fine = 0;
    QObject::connect(&vista, &RichTextView::loadingFinished, [&] { ++fine; });
    int ultima = 0;
    bool daCapo = false;
    QTimer battito;
    QObject::connect(&battito, &QTimer::timeout, [&] {
        if (!vista.loading())
            return;
        daCapo = daCapo || vista.loadedPercent() < ultima;
        ultima = vista.loadedPercent();
    });
    battito.start(0);
    vista.loadRtfInSlices(rtf);
    ASSERT_TRUE(vista.loading());
    ASSERT_TRUE(Attendi(vista));
    EXPECT_TRUE(daCapo);
    EXPECT_EQ(fine, 1);
    EXPECT_EQ(vista.document()->firstBlock().begin().fragment().charFormat().foreground().color(),
              QColor(200, 100, 50));
    EXPECT_TRUE(vista.rtf() == intera.rtf());
    EXPECT_FALSE(vista.document()->isModified());
}

// A long paragraph whose format and bullet come at its end, after a change midway that it overtakes:
// its blocks take the format a few at a time, the last first, the event loop turning meanwhile, and
// end as a whole load leaves them, the first a bullet item. Reading the document back first gives
// them all the format.
TEST(CaricamentoAFette, UnFormatoCheArrivaInFondo)
{
    std::string rtf = "{\\rtf1\\ansi ";
    for (int i = 0; i < 60000; ++i)
        rtf += i == 20000 ? "\\qc abcd " : "abcd ";
    rtf += "\\qr\\li720{\\*\\pn\\pnlvlblt{\\pntxtb\\'B7}}\\par\\pard Next.\\par}";
    RichTextView intera;
    intera.loadRtf(rtf);
    ASSERT_GT(intera.document()->blockCount(), 60);
    const auto allineamenti = [](const RichTextView& v) {
        std::string out;
        for (QTextBlock b = v.document()->begin(); b.isValid(); b = b.next())
            out += b.blockFormat().alignment() & Qt::AlignRight ? 'R' : 'L';
        return out;
    };
    // Every block of the long paragraph, up to "Next.", right-aligned.
    EXPECT_EQ(allineamenti(intera).find('L'), static_cast<size_t>(intera.document()->blockCount() - 2));

    RichTextView vista;
    bool misti = false;
    QTimer battito;
    QObject::connect(&battito, &QTimer::timeout, [&] {
        const QTextDocument& d = *vista.document();
        misti = misti ||
            (vista.loading() && d.blockCount() == intera.document()->blockCount() &&
             d.firstBlock().blockFormat().alignment() !=
                 d.findBlockByNumber(d.blockCount() - 2).blockFormat().alignment());
    });
    battito.start(0);
    vista.loadRtfInSlices(rtf);
    ASSERT_TRUE(Attendi(vista));
    EXPECT_TRUE(misti);
    EXPECT_EQ(allineamenti(vista), allineamenti(intera));
    EXPECT_EQ(vista.document()->firstBlock().blockFormat().leftMargin(),
              intera.document()->firstBlock().blockFormat().leftMargin());
    ASSERT_TRUE(vista.document()->firstBlock().textList());
    EXPECT_EQ(vista.document()->firstBlock().textList()->count(), 1);
    EXPECT_TRUE(vista.rtf() == intera.rtf());
    EXPECT_FALSE(vista.document()->isModified());

    RichTextView letta;
    letta.loadRtfInSlices(rtf);
    EXPECT_TRUE(letta.rtf() == intera.rtf());
    EXPECT_EQ(allineamenti(letta), allineamenti(intera));
    EXPECT_FALSE(letta.loading());
}

// A long result on screen is laid out once, and only as far as it is shown: not as it comes in, nor
// from the event loop afterwards. The scroll bar still spans the whole text, and what the user goes
// to (Ctrl+End) is laid out then.
TEST(CaricamentoAFette, DispostoSoloCioCheSiMostra)
{
    constexpr int paragrafi = 20'000;
    RichTextView vista;
    vista.resize(500, 400);
    vista.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&vista));
    vista.loadRtfInSlices(Lungo(paragrafi));
    ASSERT_TRUE(vista.loading());
    ASSERT_TRUE(Attendi(vista));
    QTextDocument& documento = *vista.document();
    QAbstractTextDocumentLayout& disposizione = *documento.documentLayout();
    const auto disposti = [&] {
        int n = 0;
        for (QTextBlock b = documento.begin(); b.isValid() && b.layout()->lineCount() > 0; b = b.next())
            ++n;
        return n;
    };
    // Many turns of Qt's layout timer: the rest stays as it is.
    ContaTimer timer(disposizione);
    QElapsedTimer tempo;
    tempo.start();
    while (timer.volte < 30 && tempo.elapsed() < 300000)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    const int mostrati = disposti();
    EXPECT_GT(mostrati, 0);
    EXPECT_LT(mostrati, paragrafi / 10);
    EXPECT_EQ(documento.lastBlock().layout()->lineCount(), 0);
    const QTextBlock primoNo = documento.findBlockByNumber(mostrati);
    EXPECT_GE(disposizione.blockBoundingRect(primoNo.previous()).bottom(), vista.viewport()->height());
    const int stima = vista.verticalScrollBar()->maximum();

    QTest::keyClick(&vista, Qt::Key_End, Qt::ControlModifier);
    while (documento.lastBlock().layout()->lineCount() == 0 && tempo.elapsed() < 300000)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    QApplication::processEvents();
    const int massimo = qRound(disposizione.documentSize().height()) - vista.viewport()->height();
    EXPECT_EQ(vista.verticalScrollBar()->maximum(), massimo);
    EXPECT_EQ(vista.caretPosition(), documento.characterCount() - 1);
    EXPECT_TRUE(vista.viewport()->rect().contains(vista.cursorRect()));
    // The bar's length while only the top was laid out: the whole text's, near enough.
    EXPECT_GT(stima, massimo * 8 / 10);
    EXPECT_LT(stima, massimo * 12 / 10);
}

// Runs the event loop until the layout stands still: laid out to the end and the bar's range told,
// or left where no more is wanted while Qt's layout timer asks again and again.
void Fermo(RichTextView& vista)
{
    QTextDocument& documento = *vista.document();
    const auto finito = [&] {
        return !firstNotLaidOut(documento).isValid() &&
            vista.verticalScrollBar()->maximum() ==
            qRound(documento.documentLayout()->documentSize().height()) - vista.viewport()->height();
    };
    ContaTimer timer(*documento.documentLayout());
    QTextBlock dove = firstNotLaidOut(documento);
    int daAllora = 0;
    QElapsedTimer tempo;
    tempo.start();
    while (!finito() && timer.volte - daAllora < 30 && tempo.elapsed() < 300000) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        if (const QTextBlock ora = firstNotLaidOut(documento); ora != dove) {
            dove = ora;
            daAllora = timer.volte;
        }
    }
}

// The thumb of a long result shows the text at its place, however the layout got there: at the
// bottom, the last lines. The height of what is not laid out yet is reckoned from what is, here
// long lines, and the short lines after them take more: once the middle was laid out, the thumb
// put at the bottom stays there as the layout comes to the end, and the end is shown.
TEST(CaricamentoAFette, IlCursoreInFondoMostraLaFine)
{
    constexpr int righe = 6'000;  // of many characters, then as many of one
    std::string rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Times New Roman;}}\\pard\\plain\\f0\\fs24 ";
    for (int i = 1; i <= righe; ++i)
        rtf += "Verse " + std::to_string(i) + " and the text of it.\\par ";
    for (int i = 1; i <= righe; ++i)
        rtf += "x\\par ";
    rtf += "End.}";
    const struct {
        bool dopoIlMezzo;
        bool trascinato;  // else the bar's own "Bottom"
    } casi[] = {{true, true}, {true, false}, {false, true}};
    for (const auto& caso : casi) {
        SCOPED_TRACE(std::string(caso.dopoIlMezzo ? "after the middle, " : "") +
                     (caso.trascinato ? "dragged" : "Bottom"));
        RichTextView vista;
        vista.resize(500, 400);
        vista.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&vista));
        vista.loadRtfInSlices(rtf);
        ASSERT_TRUE(Attendi(vista));
        Fermo(vista);
        QTextDocument& documento = *vista.document();
        QScrollBar& barra = *vista.verticalScrollBar();
        const int altezza = vista.viewport()->height();
        const auto trascina = [&](int valore) {
            barra.setSliderDown(true);
            barra.setSliderPosition(valore);
            barra.setSliderDown(false);
        };
        if (caso.dopoIlMezzo) {
            trascina(barra.maximum() / 2);
            Fermo(vista);
            // What the thumb shows there is laid out, not left blank.
            const QTextBlock dopo = firstNotLaidOut(documento);
            ASSERT_TRUE(dopo.isValid());
            EXPECT_GE(documento.documentLayout()->blockBoundingRect(dopo.previous()).bottom(), barra.value() + altezza);
        }
        if (caso.trascinato)
            trascina(barra.maximum());
        else
            barra.triggerAction(QAbstractSlider::SliderToMaximum);
        Fermo(vista);
        EXPECT_EQ(barra.value(), barra.maximum());
        EXPECT_GT(documento.lastBlock().layout()->lineCount(), 0);
        const QRectF fine = documento.documentLayout()->blockBoundingRect(documento.lastBlock());
        EXPECT_LE(fine.bottom(), barra.value() + altezza);
        EXPECT_GT(fine.top(), barra.value());
    }
}

// A long load into a view on screen: the whole text is laid out on the view's page once the user
// goes to its end, each paragraph below the one before, also when the view changed width meanwhile.
TEST(CaricamentoAFette, InUnaVistaMostrataDispostoTuttoAllaFine)
{
    constexpr int paragrafi = 80'000;
    std::string rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Times New Roman;}}";
    for (int i = 0; i < paragrafi; ++i)
        rtf += "\\pard\\plain\\f0\\fs20 x\\par";
    rtf += "}";
    for (const bool ridimensiona : {false, true}) {
        SCOPED_TRACE(ridimensiona);
        RichTextView vista;
        vista.resize(500, 400);
        vista.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&vista));
        vista.loadRtfInSlices(rtf);
        ASSERT_TRUE(vista.loading());
        if (ridimensiona) {
            while (vista.loading() && vista.document()->blockCount() < paragrafi * 7 / 8)
                QApplication::processEvents(QEventLoop::AllEvents, 10);
            ASSERT_TRUE(vista.loading());
            vista.resize(300, 400);
            // The view answers meanwhile, though nothing more of it is laid out.
            for (const Qt::Key tasto : {Qt::Key_PageDown, Qt::Key_Down, Qt::Key_End})
                QTest::keyClick(&vista, tasto);
            QTest::keyClick(&vista, Qt::Key_End, Qt::ControlModifier);
            QTest::mouseClick(vista.viewport(), Qt::LeftButton, {}, QPoint(50, 50));
            vista.viewport()->repaint();
            ASSERT_TRUE(vista.loading());
        }
        ASSERT_TRUE(Attendi(vista));
        QTextDocument& documento = *vista.document();
        // Laid out to the end for the user who goes there, the text can be scrolled to its end.
        QTest::keyClick(&vista, Qt::Key_End, Qt::ControlModifier);
        QElapsedTimer tempo;
        tempo.start();
        while (documento.lastBlock().layout()->lineCount() == 0 && tempo.elapsed() < 300000)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        QApplication::processEvents();
        EXPECT_EQ(vista.verticalScrollBar()->maximum(),
                  qRound(documento.documentLayout()->documentSize().height()) - vista.viewport()->height());
        ASSERT_EQ(documento.blockCount(), paragrafi + 1);
        EXPECT_EQ(documento.pageSize().width(), vista.viewport()->width());
        EXPECT_GT(documento.pageSize().height(), 0);
        QAbstractTextDocumentLayout& disposizione = *documento.documentLayout();
        const QTextBlock ultimo = documento.lastBlock().previous();
        const QRectF riga = disposizione.blockBoundingRect(documento.firstBlock());
        const QRectF fondo = disposizione.blockBoundingRect(ultimo);
        ASSERT_TRUE(ultimo.layout());
        EXPECT_EQ(ultimo.layout()->lineCount(), 1);
        EXPECT_GT(riga.height(), 0);
        EXPECT_GT(fondo.top(), disposizione.blockBoundingRect(ultimo.previous()).top());
        EXPECT_GE(fondo.top(), (paragrafi - 1) * riga.height());
        EXPECT_GE(disposizione.documentSize().height(), paragrafi * riga.height());
    }
}

// The view leaves the process's allocator as it found it: a threshold set before a long load (1 MB
// here) still maps a 2 MB block after it. The sanitizers' allocator has no such threshold.
//
// The allocator maps a block only when its heap has no free room for it, and the tests that ran
// before leave the heap with free room of any size: blocks of 2 MB are taken until all that room is
// used, and the next one is mapped.
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
// `quanti` paragraph marks, \pard and \par in turn.
std::string Segni(int quanti)
{
    std::string t;
    for (int i = 0; i < quanti; ++i)
        t += i % 2 ? "\\par" : "\\pard";
    return t;
}

TEST(CaricamentoAFette, LaSogliaDellAllocatoreResta)
{
    ASSERT_EQ(mallopt(M_MMAP_THRESHOLD, 1024 * 1024), 1);
    RichTextView vista;
    vista.loadRtfInSlices("{\\rtf1 " + Segni(250'000) + "}");
    ASSERT_TRUE(Attendi(vista));
    constexpr size_t kBlocco = 2 * 1024 * 1024;
    const struct mallinfo2 prima = mallinfo2();
    std::vector<void*> blocchi;
    bool mappato = false;
    while (!mappato && blocchi.size() * kBlocco <= prima.fordblks + kBlocco) {
        auto* blocco = static_cast<volatile char*>(malloc(kBlocco));
        ASSERT_NE(blocco, nullptr);
        blocco[0] = 1;
        blocchi.push_back(const_cast<char*>(blocco));
        mappato = mallinfo2().hblkhd >= prima.hblkhd + kBlocco;
    }
    for (void* blocco : blocchi)
        free(blocco);
    EXPECT_TRUE(mappato) << blocchi.size() << " blocks of 2 MB taken from " << prima.fordblks << " bytes free";
}
#endif

}  // namespace

// A plain text comes in slices as the document plainTextDocument makes of it, whatever its line
// ends, and a long line that comes in parts is not cut between the halves of a character.
TEST(CaricamentoAFette, TestoPianoComeIlSuoDocumento)
{
    // The first part of the line ends after 8,192 characters, here between the halves of an emoji.
    QString lunga = QStringLiteral("xyz");
    for (int i = 0; i < 3000; ++i)
        lunga += QStringLiteral("ab\u03B1") + QString::fromUtf8("\xF0\x9F\x98\x80");
    QString righe;
    for (int i = 1; i <= 2000; ++i)
        righe += QStringLiteral("Riga %1\n").arg(i);
    const QString casi[] = {
        QString(),
        QStringLiteral("uno"),
        QStringLiteral("uno\n"),
        QStringLiteral("uno\r\ndue\rtre\n\n\rquattro\r"),
        lunga,
        righe + lunga + "\n" + lunga + "\r\nfine",
    };
    for (const QString& testo : casi) {
        SCOPED_TRACE(testo.left(40).toStdString());
        RichTextView intera;
        intera.loadRtf(writeRtf(plainTextDocument(testo, "Courier New", 20)));
        RichTextView vista;
        vista.loadPlainTextInSlices(testo, "Courier New", 20);
        ASSERT_TRUE(Attendi(vista));
        EXPECT_EQ(vista.document()->blockCount(), intera.document()->blockCount());
        EXPECT_EQ(vista.document()->toPlainText(), intera.document()->toPlainText());
        EXPECT_EQ(vista.rtf(), intera.rtf());
    }
}
