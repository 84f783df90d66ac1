/*
 * Drives the update check against a local HTTP server that serves a version page with Versione,
 * Indirizzo and optional LeggiMi meta tags, plus the readme and the download. The fixture builds
 * that page and runs TAggiornamento with a save-file callback that records the proposed name and
 * returns the chosen path. Every message box goes to a recording sink, and each test sets the
 * sink's answer beforehand. Tests then check the return value, the messages' captions and texts,
 * the saved file's bytes, and that the temporary folder holds only one file. Timers poll the
 * visible windows to accept the readme, press Close or delete the owner while the check waits.
 */
#include "app/progresso.h"
#include "shell/aggiornamento.h"
#include "tests/shell/messaggiregistrati.h"
#include "tests/support/httpserver.h"
#include "tests/support/tempdir.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// Reads the whole file as raw bytes; a file that cannot be opened reads as an empty string, so a
// content comparison fails instead of throwing.
std::string LeggiFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// What the site's download gives: bytes that show where one went missing or moved.
std::string Contenuto(std::size_t lunghezza)
{
    std::string dati(lunghezza, '\0');
    // Each byte depends on its position: i*7 repeats every 256 bytes, and the i/251 term moves
    // that pattern one step every 251 bytes, so a dropped or shifted block no longer matches. For
    // example, byte 1 is 7 and byte 251 is (1757 + 1) & 0xFF = 222.
    for (std::size_t i = 0; i < lunghezza; ++i)
        dati[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
    return dati;
}

// The download window of the check, when it shows.
QProgressDialog* Scaricamento()
{
    // Scans every widget of the application and returns the first visible progress dialog, or
    // nullptr when none shows, so a hidden or deleted dialog counts as gone.
    for (QWidget* finestra : QApplication::allWidgets())
        if (auto* scaricamento = qobject_cast<QProgressDialog*>(finestra); scaricamento && scaricamento->isVisible())
            return scaricamento;
    return nullptr;
}

class Aggiornamento : public ::testing::Test {
protected:
    // Serves the version page at /programma/versinfo.html with CRLF line ends. An empty `leggimi`
    // leaves out the LeggiMi tag, so no readme is offered, and `modo` sets how the server delivers
    // the page, such as hanging or coming late.
    void Pagina(const std::string& versione, const std::string& indirizzo, const std::string& leggimi = {},
                testsupport::HttpPage::Kind modo = testsupport::HttpPage::Kind::Complete)
    {
        std::string pagina = "<HTML>\r\n<HEAD>\r\n<META HTTP-EQUIV=\"Versione\" CONTENT=\"" + versione + "\">\r\n" +
            "<META HTTP-EQUIV=\"Indirizzo\" CONTENT=\"" + indirizzo + "\">\r\n";
        if (!leggimi.empty())
            pagina += "<META HTTP-EQUIV=\"LeggiMi\" CONTENT=\"" + leggimi + "\">\r\n";
        server.page("/programma/versinfo.html",
                    testsupport::HttpPage{200, "OK", pagina + "</HEAD>\r\n</HTML>\r\n", modo});
    }

    // Runs the check; the save dialog answers `scelto` and records what it was offered.
    bool Controlla(const QString& scelto, std::function<bool()> annullato = {}, QWidget* owner = nullptr)
    {
        // The check is built on the server's root with empty third and fourth arguments and lives
        // only for this call; its result is what ControllaAggiornamento returns.
        TAggiornamento aggiornamento(owner, QString::fromStdString(server.url("/")), {}, {});
        // Captures by reference so every proposed name lands in the fixture's `proposti`; the
        // tests pass an empty `scelto` to decline saving.
        aggiornamento.SceltaFile = [&](const QString& proposto) {
            proposti.push_back(proposto.toStdString());
            return scelto;
        };
        aggiornamento.Annullato = std::move(annullato);
        return aggiornamento.ControllaAggiornamento();
    }

    std::size_t FileNellaCartella() const
    {
        // Counts the entries in the temporary folder; tests expect 1, the saved or old file alone,
        // so a leftover partial download raises the count.
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(cartella.path()), {}));
    }

    testsupport::HttpServer server;
    testsupport::TempDir cartella;
    MessaggiRegistrati messaggi;
    // Declared after `messaggi`, which it takes by reference: members are built in declaration
    // order and destroyed in reverse, so the sink never outlives the recorder.
    platform::ScopedMessageSink sink{messaggi};
    std::vector<std::string> proposti;
};

