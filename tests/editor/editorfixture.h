#pragma once

#include "app/contesto.h"
#include "editor/editor.h"
#include "notes/nota.h"
#include "platform/ui/filechooser.h"
#include "platform/ui/interfacetexts.h"
#include "platform/ui/settings.h"
#include "platform/ui/testointerfaccia.h"
#include "tests/shell/messaggiregistrati.h"
#include "tests/support/tempdir.h"

#include <QMdiArea>
#include <QTextCursor>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

// A save dialog that gives the answer (and file type) the test chose ("" cancels) and counts its showings.
class FileScelto : public platform::FileChooser {
public:
    QString chooseSave(const platform::FileRequest& richiesta) override
    {
        ++volte;
        proposto = richiesta.fileName;
        if (richiesta.chosenFilter)
            *richiesta.chosenFilter = filtro;
        return risposta;
    }
    QString chooseOpen(const platform::FileRequest&) override { return risposta; }

    QString risposta;
    QString filtro;    // the file type chosen; "" for a dialog that tells none
    QString proposto;  // the name the last save dialog proposed
    int volte = 0;
};

// Editors in an MDI area of their own, over an application context with note collections in a
// temporary folder, the English interface texts, and recorded messages and file dialogs.
class EditorFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(testi.load(QStringLiteral(QUOREL_INSTALL_DIR "/lang/qrlinten.txt")));
        ImpostaLinguaInterfaccia(&testi);
        contesto.ImpostaMotore(std::make_unique<TNota>(dir.path()), nullptr);
        contesto.ImpostaArea(&area);
        impostazioni.writeBool("", "ConfermaChiudere", true);
        impostazioni.writeInteger("", "FinRisultati", 0);
    }
    void TearDown() override
    {
        // Nothing may ask while the windows go.
        contesto.Impostazioni().writeBool("", "ConfermaChiudere", false);
        area.closeAllSubWindows();
        ImpostaLinguaInterfaccia(nullptr);
    }

    std::string Leggi(const std::string& nome) const
    {
        std::ifstream in(dir.path() / nome, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void Scrivi(const std::string& nome, const std::string& byte) const
    {
        std::ofstream(dir.path() / nome, std::ios::binary) << byte;
    }
    QString Percorso(const std::string& nome) const { return QString::fromStdString((dir.path() / nome).string()); }

    testsupport::TempDir dir;
    platform::InterfaceTexts testi;
    platform::Settings impostazioni;
    ContestoApplicazione contesto{impostazioni};
    QMdiArea area;
    MessaggiRegistrati messaggi;
    platform::ScopedMessageSink sink{messaggi};
    FileScelto file;
    platform::ScopedFileChooser chooser{file};
};

// Types `testo` at the end of the editor's document.
inline void Digita(TfEditor& editor, const QString& testo)
{
    editor.Editor().moveCursor(QTextCursor::End);
    editor.Editor().insertPlainText(testo);
}
