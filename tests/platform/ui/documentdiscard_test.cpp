#include "platform/ui/documentdiscard.h"

#include "platform/ui/richtextview.h"

#include <QPointer>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "tests/support/rtfdati.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using platform::RichTextView;
using testsupport::rtfBody;

std::unique_ptr<RichTextView> viewOf(int lines)
{
    auto view = std::make_unique<RichTextView>();
    view->resize(300, 200);
    view->show();
    std::string text;
    for (int i = 0; i < lines; ++i)
        text += "Line\\par ";
    view->loadRtf(rtfBody(text + "Last"));
    return view;
}

// Closing the view of a long text does not delete the lines of all its paragraphs in one event: the
// document outlives its view and goes in slices between events, Qt laying none of it out meanwhile
// (its view, which the layout measured by, is gone). A short one goes with its view.
TEST(DocumentDiscard, ALongTextGoesAfterItsViewInSlices)
{
    auto view = viewOf(20000);
    // A new width: Qt lays the text out again from the top, in steps, when the view goes.
    view->resize(320, 200);
    QPointer<QTextDocument> document = view->document();
    ASSERT_EQ(document->lastBlock().layout()->lineCount(), 0);
    view.reset();
    ASSERT_TRUE(document);
    EXPECT_EQ(document->blockCount(), 20001);
    for (int i = 0; i < 2000 && document; ++i) {
        EXPECT_EQ(document->lastBlock().layout()->lineCount(), 0);
        QTest::qWait(5);
    }
    EXPECT_FALSE(document);

    auto shortView = viewOf(3);
    QPointer<QTextDocument> shortDocument = shortView->document();
    shortView.reset();
    EXPECT_FALSE(shortDocument);
}

// What a long text held goes back to the system once it is gone, though the program keeps memory
// it took after the text came in: a reader who looked at one large file does not keep its size for
// as long as the program runs. The sanitizers' allocator keeps what it freed all the same.
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
size_t residentBytes()
{
    std::ifstream statm("/proc/self/statm");
    size_t size = 0, resident = 0;
    statm >> size >> resident;
    return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

TEST(DocumentDiscard, WhatALongTextHeldGoesBackToTheSystem)
{
    const size_t before = residentBytes();
    auto view = viewOf(200000);
    // Taken after the text, at the top of the heap: the text's memory cannot shrink away below it.
    std::vector<std::unique_ptr<char[]>> kept;
    for (int i = 0; i < 1000; ++i)
        kept.push_back(std::make_unique<char[]>(100));
    const size_t peak = residentBytes();
    ASSERT_GT(peak, before + 50 * 1024 * 1024);
    QPointer<QTextDocument> document = view->document();
    view.reset();
    while (document)
        QTest::qWait(5);
    const size_t after = residentBytes();
    EXPECT_LT(after, before + (peak - before) / 4) << before << ' ' << peak << ' ' << after;
}
#endif

}  // namespace
