// A combo box of outside names: however long a name, its window keeps to the screen, the name shows
// shortened where the box is narrow, and reads whole in the box's tip and in the dropped list.
#include "platform/ui/elidedcombobox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

namespace {

QString NomeDaFuori()
{
    QString nome = "Traduzione";
    while (nome.size() < 150)
        nome += " con un nome lungo";
    return nome.left(150) + " fine";
}

// The tip a hover at `punto` of `w` shows; empty when it shows none.
QString SuggerimentoMostrato(QWidget& w, QPoint punto)
{
    // The tip shown before goes first.
    QToolTip::hideText();
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
    QHelpEvent evento(QEvent::ToolTip, punto, w.mapToGlobal(punto));
    QApplication::sendEvent(&w, &evento);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

QString SuggerimentoMostrato(QWidget& w)
{
    return SuggerimentoMostrato(w, w.rect().center());
}

// A box with a short and a long name beside a label, in a window of its own.
struct FinestraCombo {
    explicit FinestraCombo(bool modificabile)
    {
        auto* riga = new QHBoxLayout(&finestra);
        riga->addWidget(new QLabel("Collezione:", &finestra));
        combo = new platform::ElidedComboBox(&finestra);
        combo->setEditable(modificabile);
        combo->addItems({"Appunti", NomeDaFuori()});
        riga->addWidget(combo, 1);
        finestra.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&finestra));
    }
    QWidget finestra;
    platform::ElidedComboBox* combo = nullptr;
};

TEST(ElidedComboBox, ALongNameKeepsItsWindowOnTheScreenAndReadsWholeInTheTip)
{
    for (const bool modificabile : {false, true}) {
        SCOPED_TRACE(modificabile ? "editable" : "list only");
        FinestraCombo f(modificabile);
        platform::ElidedComboBox& combo = *f.combo;
        const int larghezzaNome = combo.fontMetrics().horizontalAdvance(NomeDaFuori());
        EXPECT_LT(f.finestra.width(), f.finestra.screen()->availableGeometry().width() / 2);
        EXPECT_LT(combo.width(), larghezzaNome);
        EXPECT_LT(combo.minimumSizeHint().width(), combo.sizeHint().width());

        combo.setCurrentIndex(1);
        EXPECT_EQ(combo.currentText(), NomeDaFuori()) << "the box keeps the whole name";
        ASSERT_TRUE(combo.isElided());
        if (!modificabile) {
            const QString mostrato = combo.shownText();
            EXPECT_TRUE(mostrato.contains(QChar(0x2026))) << mostrato.toStdString();
            EXPECT_TRUE(mostrato.startsWith("Traduzione")) << "a name keeps its start";
            EXPECT_TRUE(mostrato.endsWith("fine")) << "and its end";
        }
        // The hover lands on the box, or on its text field, which leaves the tip to the box.
        QWidget& sotto = modificabile ? static_cast<QWidget&>(*combo.lineEdit()) : combo;
        EXPECT_EQ(SuggerimentoMostrato(sotto), NomeDaFuori());
        combo.setToolTip("La collezione predefinita");
        EXPECT_EQ(SuggerimentoMostrato(sotto), NomeDaFuori() + "\nLa collezione predefinita");

        // A short name shows as it is, with the box's own tip.
        combo.setCurrentIndex(0);
        EXPECT_FALSE(combo.isElided());
        EXPECT_EQ(combo.shownText(), "Appunti");
        EXPECT_EQ(SuggerimentoMostrato(sotto), "La collezione predefinita");
        QToolTip::hideText();
    }
}

// In the dropped list the long name reads whole: the list is wide enough for it, or its row's tip
// shows it.
TEST(ElidedComboBox, TheDroppedListShowsALongNameWhole)
{
    FinestraCombo f(false);
    platform::ElidedComboBox& combo = *f.combo;
    combo.showPopup();
    QAbstractItemView& lista = *combo.view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(lista.window()));
    const QModelIndex lungo = lista.model()->index(1, 0);
    const QRect riga = lista.visualRect(lungo);
    const bool intero = riga.width() > combo.fontMetrics().horizontalAdvance(NomeDaFuori());
    EXPECT_TRUE(intero || SuggerimentoMostrato(*lista.viewport(), riga.center()) == NomeDaFuori());
    const QRect corta = lista.visualRect(lista.model()->index(0, 0));
    EXPECT_EQ(SuggerimentoMostrato(*lista.viewport(), corta.center()), "") << "a name that fits needs no tip";
    combo.hidePopup();
    QToolTip::hideText();
}

// Short names ask for their own width, as in any box: the bound changes nothing where nothing is
// long.
TEST(ElidedComboBox, ShortNamesAskForTheirOwnWidth)
{
    platform::ElidedComboBox combo;
    QComboBox semplice;
    for (QComboBox* c : {static_cast<QComboBox*>(&combo), &semplice}) {
        c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        c->addItems({"Appunti", "Lettere"});
    }
    EXPECT_EQ(combo.sizeHint(), semplice.sizeHint());
    EXPECT_EQ(combo.minimumSizeHint(), semplice.minimumSizeHint());
}

}  // namespace
