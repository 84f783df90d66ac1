#include "shell/traduzioniqt.h"

#include <QCoreApplication>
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
