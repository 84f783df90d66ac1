#include "shell/traduzioniqt.h"

#include <QCoreApplication>
#include <QKeySequence>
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
