/*
 * Provides the window frame the dialogs share, plus the colour and button helpers. The constructor
 * places the bevel and three buttons at fixed coordinates, then applies the scheme's colours,
 * picture and sizes when there is a scheme. A derived window fills Bevel1 and calls Impagina,
 * which replaces those fixed places with layouts. event claims F1 before shortcuts see it, and
 * keyPressEvent maps Enter, Escape and F1 to the buttons. showEvent fixes the first focus and
 * gives buttons and lists the pmGR menu, whose action reads the control that the last right-click
 * stored in controlloGuida_.
 */
#include "app/finstandard.h"

#include "app/contesto.h"
#include "app/contestoguida.h"
#include "app/leggibilita.h"
#include "app/schemi.h"
#include "platform/ui/nestedwait.h"
#include "platform/ui/testointerfaccia.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <QWhatsThis>

#include <algorithm>

void DisegnaSfondo(QWidget& widget, const QPixmap& picture)
{
    if (picture.isNull())
        return;
    // A pixmap brush tiles from the widget's origin; Qt lets a widget be painted only from its
    // paintEvent, which is where this is called.
    QPainter(&widget).fillRect(widget.rect(), QBrush(picture));
}

namespace {

// Looks at the window's controls each time it shows: they are made after its colours.
class ControlliAlMostrare : public QObject {
public:
    // The window owns it as its parent, and the fixed object name lets ColoriFinestra find one
    // already installed.
    explicit ControlliAlMostrare(QWidget& finestra) : QObject(&finestra) { setObjectName(kNome); }
    static constexpr const char* kNome = "ControlliAlMostrare";

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        // Runs ControlliLeggibili on every show, so controls added after ColoriFinestra also get
        // readable colours; the event then goes on as usual.
        if (evento->type() == QEvent::Show && oggetto == parent())
            ControlliLeggibili(*static_cast<QWidget*>(oggetto));
        return QObject::eventFilter(oggetto, evento);
    }
};

}  // namespace

void ColoriFinestra(QWidget& finestra, const TSchemi& schemi, QPixmap& sfondo)
{
    // sfondo may stay null, and the text colour below then follows the plain window colour instead
    // of the picture's average.
    schemi.GetBitmap(sfondo, "FinestraSfondo");
    QPalette colori = finestra.palette();
    // When the scheme has no FinestraColore, the palette's Button colour is used.
    colori.setColor(QPalette::Window, schemi.GetColore("FinestraColore", colori.color(QPalette::Button)));
    // The texts stand on the picture where the scheme has one.
    TestoSu(colori, QPalette::WindowText, sfondo.isNull() ? colori.color(QPalette::Window) : ColoreMedio(sfondo));
    finestra.setPalette(colori);
    // autoFillBackground fills with the Window colour before paintEvent, so the tiled picture
    // lands on top of it.
    finestra.setAutoFillBackground(true);
    // Checking for a direct child named kNome stops a second call on the same window from
    // installing a second filter.
    if (!finestra.findChild<QObject*>(ControlliAlMostrare::kNome, Qt::FindDirectChildrenOnly))
        finestra.installEventFilter(new ControlliAlMostrare(finestra));
}

