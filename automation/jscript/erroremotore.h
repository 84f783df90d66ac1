#pragma once

#include <QString>

// A compile or run-time error of a script, as an engine reports it: JScript's from the process it
// runs in, VBScript's from the program's own interpreter.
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
inline ErroreScript ScriptFermato()
{
    ErroreScript errore;
    errore.fermato = true;
    return errore;
}

// JScript numbers its run-time errors with the language's facility over VBScript's number.
inline constexpr int kFacoltaJScript = -2146828288;
