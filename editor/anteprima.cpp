/*
 * Shows a document's print preview in its own window. The constructor clones the document, builds
 * two toolbars and a QPrintPreviewWidget, and lays them out against the screen's size. The preview
 * widget asks for its pages through paintRequested, and each time StampaDocumento paints the clone
 * onto the printer it is given. The page buttons, the zoom buttons and previewChanged all end in
 * AggiornaPagina, which rewrites the page label and the zoom label. The Print button only calls
 * the callback the caller passed in.
 */
#include "editor/anteprima.h"

#include "app/contestoguida.h"
#include "editor/stampa.h"
#include "platform/ui/testointerfaccia.h"

#include <QAction>
#include <QBoxLayout>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QSpinBox>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The close button's caption: in the Romanian interface only the first word of its hint fits.
QString TestoChiudi()
{
    // In the Romanian interface the caption is the text of 2521 up to its first blank, so a hint
    // of "A B C" gives "A".
    if (InterfacciaRomena())
        return TestoInterfaccia(2521).section(' ', 0, 0);
    return TestoInterfaccia(2520);
}

}  // namespace

// stampante_ is declared before vista_, so it is already set when vista_ is built with
// stampante_.get(); swapping those two members would hand the preview widget a null printer. The
// clone lets the preview outlive or ignore later changes to the caller's document.
TfAnteprima::TfAnteprima(const QTextDocument& documento, std::unique_ptr<QPrinter> stampante,
                         std::function<void()> stampa, QWidget* owner)
    : QWidget(owner, Qt::Window), documento_(documento.clone()), stampante_(std::move(stampante)),
      vista_(new QPrintPreviewWidget(stampante_.get(), this)), etiPagina_(new QLabel(this)), etiZoom_(new QLabel(this)),
      sePasso_(new QSpinBox(this))
{
    ImpostaContestoGuida(*this, 2600);
    setObjectName("fAnteprima");
    // The window deletes itself when it is closed, so no caller may keep using the pointer after a
    // close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(TestoInterfaccia(2400));
    vista_->setObjectName("Vista");
    auto* barra = new QToolBar(this);
    // A button with no caption shows only its icon; a button with a caption shows the text beside
    // its icon.
    auto pulsante = [](QToolBar* su, const char* nome, const QString& testo, int suggerimento, const char* icona) {
        auto* b = new QToolButton(su);
        b->setObjectName(nome);
        b->setText(testo);
        b->setToolTip(TestoInterfaccia(suggerimento));
        b->setIcon(QIcon::fromTheme(icona));
        b->setToolButtonStyle(testo.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
        su->addWidget(b);
        return b;
    };
    QToolButton* precedente = pulsante(barra, "bPrecedente", {}, 2402, "go-previous");
    QToolButton* successiva = pulsante(barra, "bSuccessiva", {}, 2403, "go-next");
    barra->addWidget(etiPagina_);
    barra->addSeparator();
    QToolButton* ingrandisci = pulsante(barra, "bIngrandisci", TestoInterfaccia(2404), 2405, "zoom-in");
    QToolButton* riduci = pulsante(barra, "bRiduci", TestoInterfaccia(2406), 2407, "zoom-out");
    barra->addWidget(new QLabel(TestoInterfaccia(2410), barra));
    barra->addWidget(etiZoom_);
    barra->addWidget(new QLabel(TestoInterfaccia(2411), barra));
    sePasso_->setObjectName("sePasso");
    // The zoom step is a percentage from 5 to 100 and starts at 25.
    sePasso_->setRange(5, 100);
    sePasso_->setValue(25);
    sePasso_->setSuffix("%");
    sePasso_->setToolTip(TestoInterfaccia(2412));
    barra->addWidget(sePasso_);
    // Print and Close stand on a bar of their own at the right.
    auto* fine = new QToolBar(this);
    fine->setObjectName("barraFine");
    QToolButton* stampaPulsante = pulsante(fine, "bStampa", TestoInterfaccia(2408), 2409, "document-print");
    QToolButton* chiudi = pulsante(fine, "bChiudi", TestoChiudi(), 2521, "window-close");
    etiPagina_->setObjectName("etiPagina");
    etiZoom_->setObjectName("etiZoom");
    // The zoom and the step's label apart: "Zoom: 62%" then "Step:". Each label is wide enough for
    // its numbers from the start, so that the window is sized for them before they come.
    const struct {
        QLabel* etichetta;
        QString esempio;
    } etichette[] = {{etiPagina_, TestoInterfaccia(2401) + " 888 / 888"}, {etiZoom_, QStringLiteral("888%")}};
    for (const auto& e : etichette) {
        e.etichetta->setContentsMargins(4, 0, 8, 0);
        const QMargins margini = e.etichetta->contentsMargins();
        // Each minimum width is the sample's advance plus the 4-pixel left and 8-pixel right
        // margins set just above.
        e.etichetta->setMinimumWidth(e.etichetta->fontMetrics().horizontalAdvance(e.esempio) + margini.left() +
                                     margini.right());
    }

    // Whole on the screen, wide enough for its bars where the screen allows; on a screen too narrow
    // for both bars in a row, Print and Close go below the first. Never narrower than the bars, or
    // the first would fold its last controls away.
    const QSize schermo = screen() ? screen()->availableGeometry().size() - QSize(8, 40) : QSize(1016, 728);
    const int inRiga = barra->sizeHint().width() + fine->sizeHint().width();
    const bool unaRiga = inRiga <= schermo.width();
    auto* barre = new QBoxLayout(unaRiga ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    barre->setSpacing(0);
    barre->addWidget(barra, unaRiga ? 1 : 0);
    barre->addWidget(fine, 0, Qt::AlignRight);
    // For example, bars of 600 and 200 on a 1000-pixel screen fit in one row, which is 800 wide.
    // On a 700-pixel screen the bars stack, and the width is min(600, 700) = 600.
    const int larghezza = std::min(unaRiga ? inRiga : barra->sizeHint().width(), schermo.width());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(barre);
    layout->addWidget(vista_);
    auto* esci = new QAction(this);
    esci->setShortcut(Qt::Key_Escape);
    // Escape closes the window while focus is on it or on any of its children.
    esci->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(esci, &QAction::triggered, this, &QWidget::close);
    addAction(esci);

    connect(vista_, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter* p) { StampaDocumento(*documento_, *p); });
    connect(vista_, &QPrintPreviewWidget::previewChanged, this, &TfAnteprima::AggiornaPagina);
    connect(precedente, &QToolButton::clicked, this, [this] {
        // The page label is refreshed right after the page changes, rather than left until the
        // preview emits previewChanged.
        vista_->setCurrentPage(PaginaAttuale() - 1);
        AggiornaPagina();
    });
    connect(successiva, &QToolButton::clicked, this, [this] {
        vista_->setCurrentPage(PaginaAttuale() + 1);
        AggiornaPagina();
    });
    connect(ingrandisci, &QToolButton::clicked, this, [this] { Zoom(1); });
    connect(riduci, &QToolButton::clicked, this, [this] { Zoom(-1); });
    // The callback is moved into the lambda; an empty one makes the button do nothing.
    connect(stampaPulsante, &QToolButton::clicked, this, [stampa = std::move(stampa)] {
        if (stampa)
            stampa();
    });
    connect(chiudi, &QToolButton::clicked, this, &QWidget::close);
    setMinimumWidth(larghezza);
    // At least 700 wide and 800 tall, but never bigger than the screen area; the minimum width
    // keeps the first bar whole.
    resize(QSize(std::max(700, larghezza), 800).boundedTo(schermo));
}

TfAnteprima::~TfAnteprima() = default;

int TfAnteprima::Pagine() const
{
    return vista_->pageCount();
}

int TfAnteprima::PaginaAttuale() const
{
    return vista_->currentPage();
}

void TfAnteprima::AggiornaPagina()
{
    // Produces text such as "<caption 2401> 3 / 12", taken from the preview widget's current page
    // and page count.
    etiPagina_->setText(TestoInterfaccia(2401) + ' ' + QString::number(PaginaAttuale()) + " / " +
                        QString::number(Pagine()));
    // The zoom factor is shown rounded to a percent, so 1.0 gives "100%".
    etiZoom_->setText(QString::number(qRound(vista_->zoomFactor() * 100)) + "%");
}

void TfAnteprima::Zoom(int verso)
{
    const qreal passo = sePasso_->value() / 100.0;
    // With a step of 25%, a zoom of 1.0 becomes 1.25 or 0.75. The floor of 0.05 stops zooming out
    // there, so 0.1 − 0.25 gives 0.05.
    vista_->setZoomFactor(std::max(0.05, vista_->zoomFactor() + verso * passo));
    AggiornaPagina();
}
