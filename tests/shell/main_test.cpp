#include "shell/applicazione.h"
#include "tests/shell/cartellaprogramma.h"
#include "tests/shell/messaggiregistrati.h"

#include <QProcess>
#include <gtest/gtest.h>

#include <stdexcept>

TEST(Programma, ServerSwitchesEndBeforeAnyWindow)
{
    for (const char* opzione : {"-RegServer", "/unregserver", "--REGSERVER"}) {
        QProcess programma;
        programma.start(QUOREL_PROGRAMMA, {opzione});
        ASSERT_TRUE(programma.waitForFinished(20000)) << opzione;
        EXPECT_EQ(programma.exitCode(), 1) << opzione << ": nothing was registered";
        EXPECT_TRUE(programma.readAllStandardError().contains("not built yet")) << opzione;
    }
}

TEST(Programma, AnEscapedExceptionIsShownInOneBox)
{
    MessaggiRegistrati messaggi;
    platform::ScopedMessageSink sink(messaggi);
    try {
        throw std::runtime_error("disco pieno");
    } catch (...) {
        Applicazione::MostraEccezione();
    }
    try {
        throw 42;
    } catch (...) {
        Applicazione::MostraEccezione();
    }
    ASSERT_EQ(messaggi.messaggi.size(), 2u);
    EXPECT_EQ(messaggi.messaggi[0].text, "disco pieno");
    EXPECT_EQ(messaggi.messaggi[0].icon, platform::MessageIcon::Error);
    EXPECT_FALSE(messaggi.messaggi[1].text.isEmpty());
}
