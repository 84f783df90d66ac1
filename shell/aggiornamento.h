#pragma once

#include <QString>

#include <functional>

class QWidget;

// The update check: reads the version page of the program's site, says whether a later version
// is out, offers its readme, and saves the download where the user chooses. The download is
// never opened or run.
class TAggiornamento {
public:
    // `sito`: the program's site, ending in "/"; the version page is "programma/versinfo.html" there.
    TAggiornamento(QWidget* owner, const QString& sito, const QString& proxyHost, const QString& proxyPorta);

    // Asks where to save the download, given the proposed file name; "" to give up. The program
    // asks with a save dialog; tests answer themselves.
    std::function<QString(const QString& proposto)> SceltaFile;
    // Called while the download runs; true stops it. The program asks its progress window.
    std::function<bool()> Annullato;

    // True when an update was saved.
    bool ControllaAggiornamento();

private:
    QWidget* owner_;
    QString sito_;
    QString proxyHost_;
    int proxyPorta_ = 21;
};