// An update larger than a page kept in memory may be: written to its file as it comes.
TEST_F(Aggiornamento, ANewerVersionOfTwentyMegabytesIsSavedUnderTheChosenName)
{
    messaggi.risposta = platform::MessageAnswer::Yes;
    // Twenty million position-dependent bytes, so equality with LeggiFile proves the whole
    // download arrived, in order.
    const std::string aggiornamento = Contenuto(20'000'000);
    Pagina("6.60", server.url("/scarica/quorel660.zip"));
    server.page("/scarica/quorel660.zip", aggiornamento);
    const auto file = cartella / "quorel.zip";
    // An existing file with other content shows that the download replaces it.
    std::ofstream(file) << "old";
    EXPECT_TRUE(Controlla(QString::fromStdString(file.string())));
    // The save dialog is offered once, and it proposes the last segment of the download address as
    // the name.
    EXPECT_EQ(proposti, std::vector<std::string>{"quorel660.zip"});
    // EXPECT_TRUE rather than EXPECT_EQ, so a failure prints the file's size instead of two 20 MB
    // strings.
    EXPECT_TRUE(LeggiFile(file) == aggiornamento) << std::filesystem::file_size(file) << " bytes";
    EXPECT_EQ(FileNellaCartella(), 1u);
    ASSERT_EQ(messaggi.messaggi.size(), 1u);
    // The single question names the running version 6.50 and the offered 6.60, with carriage
    // returns between lines.
    EXPECT_EQ(messaggi.messaggi[0].text.toStdString(),
              "La versione attuale è 6.50.\rLa versione 6.60 è disponibile.\rScaricare l'aggiornamento?");
}

TEST_F(Aggiornamento, NothingNewerMissingPageAndAnsweringNoDownloadNothing)
{
    // Each case expects exactly one message, told apart by its caption. The first four answer Yes,
    // yet the page offers nothing newer; one of them has an empty version. In the last, 7.0 is
    // offered and answered No.
    const struct {
        const char* versione;
        platform::MessageAnswer risposta;
        const char* titolo;
    } casi[] = {{"6.50", platform::MessageAnswer::Yes, "Nessun aggiornamento"},
                {"6.5", platform::MessageAnswer::Yes, "Nessun aggiornamento"},
                {"10.0", platform::MessageAnswer::Yes, "Nessun aggiornamento"},
                {"", platform::MessageAnswer::Yes, "Nessun aggiornamento"},
                {"7.0", platform::MessageAnswer::No, "Aggiornamento disponibile"}};
    server.page("/q.zip", "PK");
    for (const auto& c : casi) {
        messaggi.messaggi.clear();
        messaggi.risposta = c.risposta;
        Pagina(c.versione, server.url("/q.zip"));
        // The chosen name is never used: no case may reach the save dialog, which the check of
        // `proposti` after the loop confirms.
        EXPECT_FALSE(Controlla("unused")) << c.versione;
        ASSERT_EQ(messaggi.messaggi.size(), 1u) << c.versione;
        EXPECT_EQ(messaggi.messaggi[0].caption.toStdString(), c.titolo);
    }
    EXPECT_TRUE(proposti.empty());

    // A server with no pages answers the version request with Not Found, whose reason phrase is
    // quoted inside the error text.
    testsupport::HttpServer vuoto;
    TAggiornamento senzaPagina(nullptr, QString::fromStdString(vuoto.url("/")), {}, {});
    messaggi.messaggi.clear();
    EXPECT_FALSE(senzaPagina.ControllaAggiornamento());
    ASSERT_EQ(messaggi.messaggi.size(), 1u);
    EXPECT_EQ(messaggi.messaggi[0].caption, "Errore di collegamento");
    EXPECT_EQ(messaggi.messaggi[0].text.toStdString(),
              "Non è stato possibile trovare le informazioni sulla versione dall'Internet.\rErrore: \"Not Found.\"");

    // No site to ask.
    TAggiornamento senzaSito(nullptr, {}, {}, {});
    messaggi.messaggi.clear();
    // An empty site address fails with its own caption and a single message.
    EXPECT_FALSE(senzaSito.ControllaAggiornamento());
    ASSERT_EQ(messaggi.messaggi.size(), 1u);
    EXPECT_EQ(messaggi.messaggi[0].caption, "URL mancante");
}

