#include "app/progresso.h"

#include "app/finstandard.h"
#include "app/leggibilita.h"
#include "app/schemi.h"
#include "app/tipofinestra.h"
#include "platform/ui/elidedlabel.h"
#include "platform/ui/testointerfaccia.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

QLabel* Riga(QLabel* riga, const char* nome)
{
    riga->setObjectName(nome);
    // A line keeps its height while empty: the window does not jump when the state comes.
    riga->setMinimumHeight(20);
    riga->setAlignment(Qt::AlignCenter);
    riga->setTextFormat(Qt::PlainText);
    return riga;
}

}  // namespace

TfProgresso::TfProgresso(QWidget* owner, QMdiArea* area, const TSchemi* schemi)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint), area_(area)
{
    setObjectName("fProgresso");
    setCursor(Qt::WaitCursor);
    Label1 = Riga(new QLabel(this), "Label1");
    // The status line names files, collections and servers: a long name shows shortened, and the
    // window stays inside the screen.
    labStato = Riga(new platform::ElidedLabel(this), "labStato");
    pbBar = new QProgressBar(this);
    pbBar->setObjectName("pbBar");
    pbBar->setMinimumWidth(258);
    pbBar->setValue(0);
    bChiudi = new QPushButton(this);
    bChiudi->setObjectName("bChiudi");
    // As large as its texts need, and no larger: nothing to resize by hand.
    auto* colonna = new QVBoxLayout(this);
    colonna->setSizeConstraint(QLayout::SetFixedSize);
    colonna->addWidget(Label1);
    colonna->addWidget(labStato);
    colonna->addWidget(pbBar);
    colonna->addWidget(bChiudi, 0, Qt::AlignHCenter);
    // The pointer stays a pointer over the button while the rest shows the hourglass.
    bChiudi->setCursor(Qt::ArrowCursor);
    connect(bChiudi, &QPushButton::clicked, this, &TfProgresso::Annulla);

    ImpostaTesti();
    if (InterfacciaRomena())
        setFont(QFont("Dezedo", 9));
    if (!schemi)
        return;
    ColoriFinestra(*this, *schemi, sfondo_);
    QPixmap barra;
    schemi->GetBitmap(barra, "ProgressoSbarra");
    QPalette gauge = pbBar->palette();
    const QColor colore = schemi->GetColore("ProgressoSbarraColore", Qt::blue);
    if (barra.isNull())
        gauge.setColor(QPalette::Highlight, colore);
    else
        gauge.setBrush(QPalette::Highlight, QBrush(barra));
    // The number in the scheme's colour, lighter or darker where it could not be read on the filled
    // part of the bar.
    gauge.setColor(QPalette::HighlightedText,
                   TintaLeggibile(schemi->GetColore("ProgressoSbarraNumero", QColor(0x008000)),
                                  barra.isNull() ? colore : ColoreMedio(barra)));
    pbBar->setPalette(gauge);
}

void TfProgresso::ImpostaTesti()
{
    setWindowTitle(TestoInterfaccia(9250));
    Label1->setText(TestoInterfaccia(9260));
    bChiudi->setText(TestoInterfaccia(60));
    bChiudi->setToolTip(TestoInterfaccia(9270));
}

void TfProgresso::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ImpostaTesti();
    QWidget::changeEvent(event);
}

void TfProgresso::Inizia()
{
    if (!attesa_)
        attesa_.emplace();
    // A disabled window passes its focus on, and then nothing gives it back.
    if (!isVisible() && !fuoco_) {
        fuoco_ = QApplication::focusWidget();
        if (!fuoco_ && parentWidget())
            fuoco_ = parentWidget()->window()->focusWidget();
    }
    if (area_)
        for (QMdiSubWindow* finestra : area_->subWindowList())
            if (TipoDi(finestra) != TipoFinestra::Risultati)
                finestra->setEnabled(false);
    BloccaComandi(true);
    Tag = 0;
    pbBar->setValue(0);
    labStato->clear();
    if (!isVisible()) {
        // Work started from a modal window (the import window, the search dialog) would leave
        // Close without input: the progress window is then modal itself, above that one.
        setWindowModality(QApplication::activeModalWidget() ? Qt::ApplicationModal : Qt::NonModal);
    }
    ensurePolished();
    adjustSize();
    // In the middle of the screen, never where the desktop would put a new window.
    move(screen()->availableGeometry().center() - rect().center());
    show();
    repaint();
    QApplication::processEvents();
}

void TfProgresso::Termina()
{
    Nascondi();
    attesa_.reset();
}

void TfProgresso::Nascondi()
{
    const bool attiva = isActiveWindow();
    hide();
    if (area_)
        for (QMdiSubWindow* finestra : area_->subWindowList())
            finestra->setEnabled(true);
    BloccaComandi(false);
    RestituisciFuoco(attiva);
}

// The keys go where they went before the work: a document loaded meanwhile takes Ctrl+End
// without a click, as after a load too short for this window. The window they go to is made
// active only in place of this one: a user gone to another program meanwhile stays there.
void TfProgresso::RestituisciFuoco(bool attiva)
{
    const QPointer<QWidget> fuoco = std::exchange(fuoco_, nullptr);
    if (!fuoco || !fuoco->isVisible() || !fuoco->isEnabled())
        return;
    if (attiva)
        fuoco->window()->activateWindow();
    fuoco->setFocus(Qt::OtherFocusReason);
}

// While the work runs the menus and toolbars wait too: a command started in between would change
// the engine's translation and options under the running work.
void TfProgresso::BloccaComandi(bool blocca)
{
    QWidget* principale = parentWidget();
    if (!principale)
        return;
    if (blocca)
        principale->setCursor(Qt::WaitCursor);
    else
        principale->unsetCursor();
    for (QToolBar* barra : principale->findChildren<QToolBar*>())
        barra->setEnabled(!blocca);
    for (QMenuBar* menu : principale->findChildren<QMenuBar*>())
        menu->setEnabled(!blocca);
}

void TfProgresso::Annulla()
{
    Tag = 1;
    // The work goes on to its next check: what its events let go meanwhile waits for its Termina.
    Nascondi();
}

void TfProgresso::SetMassimo(int massimo)
{
    pbBar->setMaximum(massimo);
}

void TfProgresso::SetProgresso(int progresso)
{
    pbBar->setValue(progresso);
}

void TfProgresso::SetPercentuale(int percentuale)
{
    pbBar->setValue(std::min(percentuale, 99));
}

void TfProgresso::SetStato(const QString& testo)
{
    labStato->setText(testo);
}

int TfProgresso::Progresso() const
{
    return pbBar->value();
}

void TfProgresso::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    DisegnaSfondo(*this, sfondo_);
}

// Escape stops the work as Close does, as it closes every dialog.
void TfProgresso::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        Annulla();
    else
        QWidget::keyPressEvent(event);
}

// A close asked by the desktop stops the work as Close does; the window stays for the next one.
void TfProgresso::closeEvent(QCloseEvent* event)
{
    event->ignore();
    if (isVisible())
        Annulla();
}
