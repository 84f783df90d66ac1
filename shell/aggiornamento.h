#pragma once

#include "app/progresso.h"
#include "platform/http/httpclient.h"

#include <QPointer>
#include <QString>

#include <functional>

class QWidget;
namespace platform {
class CurlHttpClient;
}

// The update check: reads the version page of the program's site, says whether a later version
// is out, offers its readme, and saves the download where the user chooses. The download is
// never opened or run.
class TAggiornamento {
public:
    // `sito`: the program's site, ending in "/"; the version page is "programma/versinfo.html" there.
    // "" when no site is known.
    TAggiornamento(QWidget* owner, const QString& sito, const QString& proxyHost, const QString& proxyPorta);

    // Asks where to save the download, given the proposed file name; "" to give up. The program
    // asks with a save dialog; tests answer themselves.
    std::function<QString(const QString& proposto)> SceltaFile;
    // Called while the download runs; true stops it. The program asks its progress window.
    std::function<bool()> Annullato;
    // The program's wait window, shown while the version page or the readme is awaited; its Close
    // stops the request. None: the wait shows only the wait cursor.
    QPointer<TfProgresso> Attesa;

    // True when an update was saved. A check whose owner goes while it waits ends there, quietly.
    bool ControllaAggiornamento();

private:
    // The owner went while a window of the check was waiting.
    bool OwnerPerso() const { return haOwner_ && !owner_; }
    bool MostraLeggimi(const QString& testo);
    // A page read into memory while the wait window says `stato`.
    platform::HttpReply LeggiInMemoria(platform::CurlHttpClient& client, const QString& indirizzo,
                                       const QString& stato);
    // Writes the download to `nome` as it comes; false (and the old file as it was) when it failed,
    // was cancelled or lost its owner, each one told as its own.
    bool Scarica(const QString& indirizzo, const QString& nome);

    QPointer<QWidget> owner_;
    bool haOwner_;
    QString sito_;
    QString proxyHost_;
    int proxyPorta_ = 21;
};
