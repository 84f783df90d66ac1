#include "editor/stampa.h"

#include "app/impostazioni.h"
#include "platform/ui/rtftextdocument.h"
#include "platform/ui/settings.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <vector>

namespace {

// Margins are kept in tenths of a millimetre.
constexpr double kDecimi = 10;

}  // namespace

MarginiPagina MarginiPagina::Leggi(const platform::Settings& impostazioni)
{
    MarginiPagina m;
    const auto leggi = [&](const Chiave& chiave, double predefinito) {
        // A margin wider than a page is no margin: the default holds.
        const int predefiniti = static_cast<int>(predefinito * kDecimi);
        return LeggiIntero(impostazioni, chiave, predefiniti, {0, 2000}) / kDecimi;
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
    const QSizeF pagina(area.width() * dpi / 72, area.height() * dpi / 72);
    std::unique_ptr<QTextDocument> copia(documento.clone());
    platform::hideHiddenParagraphs(*copia);
    copia->setDocumentMargin(0);
    copia->setTextWidth(pagina.width());
    QPainter pittore;
    if (!pittore.begin(&stampante))
        return 0;
    // Each page scaled onto the printer's area inside the margins.
    pittore.scale(stampante.width() / pagina.width(), stampante.height() / pagina.height());
    const int pagine = DisegnaPagine(*copia, pagina.height(), pittore, [&stampante] { return stampante.newPage(); });
    pittore.end();
    return stampante.printerState() == QPrinter::Error ? 0 : pagine;
}

namespace {

// A line of the document where its layout puts it.
struct RigaDisegnata {
    qreal cima;
    qreal fondo;
    bool nuovaPagina;  // its block asks for a page of its own
    bool testo;        // it holds something to print
};

struct BloccoDisegnato {
    QTextBlock blocco;
    QRectF posto;
};

// Where the pages begin: each holds the lines that fit whole in its height, from the first that
// did not fit on the one before; a line taller than a page has one of its own. Pages after the
// last line that holds something are not printed.
std::vector<qreal> CimePagine(std::vector<RigaDisegnata> righe, qreal altezza)
{
    std::stable_sort(righe.begin(), righe.end(), [](const auto& a, const auto& b) { return a.cima < b.cima; });
    const auto ultima = std::find_if(righe.rbegin(), righe.rend(), [](const auto& r) { return r.testo; });
    const qreal fine = ultima == righe.rend() ? 0 : ultima->cima;
    std::vector<qreal> cime{0};
    for (const RigaDisegnata& r : righe) {
        if (r.cima > fine)
            break;
        if (r.cima > cime.back() && (r.nuovaPagina || r.fondo - cime.back() > altezza))
            cime.push_back(r.cima);
    }
    return cime;
}

}  // namespace

int DisegnaPagine(const QTextDocument& copia, qreal altezza, QPainter& pittore,
                  const std::function<bool()>& nuovaPagina)
{
    QAbstractTextDocumentLayout* layout = copia.documentLayout();
    std::vector<BloccoDisegnato> blocchi;
    std::vector<RigaDisegnata> righe;
    bool dopo = false;
    for (QTextBlock b = copia.begin(); b.isValid(); b = b.next()) {
        const QRectF posto = layout->blockBoundingRect(b);
        const QTextLayout* linee = b.layout();
        const auto salto = b.blockFormat().pageBreakPolicy();
        const bool prima = dopo || (salto & QTextFormat::PageBreak_AlwaysBefore);
        dopo = salto & QTextFormat::PageBreak_AlwaysAfter;
        if (!b.isVisible() || !linee || linee->lineCount() == 0)
            continue;
        blocchi.push_back({b, posto});
        const qreal origine = posto.top() - linee->boundingRect().top();
        const bool testo = !b.text().trimmed().isEmpty();
        for (int i = 0; i < linee->lineCount(); ++i) {
            const QTextLine riga = linee->lineAt(i);
            righe.push_back({origine + riga.y(), origine + riga.y() + riga.height(), prima && i == 0, testo});
        }
    }
    const std::vector<qreal> cime = CimePagine(std::move(righe), altezza);
    const qreal larghezza = copia.textWidth();
    constexpr qreal kMargine = 0.5;
    size_t primo = 0;
    for (size_t p = 0; p < cime.size(); ++p) {
        if (p > 0 && !nuovaPagina())
            return 0;
        const qreal cima = cime[p];
        const qreal fine = p + 1 < cime.size() ? cime[p + 1] : cima + altezza;
        pittore.save();
        pittore.translate(0, -cima);
        pittore.setClipRect(QRectF(0, cima, larghezza, altezza));
        // The layout draws a block from the line before the first one it is asked for: the lines
        // of a block begun on an earlier page are drawn one by one, so that none is printed twice
        // (a line drawn outside its page is still in a PDF's text), and the layout draws the rest.
        while (primo < blocchi.size() && blocchi[primo].posto.bottom() <= cima + kMargine)
            ++primo;
        qreal sotto = cima;
        pittore.setPen(Qt::black);
        for (size_t i = primo; i < blocchi.size() && blocchi[i].posto.top() < cima - kMargine; ++i) {
            const QTextLayout* linee = blocchi[i].blocco.layout();
            const QPointF origine = blocchi[i].posto.topLeft() - linee->boundingRect().topLeft();
            for (int r = 0; r < linee->lineCount(); ++r) {
                const QTextLine riga = linee->lineAt(r);
                const qreal y = origine.y() + riga.y();
                if (y >= cima - kMargine && y < fine - kMargine)
                    riga.draw(&pittore, origine);
            }
            sotto = std::max(sotto, std::min(blocchi[i].posto.bottom(), fine));
        }
        // Inside the page by a margin at both ends: a block that only touches it is not drawn.
        if (fine - kMargine > sotto + kMargine) {
            QAbstractTextDocumentLayout::PaintContext contesto;
            contesto.clip = QRectF(0, sotto + kMargine, larghezza, fine - sotto - 2 * kMargine);
            contesto.palette.setColor(QPalette::Text, Qt::black);
            layout->draw(&pittore, contesto);
        }
        pittore.restore();
    }
    return static_cast<int>(cime.size());
}
