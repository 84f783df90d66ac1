#pragma once

#include <QApplication>

// The application object. An exception that escapes an event handler is shown in one message box
// and the program goes on.
class Applicazione : public QApplication {
public:
    Applicazione(int& argc, char** argv);

    bool notify(QObject* destinatario, QEvent* evento) override;

    // Shows the exception being handled (call inside a catch block).
    static void MostraEccezione();
};