TfFinStandard::TfFinStandard(QWidget* owner, const TSchemi* schemi) : QWidget(owner), Schemi(schemi)
{
    // Deleted on close unless a derived window clears this flag, as TfFinInput does so its caller
    // can read the answers first.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(344, 284);
    Bevel1 = new QFrame(this);
    Bevel1->setObjectName("Bevel1");
    Bevel1->setFrameShape(QFrame::Box);
    Bevel1->setFrameShadow(QFrame::Sunken);
    Bevel1->setGeometry(8, 8, 329, 238);
    // Each button sits on the y=253 row at 75x25; x values 92, 178 and 264 leave 11 pixels between
    // buttons (92+75=167, 178-167=11).
    auto pulsante = [this](const char* nome, int x, int testo, int suggerimento) {
        auto* p = new QPushButton(TestoInterfaccia(testo), this);
        p->setObjectName(nome);
        p->setGeometry(x, 253, 75, 25);
        p->setToolTip(TestoInterfaccia(suggerimento));
        return p;
    };
    bEsegui = pulsante("bEsegui", 92, 2510, 2511);
    bEsegui->setDefault(true);
    bChiudi = pulsante("bChiudi", 178, 2520, 2521);
    bGuida = pulsante("bGuida", 264, 2530, 2531);
    // Close only closes here; a derived window adds its own handling in closeEvent or in a second
    // connection.
    connect(bChiudi, &QPushButton::clicked, this, &QWidget::close);
    pmGR = new QMenu(this);
    pmGR->setObjectName("pmGR");
    QAction* pmGRItem = pmGR->addAction(TestoInterfaccia(2540));
    pmGRItem->setObjectName("pmGRItem");
    pmGRItem->setStatusTip(TestoInterfaccia(2541));
    connect(pmGRItem, &QAction::triggered, this, &TfFinStandard::pmGRItemClick);

    if (InterfacciaRomena())
        setFont(QFont("Dezedo", 9));
    // Without a scheme the window keeps the default palette and the fixed geometry above.
    if (!Schemi)
        return;
    ColoriFinestra(*this, *Schemi, Sfondo);
    // Each dimension falls back to the current one when the scheme lacks its key.
    resize(Schemi->GetDimensione("StandardLarghezza", width()), Schemi->GetDimensione("StandardAltezza", height()));
    const struct {
        QWidget* controllo;
        const char* chiave;
    } posti[] = {{Bevel1, "Cornice"}, {bEsegui, "OK"}, {bChiudi, "Annulla"}, {bGuida, "Guida"}};
    // Each key is Standard + the control's key + a side, as in StandardOKSinistra or
    // StandardOKAltezza; a missing key keeps the constructor's value, so an OK with no keys stays
    // at 92,253, 75x25.
    for (const auto& p : posti) {
        const QString base = QString("Standard") + p.chiave;
        const QRect g = p.controllo->geometry();
        p.controllo->setGeometry(
            Schemi->GetDimensione(base + "Sinistra", g.x()), Schemi->GetDimensione(base + "Cima", g.y()),
            Schemi->GetDimensione(base + "Larghezza", g.width()), Schemi->GetDimensione(base + "Altezza", g.height()));
    }
}

void PulsanteStretto(QPushButton& pulsante)
{
    // The margin on each side is the style's button margin plus twice its frame width.
    const int margine = pulsante.style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &pulsante) +
        2 * pulsante.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &pulsante);
    // The mnemonic & is not drawn, so it is left out of the measured text.
    const QString testo = QString(pulsante.text()).remove('&');
    // The button is never narrower than its hinted height: a 10-pixel caption with a 6-pixel
    // margin gives 22, but a hint 25 high keeps the width at 25.
    pulsante.setMaximumWidth(
        std::max(pulsante.fontMetrics().horizontalAdvance(testo) + 2 * margine, pulsante.sizeHint().height()));
}

void TfFinStandard::Impagina(std::initializer_list<QWidget*> aSinistra)
{
    auto* colonna = new QVBoxLayout(this);
    // A stretch of 1 sends any extra window size to the content rather than to the button row.
    colonna->addWidget(Bevel1, 1);
    auto* riga = new QHBoxLayout;
    for (QWidget* pulsante : aSinistra)
        riga->addWidget(pulsante);
    // The stretch pushes the standard buttons to the right and keeps aSinistra at the left.
    riga->addStretch(1);
    const struct {
        QWidget* controllo;
        const char* chiave;
    } minimi[] = {{Bevel1, "Cornice"}, {bEsegui, "OK"}, {bChiudi, "Annulla"}, {bGuida, "Guida"}};
    for (const auto& m : minimi) {
        // Without a scheme the controls keep their own minimum sizes; a missing key gives 0, which
        // means no minimum.
        if (Schemi) {
            const QString base = QString("Standard") + m.chiave;
            m.controllo->setMinimumSize(Schemi->GetDimensione(base + "Larghezza", 0),
                                        Schemi->GetDimensione(base + "Altezza", 0));
        }
        // Bevel1 is already in the column, so only the three buttons join the row, in the order
        // OK, Close, Help.
        if (m.controllo != Bevel1)
            riga->addWidget(m.controllo);
    }
    colonna->addLayout(riga);
    // Each dimension takes the larger of the layout's hint and the scheme's standard size: a
    // 300x200 hint with a 344x284 scheme gives 344x284, and a 400x200 hint gives 400x284.
    QSize misura = sizeHint();
    if (Schemi)
        misura = misura.expandedTo(
            {Schemi->GetDimensione("StandardLarghezza", 0), Schemi->GetDimensione("StandardAltezza", 0)});
    resize(misura);
    // The controls take their places now, not at the first show: callers read them before.
    colonna->activate();
    // Nested layouts, such as the one a derived window puts on Bevel1, are activated as well, so
    // their children get their geometry at once.
    for (QWidget* w : findChildren<QWidget*>())
        if (w->layout())
            w->layout()->activate();
}

