// A long document laid out in slices from the event loop: the same places as Qt's own layout, in
// steps that do not grow with the document.
#include "platform/ui/layoutpacer.h"
#include "tests/platform/ui/contatimer.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <ranges>

using platform::LayoutPacer;

namespace {

// How many paragraphs from the top are laid out; a hidden one (never more than one in a row here)
// as the one after it.
int LaidOut(const QTextDocument& document)
{
    const auto laidOut = [&](int number) {
        QTextBlock block = document.findBlockByNumber(number);
        if (!block.isVisible())
            block = block.next();
        return !block.isValid() || block.layout()->lineCount() > 0;
    };
    const auto numbers = std::views::iota(0, document.blockCount());
    return int(std::ranges::partition_point(numbers, laidOut) - numbers.begin());
}

std::unique_ptr<QTextDocument> ShortParagraphs(int count, int hiddenEvery = 0)
{
    auto document = std::make_unique<QTextDocument>();
    document->setPlainText(QString(count - 1, QChar('\n')));
    if (hiddenEvery > 0)
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
            if (block.blockNumber() % hiddenEvery == 1)
                block.setVisible(false);
    return document;
}

// Where Qt alone puts the last paragraph on a page of this width, laying out all at once.
QRectF LastPlace(int count, int hiddenEvery, qreal width)
{
    const auto document = ShortParagraphs(count, hiddenEvery);
    document->setPageSize(QSizeF(width, 1 << 20));
    return document->documentLayout()->blockBoundingRect(document->lastBlock().previous());
}

// Runs the event loop until the document is laid out; the most paragraphs laid out in one turn. The
// limit only keeps a fault from hanging the run.
int RunUntilLaidOut(const QTextDocument& document)
{
    int most = 0;
    int before = LaidOut(document);
    QElapsedTimer clock;
    clock.start();
    while (before < document.blockCount() && clock.elapsed() < 300000) {
        QApplication::processEvents(QEventLoop::AllEvents);
        const int now = LaidOut(document);
        most = std::max(most, now - before);
        before = now;
    }
    return most;
}

// Qt's own steps grow to 128,000 paragraphs and more here, in one event each.
TEST(LayoutPacer, LaysOutInSlicesThatDoNotGrowWithTheDocument)
{
    constexpr int kCount = 300'000;
    const auto document = ShortParagraphs(kCount);
    new LayoutPacer(*document);
    document->setPageSize(QSizeF(400, 1 << 20));
    const int most = RunUntilLaidOut(*document);
    ASSERT_EQ(LaidOut(*document), kCount);
    EXPECT_LT(most, 100'000);
    EXPECT_EQ(document->documentLayout()->blockBoundingRect(document->lastBlock().previous()),
              LastPlace(kCount, 0, 400));
}

// Where the view wants the layout only as far as it shows, the pacer lays out that far and no
// further, however often Qt's timer asks; it goes on when more is wanted, to the places Qt gives.
TEST(LayoutPacer, LaysOutOnlyAsFarAsWanted)
{
    constexpr int kCount = 60'000;
    const auto document = ShortParagraphs(kCount);
    qreal wanted = 50'000;
    new LayoutPacer(*document, {}, [&] { return wanted; });
    document->setPageSize(QSizeF(400, 1 << 20));
    ContaTimer timers(*document->documentLayout());
    QElapsedTimer clock;
    clock.start();
    while (timers.volte < 30 && clock.elapsed() < 300000)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    const int laidOut = LaidOut(*document);
    ASSERT_GT(laidOut, 0);
    EXPECT_LT(laidOut, kCount / 2);
    const QRectF last = document->documentLayout()->blockBoundingRect(document->findBlockByNumber(laidOut - 1));
    EXPECT_GE(last.bottom(), wanted);
    wanted = std::numeric_limits<qreal>::infinity();
    RunUntilLaidOut(*document);
    ASSERT_EQ(LaidOut(*document), kCount);
    EXPECT_EQ(document->documentLayout()->blockBoundingRect(document->lastBlock().previous()),
              LastPlace(kCount, 0, 400));
}

// Hidden paragraphs, a new width half way (Qt starts again from the top) and an edit before Qt has
// laid out the rest, after which Qt alone leaves the rest without lines: all is laid out, in the
// places Qt gives.
TEST(LayoutPacer, FollowsHiddenParagraphsNewWidthsAndEdits)
{
    constexpr int kCount = 60'000;
    const auto document = ShortParagraphs(kCount, 3);
    new LayoutPacer(*document);
    document->setPageSize(QSizeF(400, 1 << 20));
    QElapsedTimer clock;
    clock.start();
    while (LaidOut(*document) < kCount / 2 && clock.elapsed() < 300000)
        QApplication::processEvents(QEventLoop::AllEvents);
    document->setPageSize(QSizeF(300, 1 << 20));
    QTextCursor(document->findBlockByNumber(10)).insertText("a");
    RunUntilLaidOut(*document);
    ASSERT_EQ(LaidOut(*document), kCount);
    QTextCursor(document->findBlockByNumber(10)).deletePreviousChar();
    EXPECT_EQ(document->documentLayout()->blockBoundingRect(document->lastBlock().previous()),
              LastPlace(kCount, 3, 300));
}

}  // namespace
