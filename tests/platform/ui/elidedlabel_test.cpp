// A label of outside text on one line: however long the text, its window keeps to the screen, the
// text shows shortened where its place is narrow, and reads whole in the tip.
#include "platform/ui/elidedlabel.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

namespace {

QString CartellaProfonda()
{
    QString cartella = "/home/utente";
    for (int i = 0; cartella.size() < 150; ++i)
        cartella += QString("/cartella%1").arg(i);
    return cartella + "/ultima";
}

// The tip a hover on the label shows; empty when it shows none (the label lets the hover go).
QString Suggerimento(QWidget& etichetta)
{
    const QPoint centro = etichetta.rect().center();
    QHelpEvent evento(QEvent::ToolTip, centro, etichetta.mapToGlobal(centro));
    QApplication::sendEvent(&etichetta, &evento);
    return evento.isAccepted() ? QToolTip::text() : QString();
}

TEST(ElidedLabel, ALongTextKeepsItsWindowOnTheScreenAndReadsWholeInTheTip)
{
    const QString cartella = CartellaProfonda();
    ASSERT_GE(cartella.size(), 150);
    QWidget finestra;
    auto* riga = new QHBoxLayout(&finestra);
    auto* etichetta = new platform::ElidedLabel(cartella, &finestra);
    riga->addWidget(etichetta, 1);
    riga->addWidget(new QPushButton("Sfoglia...", &finestra));
    finestra.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
    const int schermo = finestra.screen()->availableGeometry().width();
    EXPECT_LT(finestra.width(), schermo) << "the window is sized for a line of a reader's length";
    EXPECT_LT(finestra.width(), etichetta->fontMetrics().horizontalAdvance(cartella));

    EXPECT_EQ(etichetta->text(), cartella) << "the label keeps the whole text";
    ASSERT_TRUE(etichetta->isElided());
    const QString mostrato = etichetta->shownText();
    EXPECT_TRUE(mostrato.contains(QChar(0x2026))) << mostrato.toStdString();
    EXPECT_TRUE(mostrato.startsWith("/home/")) << "a path keeps its start";
    EXPECT_TRUE(mostrato.endsWith("ultima")) << "and its last name";
    EXPECT_EQ(Suggerimento(*etichetta), cartella);

    // Room enough: the text shows as it is, with no tip; a tip of the label's own stays its own.
    finestra.resize(etichetta->fontMetrics().horizontalAdvance(cartella) + 200, finestra.height());
    QApplication::processEvents();
    EXPECT_FALSE(etichetta->isElided());
    EXPECT_EQ(etichetta->shownText(), cartella);
    EXPECT_TRUE(Suggerimento(*etichetta).isEmpty());
    finestra.resize(200, finestra.height());
    QApplication::processEvents();
    etichetta->setToolTip("Cartella dei documenti");
    EXPECT_EQ(Suggerimento(*etichetta), "Cartella dei documenti");
    QToolTip::hideText();
}

// A short text asks for its own width, as any label: the helper changes nothing where nothing is long.
TEST(ElidedLabel, AShortTextAsksForItsOwnWidth)
{
    platform::ElidedLabel etichetta("/tmp", nullptr);
    QLabel semplice("/tmp");
    EXPECT_EQ(etichetta.sizeHint(), semplice.sizeHint());
    EXPECT_EQ(etichetta.textFormat(), Qt::PlainText) << "outside text is never markup";
}

}  // namespace
