#pragma once

#include <QString>

// A compile or run-time error of a script, as the script host reports it.
struct ErroreScript {
    int numero = 0;    // the error number (JScript's with the facility over it, as in e.number)
    QString sorgente;  // "Microsoft VBScript runtime error", "JScript compilation error", a ProgID
    QString descrizione;
    int riga = 0;          // 1-based; 0 when unknown
    int colonna = 0;       // 0 when unknown
    QString testo;         // the source line, for compile errors
    bool fermato = false;  // ended by the time-out or by the program, not by a fault of the script
};

// A script ended by the time-out or by the program, with nothing to report.
ErroreScript ScriptFermato();

// The text of the script error box: source, description, then the position when there is one.
QString MessaggioErroreScript(const ErroreScript& errore);
// Shows the script error box.
void MostraErroreScript(const ErroreScript& errore);
