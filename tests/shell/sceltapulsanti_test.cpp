// The separators round a button shown or hidden by the chooser, written as strings: "B" a visible
// button, "b" a hidden one, "|" a visible separator, "." a hidden one, "E" the chooser's button.
#include "app/menu.h"
#include "shell/menupulsanti.h"
#include "shell/sceltapulsanti.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<PostoBarra> Posti(const std::string& s)
{
    std::vector<PostoBarra> posti;
    for (const char c : s)
        posti.push_back(
            {.separatore = c == '|' || c == '.', .visibile = c == 'B' || c == '|' || c == 'E', .fine = c == 'E'});
    return posti;
}

std::string Testo(const std::vector<PostoBarra>& posti)
{
    std::string s;
    for (const PostoBarra& p : posti)
        s += p.fine ? 'E' : p.separatore ? (p.visibile ? '|' : '.') : (p.visibile ? 'B' : 'b');
    return s;
}

}  // namespace

TEST(SceltaPulsanti, SeparatorsFollowTheGroups)
{
    const struct {
        const char* prima;
        int n;
        bool mostra;
        const char* dopo;
    } casi[] = {
        {"BB|B|BBE", 3, false, "BB|b.BBE"},  // the last button of a middle group: one separator goes
        {"BB|b.BBE", 3, true, "BB|B|BBE"},   // shown again: it comes back
        {"BB|BB|BE", 3, false, "BB|bB|BE"},  // the group keeps a button: nothing changes
        {"B|BBE", 0, false, "b.BBE"},        // the first group: the separator after it goes
        {"BB|BE", 3, false, "BB.bE"},        // the last group: the separator before it goes
        {"BB.bE", 3, true, "BB|BE"},        {"b.BBE", 0, true, "B|BBE"},
    };
    for (const auto& c : casi) {
        std::vector<PostoBarra> posti = Posti(c.prima);
        MostraNascondiPulsante(posti, c.n, c.mostra);
        EXPECT_EQ(Testo(posti), c.dopo) << c.prima << " " << c.n << (c.mostra ? " shown" : " hidden");
    }
}

// The chooser on a toolbar: one item per button (its own button not switchable, "Personalizza"
// not listed), three clicks in a row switch three buttons with the menu open, and empty groups
// lose their separators.
TEST(SceltaPulsanti, MenuSwitchesButtonsAndStaysOpen)
{
    QToolBar barra;
    auto pulsante = [&barra](const QString& suggerimento) {
        auto* p = new QToolButton(&barra);
        p->setToolTip(suggerimento);
        return barra.addWidget(p);
    };
    QAction* a = pulsante("Apri|Apre un documento");
    barra.addSeparator();
    QAction* b = pulsante("Stampa|Stampa");
    barra.addSeparator();
    QAction* c = pulsante("");
    pulsante("Personalizza|");
    auto* personalizza = new QToolButton(&barra);
    personalizza->setToolTip("Pulsanti");
    barra.addWidget(personalizza);
    barra.show();

    TSceltaPulsanti menu(barra, *personalizza);
    menu.popup({0, 0});
    ASSERT_TRUE(menu.isVisible());
    QStringList testi;
    for (QAction* voce : menu.actions())
        testi << voce->text() + (voce->isEnabled() ? "" : " (off)");
    EXPECT_EQ(testi, (QStringList{"Apri", "Stampa", menu::pmPersonToolbar, "Pulsanti (off)"}));

    for (int i : {1, 0, 2}) {
        QAction* voce = menu.actions()[i];
        const QPointF punto = menu.actionGeometry(voce).center();
        QMouseEvent premi(QEvent::MouseButtonPress, punto, menu.mapToGlobal(punto), Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(&menu, &premi);
        QMouseEvent rilascia(QEvent::MouseButtonRelease, punto, menu.mapToGlobal(punto), Qt::LeftButton, {}, {});
        QApplication::sendEvent(&menu, &rilascia);
        EXPECT_TRUE(menu.isVisible()) << i;
    }
    EXPECT_FALSE(a->isVisible());
    EXPECT_FALSE(b->isVisible());
    EXPECT_FALSE(c->isVisible());
    EXPECT_FALSE(barra.actions()[1]->isVisible()) << "empty groups lose their separators";
    EXPECT_FALSE(barra.actions()[3]->isVisible());
    menu.close();
}

// The click that opens the chooser switches nothing: its release, landing on an item when the menu
// opens over its button for want of room below, is no click on that item. The menu stays open.
TEST(SceltaPulsanti, TheClickThatOpensTheMenuSwitchesNothing)
{
    QToolBar barra;
    auto* apri = new QToolButton(&barra);
    apri->setToolTip("Apri|Apre un documento");
    QAction* a = barra.addWidget(apri);
    auto* personalizza = new QToolButton(&barra);
    personalizza->setToolTip("Pulsanti");
    barra.addWidget(personalizza);
    barra.show();
    TSceltaPulsanti menu(barra, *personalizza);

    bool visto = false;
    QTimer::singleShot(0, [&] {
        // The press went to the button, which opened the menu; its release comes to the menu.
        ASSERT_TRUE(menu.isVisible());
        QAction* voce = menu.actions().front();
        const QPointF punto = menu.actionGeometry(voce).center();
        QMouseEvent rilascia(QEvent::MouseButtonRelease, punto, menu.mapToGlobal(punto), Qt::LeftButton, {}, {});
        QApplication::sendEvent(&menu, &rilascia);
        visto = true;
        EXPECT_TRUE(voce->isChecked());
        EXPECT_TRUE(menu.isVisible());
        menu.close();
    });
    QTest::mousePress(personalizza, Qt::LeftButton);
    ASSERT_TRUE(visto);
    EXPECT_TRUE(a->isVisible()) << "the button stays shown";
}
