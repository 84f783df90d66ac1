#include "shell/aggiornamento.h"
#include "tests/shell/messaggiregistrati.h"
#include "tests/support/httpserver.h"
#include "tests/support/tempdir.h"

#include <QApplication>
#include <QProgressDialog>
#include <QString>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

std::string Leggi(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class Aggiornamento : public ::testing::Test {
protected:
    void Pagina(const std::string& versione, const std::string& indirizzo)
    {
        server.page("/programma/versinfo.html",
                    "<html><head><meta name=\"Versione\" content=\"" + versione +
                        "\"><meta name=\"Indirizzo\" content=\"" + indirizzo + "\"></head></html>");
    }

    // Runs the check; the save dialog answers `scelto` and records what it was offered.
    bool Controlla(const QString& scelto, std::function<bool()> annullato = {})
    {
        TAggiornamento aggiornamento(nullptr, QString::fromStdString(server.url("/")), {}, {});
        aggiornamento.SceltaFile = [&](const QString& proposto) {
            proposti.push_back(proposto.toStdString());
            return scelto;
        };
        aggiornamento.Annullato = std::move(annullato);
        return aggiornamento.ControllaAggiornamento();
    }

    testsupport::HttpServer server;
    testsupport::TempDir cartella;
    MessaggiRegistrati messaggi;
    platform::ScopedMessageSink sink{messaggi};
    std::vector<std::string> proposti;
};

TEST_F(Aggiornamento, ANewerVersionIsSavedUnderTheChosenName)
{
    messaggi.risposta = platform::MessageAnswer::Yes;
    Pagina("10.0", server.url("/scarica/quorel100.zip"));
    server.page("/scarica/quorel100.zip", "PK-new");
    const auto file = cartella / "quorel.zip";
    std::ofstream(file) << "old";
    EXPECT_TRUE(Controlla(QString::fromStdString(file.string())));
    EXPECT_EQ(proposti, std::vector<std::string>{"quorel100.zip"});
    EXPECT_EQ(Leggi(file), "PK-new");
    ASSERT_EQ(messaggi.messaggi.size(), 1u);
    EXPECT_EQ(messaggi.messaggi[0].text.toStdString(),
              "La versione attuale è 6.50.\rLa versione 10.0 è disponibile.\rScaricare l'aggiornamento?");
}

TEST_F(Aggiornamento, NothingNewerMissingPageAndAnsweringNoDownloadNothing)
{
    const struct {
        const char* versione;  // nullptr: no page
        platform::MessageAnswer risposta;
        const char* titolo;
    } casi[] = {{"6.50", platform::MessageAnswer::Yes, "Nessun aggiornamento"},
                {"6.5", platform::MessageAnswer::Yes, "Nessun aggiornamento"},
                {"sette", platform::MessageAnswer::Yes, "Nessun aggiornamento"},
                {"7.0", platform::MessageAnswer::No, "Aggiornamento disponibile"}};
    server.page("/q.zip", "PK");
    for (const auto& c : casi) {
        messaggi.messaggi.clear();
        messaggi.risposta = c.risposta;
        Pagina(c.versione, server.url("/q.zip"));
        EXPECT_FALSE(Controlla("unused")) << c.versione;
        ASSERT_EQ(messaggi.messaggi.size(), 1u) << c.versione;
        EXPECT_EQ(messaggi.messaggi[0].caption.toStdString(), c.titolo);
    }
    EXPECT_TRUE(proposti.empty());

    testsupport::HttpServer vuoto;
    TAggiornamento senzaPagina(nullptr, QString::fromStdString(vuoto.url("/")), {}, {});
    messaggi.messaggi.clear();
    EXPECT_FALSE(senzaPagina.ControllaAggiornamento());
    ASSERT_EQ(messaggi.messaggi.size(), 1u);
    EXPECT_EQ(messaggi.messaggi[0].caption, "Errore di collegamento");
    EXPECT_EQ(messaggi.messaggi[0].text.toStdString(),
              "Non è stato possibile trovare le informazioni sulla versione dall'Internet.\rErrore: \"Not Found.\"");
}

TEST_F(Aggiornamento, ADownloadFromAnotherHostIsRefused)
{
    messaggi.risposta = platform::MessageAnswer::Yes;
    Pagina("7.0", "https://evil.example/quorel.zip");
    EXPECT_FALSE(Controlla("unused"));
    EXPECT_TRUE(proposti.empty()) << "no save dialog for a refused address";
    ASSERT_EQ(messaggi.messaggi.size(), 2u);
    EXPECT_EQ(messaggi.messaggi[1].caption, "Errore di scaricamento");
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(Aggiornamento, ACancelledOrFailedDownloadLeavesTheOldFile)
{
    messaggi.risposta = platform::MessageAnswer::Yes;
    server.page("/lento.zip", testsupport::HttpPage{200, "OK", "PK\x03\x04", testsupport::HttpPage::Kind::Stalls});
    server.page("/mezzo.zip",
                testsupport::HttpPage{200, "OK", std::string(4000, 'x'), testsupport::HttpPage::Kind::Truncated});
    const auto file = cartella / "quorel.zip";
    const struct {
        const char* pagina;
        bool annulla;
        const char* titolo;  // of the message after the question
    } casi[] = {{"/lento.zip", true, "Scaricamento annullato"}, {"/mezzo.zip", false, "Errore di scaricamento"}};
    for (const auto& [pagina, annulla, titolo] : casi) {
        messaggi.messaggi.clear();
        std::ofstream(file) << "old";
        Pagina("7.0", server.url(pagina));
        // The stalled download is cancelled once the window shows the two bytes that came.
        const auto annullato = [annulla] {
            for (const QWidget* finestra : QApplication::topLevelWidgets())
                if (const auto* scaricamento = qobject_cast<const QProgressDialog*>(finestra))
                    return annulla && scaricamento->labelText().endsWith(": 2 byte");
            return false;
        };
        EXPECT_FALSE(Controlla(QString::fromStdString(file.string()), annullato)) << pagina;
        EXPECT_EQ(Leggi(file), "old") << pagina;
        ASSERT_EQ(messaggi.messaggi.size(), 2u) << pagina;
        EXPECT_EQ(messaggi.messaggi[1].caption, titolo) << pagina;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(cartella.path()), {}), 1) << pagina;
    }
}

}  // namespace
