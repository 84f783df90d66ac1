#pragma once

#include <QObject>
#include <QStringList>

class QProcess;

// Sends a text by mail through the desktop's mail program (xdg-email), which opens its compose
// window. The program gets an argument list, never a command line, and the text only inside a
// mailto address, so no text is ever read as an option. A program that is missing or fails is
// reported.
class InvioPosta : public QObject {
    Q_OBJECT

public:
    explicit InvioPosta(QObject* parent = nullptr);

    // The arguments for a message.
    static QStringList Argomenti(const QString& oggetto, const QString& testo);

    // Starts the mail program; Finito follows in any case.
    void Invia(const QString& oggetto, const QString& testo);

signals:
    // `errore` is empty when the mail program took the message.
    void Finito(const QString& errore);

private:
    QProcess* processo_;
};