void TfFinStandard::ImpostaGuida(const ContestoApplicazione& contesto, int contestoGuida)
{
    // Help is connected only on the first call, so calling again to change the topic does not open
    // the help twice.
    if (!contesto_)
        connect(bGuida, &QPushButton::clicked, this, &TfFinStandard::bGuidaClick);
    contesto_ = &contesto;
    contestoGuida_ = contestoGuida;
    // The same context that F1 and the Help command read on the window's widgets.
    ImpostaContestoGuida(*this, contestoGuida);
}

void TfFinStandard::bGuidaClick()
{
    if (contesto_)
        contesto_->Servizi().MostraGuida(contestoGuida_);
}

void TfFinStandard::pmGRItemClick()
{
    // controlloGuida_ is set only by the right-click handler in showEvent; before any right-click
    // there is nothing to explain.
    if (!controlloGuida_)
        return;
    // The What's This text comes first and the tooltip second; with neither, no popup shows.
    const QString testo =
        controlloGuida_->whatsThis().isEmpty() ? controlloGuida_->toolTip() : controlloGuida_->whatsThis();
    if (!testo.isEmpty())
        QWhatsThis::showText(controlloGuida_->mapToGlobal(controlloGuida_->rect().center()), testo, controlloGuida_);
}

bool TfFinStandard::event(QEvent* event)
{
    // F1 here is this window's help, not the main window's.
    if (event->type() == QEvent::ShortcutOverride && contesto_) {
        auto* tasto = static_cast<QKeyEvent*>(event);
        // Accepting the override makes Qt deliver unmodified F1 to keyPressEvent instead of to a
        // shortcut; without a help context, F1 passes through as usual.
        if (tasto->key() == Qt::Key_F1 && tasto->modifiers() == Qt::NoModifier) {
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

void TfFinStandard::keyPressEvent(QKeyEvent* event)
{
    // The keypad modifier is dropped, so the keypad's Enter counts as unmodified.
    const Qt::KeyboardModifiers modificatori = event->modifiers() & ~Qt::KeypadModifier;
    if (modificatori == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            // As in a dialog: the focused button, else the default one.
            auto* pulsante = qobject_cast<QPushButton*>(focusWidget());
            // No focused button, or a focused button outside this window, falls back to OK.
            if (!pulsante || !isAncestorOf(pulsante))
                pulsante = bEsegui;
            // A hidden or disabled button takes no Enter, and the key goes on to QWidget.
            if (pulsante->isVisibleTo(this) && pulsante->isEnabled()) {
                pulsante->click();
                return;
            }
            break;
        }
        case Qt::Key_Escape:
            // Escape presses Close when it can, so that button's handlers run; otherwise the
            // window closes directly.
            if (bChiudi->isVisibleTo(this) && bChiudi->isEnabled())
                bChiudi->click();
            else
                close();
            return;
        case Qt::Key_F1:
            // Without ImpostaGuida, F1 is passed on unhandled.
            if (contesto_) {
                bGuidaClick();
                return;
            }
            break;
        default:
            break;
        }
    }
    QWidget::keyPressEvent(event);
}

void TfFinStandard::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The keyboard goes to the first control that shows: a window whose OK is hidden would
    // otherwise give it to that hidden button, and its keys to no one.
    if (!focusWidget() || !focusWidget()->isVisibleTo(this))
        for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain())
            if (isAncestorOf(w) && w->isVisibleTo(this) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
                w->setFocus();
                break;
            }
    // The context help goes on the buttons and lists that have no menu of their own; text boxes
    // keep their editing menu.
    for (QWidget* controllo : findChildren<QWidget*>()) {
        auto* lista = qobject_cast<QComboBox*>(controllo);
        // Once a control is switched to CustomContextMenu it fails this test, so a later show
        // connects no second handler to it.
        if (!(qobject_cast<QAbstractButton*>(controllo) || (lista && !lista->isEditable())) ||
            controllo->contextMenuPolicy() != Qt::DefaultContextMenu)
            continue;
        controllo->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(controllo, &QWidget::customContextMenuRequested, this, [this, controllo](const QPoint& punto) {
            controlloGuida_ = controllo;
            const platform::NestedWait attesa;
            // controlloGuida_ is written before exec, so the menu's action explains the control
            // that was right-clicked.
            pmGR->exec(controllo->mapToGlobal(punto));
        });
    }
}

void TfFinStandard::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // The picture is tiled after the base paint, over the colour that autoFillBackground laid
    // down.
    DisegnaSfondo(*this, Sfondo);
}
