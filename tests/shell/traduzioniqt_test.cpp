#include "shell/traduzioniqt.h"

#include "tests/support/cartellasorgenti.h"

#include <QCoreApplication>
#include <QFile>
#include <QKeySequence>
#include <QRegularExpression>
#include <gtest/gtest.h>

// Qt's buttons follow the interface language, and back; a language Qt lacks leaves English.
TEST(TraduzioniQt, QtsOwnTextsSpeakTheInterfaceLanguage)
{
    const auto si = [] { return QCoreApplication::translate("QPlatformTheme", "&Yes"); };
    ASSERT_TRUE(CaricaTraduzioniQt("it"));
    const QString italiano = si();
    EXPECT_NE(italiano, "&Yes");
    ASSERT_TRUE(CaricaTraduzioniQt("es"));
    EXPECT_NE(si(), "&Yes");
    EXPECT_NE(si(), italiano);
    EXPECT_FALSE(CaricaTraduzioniQt("xx"));
    EXPECT_EQ(si(), "&Yes");
}

// Every language of the interface other than English has Qt's texts the program shows translated:
// the message boxes' buttons, the file, font and page dialogs, a scroll bar's menu and the names
// of keys; Romanian from the program's own translation, which Debian lacks.
TEST(TraduzioniQt, EveryInterfaceLanguageHasQtsTextsTranslated)
{
    const struct {
        const char* contesto;
        const char* testo;
    } testi[] = {
        {"QPlatformTheme", "&Yes"},        {"QPlatformTheme", "Cancel"},   {"QFileDialog", "Look in:"},
        {"QFileDialog", "Files of type:"}, {"QFontDialog", "Select Font"}, {"QPageSetupWidget", "Paper"},
        {"QScrollBar", "Scroll here"},     {"QShortcut", "Space"},         {"QPrintPreviewDialog", "Next page"}};
    for (const char* lingua : {"it", "es", "fr", "ro"}) {
        ASSERT_TRUE(CaricaTraduzioniQt(lingua)) << lingua;
        for (const auto& t : testi)
            EXPECT_NE(QCoreApplication::translate(t.contesto, t.testo), QString(t.testo)) << lingua << " " << t.testo;
    }
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Da");
    EXPECT_EQ(QKeySequence(Qt::CTRL | Qt::Key_Space).toString(QKeySequence::NativeText), "Ctrl+Spațiu");
    ASSERT_TRUE(CaricaTraduzioniQt("en"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Yes");
}

// The help writes each menu shortcut as the menus show it beside their items, in the key names and
// order Qt gives them in the page's language: the page of keys and the editor's page.
TEST(TraduzioniQt, TheHelpWritesShortcutsAsTheMenusShowThem)
{
    static const QRegularExpression combinazione("(?:\\w+\\+)+\\w+", QRegularExpression::UseUnicodePropertiesOption);
    for (const char* lingua : {"en", "it", "es", "fr", "ro"}) {
        ASSERT_TRUE(CaricaTraduzioniQt(lingua)) << lingua;
        int scritte = 0;
        for (const char* file : {"tasti.html", "editor.html"}) {
            QFile pagina(QString::fromStdString((testsupport::cartellaSorgenti() / "help" / lingua / file).string()));
            ASSERT_TRUE(pagina.open(QIODevice::ReadOnly)) << lingua << " " << file;
            for (auto m = combinazione.globalMatch(QString::fromUtf8(pagina.readAll())); m.hasNext(); ++scritte) {
                const QString tasti = m.next().captured(0);
                EXPECT_EQ(QKeySequence::fromString(tasti, QKeySequence::NativeText)
                              .toString(QKeySequence::NativeText)
                              .toStdString(),
                          tasti.toStdString())
                    << lingua << " " << file;
            }
        }
        EXPECT_GE(scritte, 15) << lingua;
    }
    ASSERT_TRUE(CaricaTraduzioniQt("en"));
}