TEST_F(Aggiornamento, ADownloadFromAnotherHostIsRefused)
{
    messaggi.risposta = platform::MessageAnswer::Yes;
    // A version newer than 6.50 whose download points outside the site's host.
    Pagina("7.0", "https://evil.example/quorel.zip");
    EXPECT_FALSE(Controlla("unused"));
    EXPECT_TRUE(proposti.empty()) << "no save dialog for a refused address";
    // Two messages: the offer answered Yes, then the refusal.
    ASSERT_EQ(messaggi.messaggi.size(), 2u);
    EXPECT_EQ(messaggi.messaggi[1].caption, "Errore di scaricamento");
    // Only the version page was requested, so the refused address was never fetched.
    EXPECT_EQ(server.requests().size(), 1u);
}

// The readme is a Windows-1252 text of the site.
TEST_F(Aggiornamento, TheReadmeIsReadInTheSitesEncoding)
{
    messaggi.risposta = platform::MessageAnswer::Yes;
    // The readme bytes are not valid UTF-8, so reading them as UTF-8 would not give the expected
    // text.
    Pagina("7.0", server.url("/q.zip"), server.url("/leggimi.txt"));
    server.page("/leggimi.txt", "Novit\xE0: pi\xF9 veloce \x80");
    QString letto;
    QTimer orologio;
    // Polls every 10 ms for the modal readme window, found by its object name, copies its text and
    // accepts it so the check goes on to the download question.
    QObject::connect(&orologio, &QTimer::timeout, [&] {
        auto* leggimi = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!leggimi || leggimi->objectName() != "Leggimi")
            return;
        letto = leggimi->findChild<QPlainTextEdit*>()->toPlainText();
        leggimi->accept();
    });
    orologio.start(10);
    // The save dialog is offered but answered with an empty name, so nothing is downloaded and the
    // check returns false.
    EXPECT_FALSE(Controlla(""));
    EXPECT_EQ(letto, "Novità: più veloce €");
    ASSERT_EQ(messaggi.messaggi.size(), 2u);
    // The readme question comes first, then the download question.
    EXPECT_TRUE(messaggi.messaggi[0].text.endsWith("Vuoi aprire il file LeggiMi?"));
    EXPECT_TRUE(messaggi.messaggi[1].text.endsWith("Scaricare l'aggiornamento?"));
    EXPECT_EQ(proposti.size(), 1u);
}

TEST_F(Aggiornamento, ACancelledOrFailedDownloadLeavesTheOldFile)
{
    messaggi.risposta = platform::MessageAnswer::Yes;
    // The server sends half of it and waits.
    server.page("/lento.zip",
                testsupport::HttpPage{200, "OK", Contenuto(20'000'000), testsupport::HttpPage::Kind::Stalls});
    // The truncated reply is expected to end as a download error, not to hang.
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
        // Each case starts from the old content, which must survive both the cancellation and the
        // failure.
        std::ofstream(file) << "old";
        Pagina("7.0", server.url(pagina));
        // Cancelled once the window shows the half that came, with its bar half way.
        bool visto = false;
        // `annulla = annulla` copies the structured binding, which a lambda cannot capture by name
        // before C++20. `visto` latches once the window reads 10,000,000 of 20,000,000 bytes with
        // its bar at 50. A cancel is reported only after that, and only in the cancelling case.
        const auto annullato = [&visto, annulla = annulla] {
            const QProgressDialog* scaricamento = Scaricamento();
            visto = visto ||
                (scaricamento && scaricamento->labelText().endsWith("10,000,000 di 20,000,000 byte ricevuti.") &&
                 scaricamento->value() == 50);
            return annulla && visto;
        };
        EXPECT_FALSE(Controlla(QString::fromStdString(file.string()), annullato)) << pagina;
        // The 4000-byte reply never brings the window to half of 20 MB, so in that case `visto`
        // must stay false.
        EXPECT_EQ(visto, annulla) << pagina;
        EXPECT_EQ(LeggiFile(file), "old") << pagina;
        ASSERT_EQ(messaggi.messaggi.size(), 2u) << pagina;
        EXPECT_EQ(messaggi.messaggi[1].caption, titolo) << pagina;
        // One file means no partial download was left beside the old one.
        EXPECT_EQ(FileNellaCartella(), 1u) << pagina;
    }
}

