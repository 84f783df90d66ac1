// The arrow button: a click only from a press inside the triangle, released inside the rectangle.
#include "platform/ui/arrowbutton.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using platform::TArrowButton;

// Counts the paint events the button gets, so the tests can tell whether a call repainted it.
class Freccia : public TArrowButton {
public:
    using TArrowButton::TArrowButton;
    int dipinture = 0;

protected:
    void paintEvent(QPaintEvent* evento) override
    {
        ++dipinture;
        TArrowButton::paintEvent(evento);
    }
};

// Shows a 20 by 20 button and waits until it is exposed, so that it has painted before each test.
class ArrowButton : public ::testing::Test {
protected:
    void SetUp() override
    {
        freccia.resize(20, 20);
        freccia.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&freccia));
    }

    Freccia freccia;
    // Declared after the button, the spy is built once the button exists and records each clicked
    // signal.
    QSignalSpy clic{&freccia, &QAbstractButton::clicked};
};

TEST_F(ArrowButton, RegioneDelTriangoloAVentiPixel)
{
    // The region is checked only once the button has painted at least once.
    ASSERT_GT(freccia.dipinture, 0);
    // At 20 pixels the triangle keeps 3 pixels from the edges: its apex is at (10, 3) and its base
    // runs from (3, 17) to (17, 17).
    EXPECT_EQ(freccia.HitRegion(), QPolygon({QPoint(10, 3), QPoint(17, 17), QPoint(3, 17)}));
}

TEST_F(ArrowButton, SoloUnaPressioneNelTriangoloFaClic)
{
    struct Caso {
        const char* nome;
        QPoint premuto, rilasciato;
        int clic;
    };
    // (1, 1) lies in the rectangle but outside the triangle, so a press there does nothing. (18,
    // 1) is also outside the triangle, yet a release there still clicks after a press inside.
    const Caso casi[] = {
        {"corner outside the triangle", {1, 1}, {1, 1}, 0},
        {"inside, released inside the triangle", {10, 12}, {10, 12}, 1},
        {"inside, released in a corner of the rectangle", {10, 12}, {18, 1}, 1},
    };
    for (const Caso& c : casi) {
        // The spy is cleared so that each case counts only its own clicks.
        clic.clear();
        QTest::mousePress(&freccia, Qt::LeftButton, {}, c.premuto);
        QTest::mouseRelease(&freccia, Qt::LeftButton, {}, c.rilasciato);
        EXPECT_EQ(clic.count(), c.clic) << c.nome;
        // After every release the button must be up again, whether it clicked or not.
        EXPECT_FALSE(freccia.isDown()) << c.nome;
    }
}

TEST_F(ArrowButton, RilasciatoFuoriNonFaClicERialzaIlBordo)
{
    QTest::mousePress(&freccia, Qt::LeftButton, {}, {10, 12});
    EXPECT_TRUE(freccia.isDown());
    // Moving the mouse outside the widget while pressed and releasing at (40, 40), past its 20 by
    // 20 size, must give no click.
    QTest::mouseMove(&freccia, {40, 40});
    QTest::mouseRelease(&freccia, Qt::LeftButton, {}, {40, 40});
    EXPECT_EQ(clic.count(), 0);
    EXPECT_FALSE(freccia.isDown());
}

TEST_F(ArrowButton, StessoColoreNessunRidisegnoEDisabilitataSenzaClic)
{
    // Pending events are handled first, so the baseline includes any paint already queued.
    QApplication::processEvents();
    const int prima = freccia.dipinture;
    // Setting the colour the button already has must not repaint it; a new colour must.
    freccia.SetButtonColor(freccia.ButtonColor());
    QApplication::processEvents();
    EXPECT_EQ(freccia.dipinture, prima);
    freccia.SetButtonColor(Qt::red);
    QApplication::processEvents();
    EXPECT_GT(freccia.dipinture, prima);

    // A disabled button must not click even when pressed inside its triangle.
    freccia.setEnabled(false);
    QTest::mouseClick(&freccia, Qt::LeftButton, {}, {10, 12});
    EXPECT_EQ(clic.count(), 0);
}

}  // namespace
