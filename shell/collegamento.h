#pragma once

#include <QObject>
#include <QString>

#include <memory>

class TfPrincipale;
class TRichiesteOnline;
namespace platform {
class CurlHttpClient;
}

// Connect: fetches the server's list of online translations and collections, hands the one HTTP
// client of the program to the text engine and the collections, and adds the online entries to
// the menus. Lives as long as the main window, whose client it keeps.
class TCollegamento : public QObject {
    Q_OBJECT

public:
    // The server's list is "online/versioni.txt" on the program's site; its folder holds the other
    // pages.
    explicit TCollegamento(TfPrincipale& principale);
    ~TCollegamento() override;

    // The command. True when the list was read now. `muto`: a failure shows no message (the start-up
    // attempt "when the computer is online", whose failure means it was not).
    bool Collega(bool muto = false);

private:
    // `muto`: lines of the list that cannot be used are skipped without a message.
    void AggiungiVoci(const std::string& elenco, bool muto);

    TfPrincipale& principale_;
    std::unique_ptr<platform::CurlHttpClient> client_;
    // What the engine and the collections ask through: off the window's thread, with Cancel.
    std::unique_ptr<TRichiesteOnline> richieste_;
    bool inCorso_ = false;
};