// A version page or readme that does not come shows the program's wait window with what is
// awaited; its Close stops the request, which is told as a failed request is. The owner deleted
// with the wait window while it shows ends the check there, quietly.
TEST_F(Aggiornamento, ASlowPageShowsTheWaitWindowWhoseCloseStopsIt)
{
    // Pagina hangs the version page, and Leggimi hangs the readme after a complete version page.
    // OwnerPerso hangs the version page and deletes the owner instead of pressing Close.
    enum class Cosa { Pagina, Leggimi, OwnerPerso };
    messaggi.risposta = platform::MessageAnswer::Yes;
    const struct {
        Cosa cosa;
        QString stato;
        std::vector<QString> titoli;
    } casi[] = {
        {Cosa::Pagina, "Ricerca di aggiornamento in corso...", {"Errore di collegamento"}},
        {Cosa::Leggimi, "Scaricamento file LeggiMi...", {"Aggiornamento disponibile", "Aggiornamento disponibile"}},
        {Cosa::OwnerPerso, "Ricerca di aggiornamento in corso...", {}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(static_cast<int>(c.cosa));
        messaggi.messaggi.clear();
        server.page("/leggimi.txt",
                    testsupport::HttpPage{200, "OK", "Leggimi",
                                          c.cosa == Cosa::Leggimi ? testsupport::HttpPage::Kind::Hang
                                                                  : testsupport::HttpPage::Kind::Complete});
        Pagina("7.0", server.url("/quorel.zip"), server.url("/leggimi.txt"),
               c.cosa == Cosa::Leggimi ? testsupport::HttpPage::Kind::Complete : testsupport::HttpPage::Kind::Hang);
        // Held through QPointer because the OwnerPerso case deletes it while the check runs.
        QPointer<QWidget> owner = new QWidget;
        owner->show();
        QPointer<TfProgresso> attesa = new TfProgresso(owner, nullptr, nullptr);
        TAggiornamento aggiornamento(owner, QString::fromStdString(server.url("/")), {}, {});
        aggiornamento.Attesa = attesa;
        // An empty file choice ends the Leggimi case after its download question, so nothing is
        // fetched.
        aggiornamento.SceltaFile = [](const QString&) { return QString(); };
        QString visto;
        QTimer orologio;
        // Acts once: it waits until the wait window is visible with a status text, records that
        // text, then deletes the owner or clicks Close.
        QObject::connect(&orologio, &QTimer::timeout, [&] {
            // Looked at once it says what is awaited.
            if (!attesa || !attesa->isVisible() || !visto.isEmpty() ||
                attesa->findChild<QLabel*>("labStato")->text().isEmpty())
                return;
            visto = attesa->findChild<QLabel*>("labStato")->text();
            if (c.cosa == Cosa::OwnerPerso)
                delete owner.data();
            else
                attesa->findChild<QPushButton*>("bChiudi")->click();
        });
        orologio.start(20);
        EXPECT_FALSE(aggiornamento.ControllaAggiornamento());
        orologio.stop();
        EXPECT_EQ(visto, c.stato);
        // Closing the page wait gives a connection error. Closing the readme wait leaves two
        // messages captioned Aggiornamento disponibile, the readme question and the download
        // question. Losing the owner shows nothing.
        ASSERT_EQ(messaggi.messaggi.size(), c.titoli.size());
        for (std::size_t i = 0; i < c.titoli.size(); ++i)
            EXPECT_EQ(messaggi.messaggi[i].caption, c.titoli[i]) << i;
        if (c.cosa == Cosa::Pagina) {
            EXPECT_TRUE(messaggi.messaggi[0].text.contains("Collegamento annullato"))
                << messaggi.messaggi[0].text.toStdString();
        }
        // Null when the wait window has been deleted; otherwise it must be hidden again.
        if (attesa) {
            EXPECT_FALSE(attesa->isVisible());
        }
        // A null pointer here, as after OwnerPerso, makes the delete do nothing.
        delete owner.data();
    }
}

// The window the check stands over is deleted while the check waits: for the version page, in
// the readme, during the download. The check ends there, quietly, and the old file stays.
TEST_F(Aggiornamento, TheOwnerMayBeDeletedWhileTheCheckWaits)
{
    enum class Quando { Pagina, Leggimi, Scaricamento };
    messaggi.risposta = platform::MessageAnswer::Yes;
    server.page("/leggimi.txt", "Leggimi");
    // The reply sends half of its four bytes and stalls, so the progress window stops at 2 of 4.
    server.page("/lento.zip", testsupport::HttpPage{200, "OK", "PK\x03\x04", testsupport::HttpPage::Kind::Stalls});
    const auto file = cartella / "quorel.zip";
    const struct {
        Quando quando;
        std::size_t messaggi;  // asked before the owner went
    } casi[] = {{Quando::Pagina, 0}, {Quando::Leggimi, 1}, {Quando::Scaricamento, 2}};
    for (const auto& c : casi) {
        SCOPED_TRACE(static_cast<int>(c.quando));
        messaggi.messaggi.clear();
        std::ofstream(file) << "old";
        // Request count before this case, so the Pagina case can tell when its own version request
        // has arrived.
        const auto richieste = server.requests().size();
        // Only the Pagina case gets the version page late; otherwise it comes at once and the
        // check goes on to the readme and the download.
        Pagina("7.0", server.url("/lento.zip"), server.url("/leggimi.txt"),
               c.quando == Quando::Pagina ? testsupport::HttpPage::Kind::Late : testsupport::HttpPage::Kind::Complete);
        QPointer<QWidget> owner = new QWidget;
        owner->show();
        QTimer orologio;
        // Every 10 ms: before the chosen moment, any readme window is accepted so the check moves
        // on. At the moment, the owner is deleted and held replies are released so the pending
        // request ends.
        QObject::connect(&orologio, &QTimer::timeout, [&] {
            if (!owner)
                return;
            QWidget* modale = QApplication::activeModalWidget();
            const QProgressDialog* scaricamento = Scaricamento();
            const bool ora = (c.quando == Quando::Pagina && server.requests().size() > richieste) ||
                (c.quando == Quando::Leggimi && modale && modale->objectName() == "Leggimi") ||
                (c.quando == Quando::Scaricamento && scaricamento &&
                 scaricamento->labelText().endsWith("2 di 4 byte ricevuti."));
            if (!ora && modale && modale->objectName() == "Leggimi")
                qobject_cast<QDialog*>(modale)->accept();
            if (!ora)
                return;
            delete owner.data();
            server.release();
        });
        orologio.start(10);
        EXPECT_FALSE(Controlla(QString::fromStdString(file.string()), {}, owner));
        orologio.stop();
        EXPECT_TRUE(owner.isNull());
        // Messages asked before the owner went: none while the version page is pending, the readme
        // question, or the readme and download questions. None come after it.
        EXPECT_EQ(messaggi.messaggi.size(), c.messaggi);
        EXPECT_EQ(LeggiFile(file), "old");
        EXPECT_EQ(FileNellaCartella(), 1u);
        // No progress window may remain on screen once the owner is gone.
        EXPECT_EQ(Scaricamento(), nullptr);
    }
}

}  // namespace
