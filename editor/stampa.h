#pragma once

#include <QString>

#include <functional>
#include <memory>

class QPainter;
class QPrinter;
class QTextDocument;

namespace platform {
class Settings;
}

// Page margins of the printed documents, kept in the settings (section "Marges", millimetres).
struct MarginiPagina {
    double sinistro = 20;
    double alto = 20;
    double destro = 20;
    double basso = 20;

    static MarginiPagina Leggi(const platform::Settings& impostazioni);
    void Scrivi(platform::Settings& impostazioni) const;
};

// A printer with the margins of the settings; one that writes PDF when the system has no printer.
std::unique_ptr<QPrinter> NuovaStampante(const platform::Settings& impostazioni);
bool CiSonoStampanti();

// Prints the document on the printer's pages inside its margins, page numbering from 1; the
// document itself is left as it is. Returns the number of pages; 0 when the printer failed (a
// message is the caller's).
int StampaDocumento(const QTextDocument& documento, QPrinter& stampante);
// Draws `copia`, laid out at its text width, on pages `altezza` high through `pittore` (in the
// document's units), calling `nuovaPagina` between two; each line on one page only, the pages up
// to the last that holds text. Returns the pages drawn; 0 when `nuovaPagina` fails.
int DisegnaPagine(const QTextDocument& copia, qreal altezza, QPainter& pittore,
                  const std::function<bool()>& nuovaPagina);
