#include "platform/ui/documentdiscard.h"

#include "platform/ui/richtextview.h"

#include <QPointer>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "tests/support/rtfdati.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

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

}  // namespace
