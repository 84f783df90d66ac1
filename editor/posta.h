#pragma once

#include <QObject>
#include <QStringList>

class QProcess;

// Sends a text by mail through the desktop's mail program (xdg-email), which opens its compose
// window. The program gets an argument list, never a command line, and the text only inside a
// mailto address, so no text is ever read as an option. A text too long for one argument goes
// whole as an attached file instead. A program that is missing or fails is reported.
class InvioPosta : public QObject {
    Q_OBJECT

public:
    explicit InvioPosta(QObject* parent = nullptr);

    // The arguments for a message; with `allegato` (an absolute path) the text is that file and
    // the address holds only the subject.
    static QStringList Argomenti(const QString& oggetto, const QString& testo, const QString& allegato = {});
    // Whether the text fits in the address as the message's body.
    static bool NelCorpo(const QString& oggetto, const QString& testo);

    // Starts the mail program; Finito follows in any case.
    void Invia(const QString& oggetto, const QString& testo);

signals:
    // `errore` is empty when the mail program took the message.
    void Finito(const QString& errore);

private:
    // Writes the text into a new file of its own for the mail program to attach; "" and Finito
    // when it cannot.
    QString Allegato(const QString& oggetto, const QString& testo);

    QProcess* processo_;
};
