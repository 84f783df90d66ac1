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

// Help and version print on standard output and end the program without a window, also where no
// display exists.
TEST(Programma, HelpAndVersionPrintAndEnd)
{
    struct Caso {
        QStringList argomenti;
        const char* atteso;
    };
    const Caso casi[] = {
        {{"--help"}, "Usage: quorel"},
        {{"-h"}, "Usage: quorel"},
        {{"--version"}, "Quorel "},
        {{"Studio.qnc", "--version"}, "Quorel "},
    };
    for (const Caso& caso : casi) {
        QProcess programma;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert("QT_QPA_PLATFORM", "xcb");
        ambiente.remove("DISPLAY");
        ambiente.remove("WAYLAND_DISPLAY");
        programma.setProcessEnvironment(ambiente);
        programma.start(QUOREL_PROGRAMMA, caso.argomenti);
        const std::string nome = caso.argomenti.join(' ').toStdString();
        ASSERT_TRUE(programma.waitForFinished(20000)) << nome;
        EXPECT_EQ(programma.exitStatus(), QProcess::NormalExit) << nome;
        EXPECT_EQ(programma.exitCode(), 0) << nome;
        EXPECT_TRUE(programma.readAllStandardOutput().startsWith(caso.atteso)) << nome;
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
