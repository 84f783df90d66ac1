#include "engine/rtfstream.h"
#include "platform/ui/interfacetexts.h"
#include "platform/ui/testointerfaccia.h"
#include "shell/applicazione.h"
#include "tests/shell/cartellaprogramma.h"
#include "tests/shell/messaggiregistrati.h"
#include "tests/support/tempdir.h"

#include <QProcess>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>

// The registration switches need no display and end the program; they write only into the
// data folder they are given.
TEST(Programma, ServerSwitchesEndBeforeAnyWindow)
{
    testsupport::TempDir dati;
    const std::filesystem::path servizio = dati / "dbus-1" / "services" / "Quorel.RTF.service";
    const std::pair<const char*, bool> casi[] = {{"-RegServer", true}, {"/unregserver", false}, {"--REGSERVER", true}};
    for (const auto& [opzione, registrato] : casi) {
        QProcess programma;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert("XDG_DATA_HOME", QString::fromStdString(dati.path().string()));
        ambiente.insert("QT_QPA_PLATFORM", "xcb");
        ambiente.remove("DISPLAY");
        programma.setProcessEnvironment(ambiente);
        programma.start(QUOREL_PROGRAMMA, {opzione});
        ASSERT_TRUE(programma.waitForFinished(20000)) << opzione;
        EXPECT_EQ(programma.exitCode(), 0) << opzione << ": " << programma.readAllStandardError().constData();
        EXPECT_EQ(std::filesystem::exists(servizio), registrato) << opzione;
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
        // The version the about box shows.
        {{"--version"}, "Quorel 6.50\n"},
        {{"Studio.qnc", "--version"}, "Quorel 6.50\n"},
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

// An escaped exception is shown in one box; the builder's limit, whose own message is the one
// scripts get, in the interface's language.
TEST(Programma, AnEscapedExceptionIsShownInOneBox)
{
    platform::InterfaceTexts testi;
    ASSERT_TRUE(testi.load(QString(QUOREL_INSTALL_DIR) + "/lang/qrlinten.txt"));
    ImpostaLinguaInterfaccia(&testi);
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
    try {
        throw ERisorseEsaurite();
    } catch (...) {
        Applicazione::MostraEccezione();
    }
    ImpostaLinguaInterfaccia(nullptr);
    ASSERT_EQ(messaggi.messaggi.size(), 3u);
    EXPECT_EQ(messaggi.messaggi[0].text, "disco pieno");
    EXPECT_EQ(messaggi.messaggi[0].icon, platform::MessageIcon::Error);
    EXPECT_FALSE(messaggi.messaggi[1].text.isEmpty());
    EXPECT_EQ(messaggi.messaggi[2].text, "The text is too long for one document.");

    // Memory that ran out is said in the interface's words, never as the name of a C++ exception;
    // any other exception says what its thrower wrote.
    ImpostaLinguaInterfaccia(&testi);
    messaggi.messaggi.clear();
    for (const auto& lancia : std::initializer_list<std::function<void()>>{
             [] { throw std::bad_alloc(); }, [] { std::string().reserve(std::string().max_size() + 1); },
             [] { throw std::runtime_error("disco pieno"); }}) {
        try {
            lancia();
        } catch (...) {
            Applicazione::MostraEccezione();
        }
    }
    ImpostaLinguaInterfaccia(nullptr);
    ASSERT_EQ(messaggi.messaggi.size(), 3u);
    EXPECT_EQ(messaggi.messaggi[0].text, "There was not enough memory for this work: it was stopped.");
    EXPECT_EQ(messaggi.messaggi[1].text, messaggi.messaggi[0].text);
    EXPECT_EQ(messaggi.messaggi[2].text, "disco pieno");
}
