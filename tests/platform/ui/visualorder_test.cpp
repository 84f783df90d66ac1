#include "platform/ui/visualorder.h"

#include "platform/ui/fontcoding.h"
#include "platform/ui/richtextview.h"
#include "platform/ui/rtftextdocument.h"

#include <QFont>
#include <QTextCursor>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <vector>

using namespace platform;

namespace {

// Where the caret stands before each character of a one-line left-to-right paragraph, and at its end.
std::vector<qreal> Positions(const QString& text)
{
    QTextLayout layout(text, QFont(QStringLiteral("Vodevedu"), 20));
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    std::vector<qreal> x;
    for (int i = 0; i <= text.size(); ++i)
        x.push_back(line.cursorToX(i));
    return x;
}

}  // namespace

TEST(VisualOrder, QtLaysOutPreorderedHebrewAsItStands)
{
    substituteProgramFonts();
    // Tav, yod, shin: the end of a word, already in display order.
    const QString letters = FontCoding(QStringLiteral("Vodevedu"), 2).decode("tyc");
    ASSERT_EQ(letters, QString::fromUtf16(u"\u05EA\u05D9\uFB2A"));

    const std::vector<qreal> kept = Positions(keptInDisplayOrder(letters));
    EXPECT_LT(kept[2], kept[3]);
    EXPECT_LT(kept[3], kept[4]);
    // Without the override Qt turns them round: the first letter would stand rightmost.
    const std::vector<qreal> reordered = Positions(letters);
    EXPECT_GT(reordered[0], reordered[1]);
    EXPECT_GT(reordered[1], reordered[2]);
}

TEST(VisualOrder, TheOverrideCarriesNoByte)
{
    RichTextView view;
    QTextCharFormat hebrew;
    hebrew.setFontFamilies({QStringLiteral("Vodevedu")});
    QTextCursor cursor(view.document());
    cursor.insertText(keptInDisplayOrder(FontCoding(QStringLiteral("Vodevedu"), 2).decode("tyciarEB: 1")), hebrew);
    EXPECT_EQ(view.rtfDocument().plainText(), "tyciarEB: 1");
    EXPECT_EQ(documentBytes(*view.document()), " tyciarEB: 1");
}
