/*
 * Gives each test a temporary folder for scripts, an application context with a TNota engine on
 * that folder and its own QMdiArea, the English interface texts and recorded messages; TearDown
 * closes the windows and unsets the texts.
 */
#pragma once

#include "app/contesto.h"
#include "notes/nota.h"
#include "platform/ui/interfacetexts.h"
#include "platform/ui/settings.h"
#include "platform/ui/testointerfaccia.h"
#include "tests/shell/messaggiregistrati.h"
#include "tests/support/tempdir.h"

#include <QMdiArea>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

// Scripts in a temporary folder, windows in an MDI area of their own over an application context,
// the English interface texts, and recorded messages.
class FixtureScript : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(testi.load(QStringLiteral(QUOREL_INSTALL_DIR "/lang/qrlinten.txt")));
        ImpostaLinguaInterfaccia(&testi);
        contesto.ImpostaMotore(std::make_unique<TNota>(dir.path()), nullptr);
        contesto.ImpostaArea(&area);
    }
    void TearDown() override
    {
        contesto.Impostazioni().writeBool("", "ConfermaChiudere", false);
        area.closeAllSubWindows();
        ImpostaLinguaInterfaccia(nullptr);
    }

    QString Scrivi(const std::string& nome, const std::string& byte) const
    {
        // The temporary stream is flushed and closed at the end of this statement, so the file is
        // complete before its path is returned.
        std::ofstream(dir.path() / nome, std::ios::binary) << byte;
        return Percorso(nome);
    }
    QString Percorso(const std::string& nome) const { return QString::fromStdString((dir.path() / nome).string()); }

    testsupport::TempDir dir;
    platform::InterfaceTexts testi;
    platform::Settings impostazioni;
    // Members are built in declaration order, so impostazioni and messaggi exist before contesto
    // and sink take them.
    ContestoApplicazione contesto{impostazioni};
    QMdiArea area;
    MessaggiRegistrati messaggi;
    platform::ScopedMessageSink sink{messaggi};
};
