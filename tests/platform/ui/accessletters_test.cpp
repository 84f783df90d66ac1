/*
 * Checks AccessLettersTypeNothing. With it alive, Alt plus a character that nothing takes leaves a
 * single-line box, a RichTextView and an editable combo box empty. AltGr combinations still type,
 * whether they are reported with no modifier, with the group switch or with Ctrl+Alt. An open menu
 * still triggers the item whose access letter is typed with Alt. Each test keeps the object alive
 * under a local owner for its whole run.
 */
#include "platform/ui/accessletters.h"

#include "platform/ui/richtextview.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// One kind of text box under test: a name for the failure message, a factory for a fresh box and a
// reader of the text the box now holds.
struct Casella {
    const char* nome;
    std::function<std::unique_ptr<QWidget>()> crea;
    std::function<QString(QWidget&)> testo;
};

}  // namespace

// Alt with a character that nothing took types nothing in any box that takes typing; AltGr (no
// modifier or the group switch on X11, Ctrl+Alt where the system reports it so) types its
// character.
TEST(AccessLetters, AltWithACharacterTypesNothingInAnyBoxWhileAltGrTypes)
{
    QObject proprietario;
    // Parented to the local owner, the object is deleted when the test returns, so its effect ends
    // with the test.
    new platform::AccessLettersTypeNothing(&proprietario);
    const Casella caselle[] = {
        {"line", [] { return std::make_unique<QLineEdit>(); },
         [](QWidget& w) { return static_cast<QLineEdit&>(w).text(); }},
        {"document", [] { return std::make_unique<platform::RichTextView>(); },
         [](QWidget& w) { return static_cast<platform::RichTextView&>(w).toPlainText(); }},
        {"editable list",
         [] {
             auto lista = std::make_unique<QComboBox>();
             lista->setEditable(true);
             return lista;
         },
         [](QWidget& w) { return static_cast<QComboBox&>(w).currentText(); }},
    };
    // Each case gives a key, the text its event carries, the modifiers and the text the box must
    // then hold; an empty expectation means the key typed nothing.
    const struct {
        Qt::Key tasto;
        QString testo;
        Qt::KeyboardModifiers modificatori;
        QString atteso;
    } casi[] = {{Qt::Key_Q, "q", Qt::AltModifier, ""},
                {Qt::Key_Q, "Q", Qt::AltModifier | Qt::ShiftModifier, ""},
                {Qt::Key_5, "5", Qt::AltModifier, ""},
                {Qt::Key_E, QString(QChar(0x20AC)), Qt::NoModifier, QString(QChar(0x20AC))},
                {Qt::Key_E, QString(QChar(0x20AC)), Qt::GroupSwitchModifier, QString(QChar(0x20AC))},
                {Qt::Key_Q, "@", Qt::ControlModifier | Qt::AltModifier, "@"},
                {Qt::Key_L, QString(QChar(0x0142)), Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier,
                 QString(QChar(0x0142))}};
    for (const Casella& casella : caselle) {
        for (const auto& c : casi) {
            // A fresh box for each case keeps one key's text from adding to the next.
            std::unique_ptr<QWidget> box = casella.crea();
            QTest::sendKeyEvent(QTest::Click, box.get(), c.tasto, c.testo, c.modificatori);
            EXPECT_EQ(casella.testo(*box).toStdString(), c.atteso.toStdString())
                << casella.nome << ": " << c.testo.toStdString() << ' ' << c.modificatori;
        }
    }
}

// An open menu still reads Alt with a letter as the letter of one of its items.
TEST(AccessLetters, AnOpenMenuStillTakesItsItemsLetterWithAlt)
{
    QObject proprietario;
    new platform::AccessLettersTypeNothing(&proprietario);
    QMenu menu;
    // The ampersand makes Q the access letter of the item.
    QAction* voce = menu.addAction(QStringLiteral("&Quit"));
    bool scelta = false;
    QObject::connect(voce, &QAction::triggered, [&] { scelta = true; });
    menu.popup(QPoint(0, 0));
    // The key goes straight to the open menu, with Alt held.
    QTest::sendKeyEvent(QTest::Click, &menu, Qt::Key_Q, QStringLiteral("q"), Qt::AltModifier);
    EXPECT_TRUE(scelta);
}
