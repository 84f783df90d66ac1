#include "editor/stampa.h"

#include "app/impostazioni.h"
#include "platform/ui/settings.h"

#include <QGuiApplication>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QTextDocument>

namespace {

// Margins are kept in tenths of a millimetre.
constexpr double kDecimi = 10;

}  // namespace

MarginiPagina MarginiPagina::Leggi(const platform::Settings& impostazioni)
{
    MarginiPagina m;
    const auto leggi = [&](const Chiave& chiave, double predefinito) {
        const int valore = LeggiIntero(impostazioni, chiave, static_cast<int>(predefinito * kDecimi));
        // A margin wider than a page is no margin: the default holds.
        return valore >= 0 && valore <= 2000 ? valore / kDecimi : predefinito;
    };
    m.sinistro = leggi(impostazioni::MargineSinistro, m.sinistro);
    m.alto = leggi(impostazioni::MargineAlto, m.alto);
    m.destro = leggi(impostazioni::MargineDestro, m.destro);
    m.basso = leggi(impostazioni::MargineBasso, m.basso);
    return m;
}

void MarginiPagina::Scrivi(platform::Settings& impostazioni) const
{
    ::Scrivi(impostazioni, impostazioni::MargineSinistro, static_cast<int>(sinistro * kDecimi + 0.5));
    ::Scrivi(impostazioni, impostazioni::MargineAlto, static_cast<int>(alto * kDecimi + 0.5));
    ::Scrivi(impostazioni, impostazioni::MargineDestro, static_cast<int>(destro * kDecimi + 0.5));
    ::Scrivi(impostazioni, impostazioni::MargineBasso, static_cast<int>(basso * kDecimi + 0.5));
}

bool CiSonoStampanti()
{
    return !QPrinterInfo::availablePrinters().isEmpty();
}

std::unique_ptr<QPrinter> NuovaStampante(const platform::Settings& impostazioni)
{
    auto stampante = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!CiSonoStampanti())
        stampante->setOutputFormat(QPrinter::PdfFormat);
    const MarginiPagina m = MarginiPagina::Leggi(impostazioni);
    stampante->setFullPage(false);
    stampante->setPageMargins(QMarginsF(m.sinistro, m.alto, m.destro, m.basso), QPageLayout::Millimeter);
    return stampante;
}

int StampaDocumento(const QTextDocument& documento, QPrinter& stampante)
{
    // The page as the document's layout measures it: logical pixels of the screen.
    const qreal dpi = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->logicalDotsPerInchY() : 96;
    const QRectF area = stampante.pageLayout().paintRect(QPageLayout::Point);
    std::unique_ptr<QTextDocument> copia(documento.clone());
    copia->setDocumentMargin(0);
    // A document with a page size is printed page by page, each scaled onto the printer's area
    // inside the margins.
    copia->setPageSize(QSizeF(area.width() * dpi / 72, area.height() * dpi / 72));
    const int pagine = copia->pageCount();
    copia->print(&stampante);
    return stampante.printerState() == QPrinter::Error ? 0 : pagine;
}
