/*
 * Styles the main window from the colour scheme and keeps the toolbar menu in step with the
 * toolbars. The constructor finds the MDI area and the toolbars by object name, loads the toolbar
 * picture, hooks up the menu's items and each toolbar's context menu, and applies the colours once
 * from the saved setting. ImpostaColori paints the toolbars and menus and reads the client
 * background, which DisegnaClient renders into one pixmap that is redrawn on every viewport
 * resize. PopupBarre sets the check marks just before the menu opens, and ClicBarre toggles the
 * toolbar an item stands for.
 */
#include "shell/aspetto.h"

#include "app/comandi.h"
#include "app/impostazioni.h"
#include "app/leggibilita.h"
#include "app/menu.h"
#include "app/schemi.h"
#include "app/suggerimento.h"
#include "platform/ui/testointerfaccia.h"
#include "shell/principale.h"
#include "views/vis.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStyle>
#include <QToolBar>

TAspetto::TAspetto(TfPrincipale& principale)
    : QObject(&principale), principale_(principale), area_(principale.findChild<QMdiArea*>("ClientMDI"))
{
    setObjectName("Aspetto");
    coloreClient_ = area_->palette().color(QPalette::Button);
    principale.Contesto().Schemi()->GetBitmap(SfondoBarre, "BarreSfondo");
    // The background pixmap is sized to the viewport, so it must be rebuilt whenever the viewport
    // changes size.
    area_->viewport()->installEventFilter(this);
    QMenu* menu = principale.Menu(menu::pmToolbar);
    // Each item runs the command named by its own object name, which ClicBarre then compares with
    // the toolbar commands.
    for (QAction* voce : menu->actions()) {
        voce->setCheckable(true);
        const QString nome = voce->objectName();
        principale.Contesto().Comandi().Collega(nome, [this, nome] { ClicBarre(nome); });
    }
    connect(menu, &QMenu::aboutToShow, this, &TAspetto::PopupBarre);
    // Right-clicking any toolbar pops up this same menu at the click, so its check marks also come
    // from PopupBarre.
    for (QToolBar* barra : Barre()) {
        barra->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(barra, &QWidget::customContextMenuRequested, this,
                [menu, barra](const QPoint& dove) { menu->popup(barra->mapToGlobal(dove)); });
    }
    if (auto* edit = principale.findChild<QToolBar*>("tbEdit"))
        connect(edit, &QToolBar::orientationChanged, this, &TAspetto::Forma);
    ImpostaColori(Leggi(principale.Registro(), impostazioni::ImmagineBarre));
}

QList<QToolBar*> TAspetto::Barre() const
{
    QList<QToolBar*> barre;
    for (const char* nome : {"tbMenu", "tbPrincipale", "tbEdit", "tbNavig", "tbInfo", "tbOrdine"})
        if (auto* barra = principale_.findChild<QToolBar*>(nome))
            barre.append(barra);
    return barre;
}

void TAspetto::ImpostaColori(bool sfondoBarre)
{
    const TSchemi& schemi = *principale_.Contesto().Schemi();
    const QPalette sistema = principale_.style()->standardPalette();
    const QColor barre = schemi.GetColore("BarreColore", sistema.color(QPalette::Button));
    // The picture is used only when it is wanted and actually loaded; a missing picture leaves the
    // plain colour.
    immagineBarre_ = sfondoBarre && !SfondoBarre.isNull();
    // The texts of the bars and menus stand out from the colour, or the picture, they lie on.
    const QColor fondoBarre = immagineBarre_ ? ColoreMedio(SfondoBarre) : barre;
    for (QToolBar* barra : Barre()) {
        QPalette colori = barra->palette();
        colori.setColor(QPalette::Window, barre);
        colori.setColor(QPalette::Button, barre);
        // The Window brush carries the picture, which tiles behind the bar, while Button keeps the
        // plain colour.
        if (immagineBarre_)
            colori.setBrush(QPalette::Window, QBrush(barre, SfondoBarre));
        for (const QPalette::ColorRole testo : {QPalette::WindowText, QPalette::ButtonText})
            TestoSu(colori, testo, fondoBarre);
        barra->setPalette(colori);
        // Without this the toolbar would not paint its palette's Window brush, and neither the
        // colour nor the picture would show.
        barra->setAutoFillBackground(true);
    }
    const QColor menu = schemi.GetColore("MenuColore", sistema.color(QPalette::Window));
    // Every menu that is a child of the main window gets the menu colour, with its text roles set
    // against that same colour.
    for (QMenu* m : principale_.findChildren<QMenu*>()) {
        QPalette colori = m->palette();
        colori.setColor(QPalette::Window, menu);
        colori.setColor(QPalette::Base, menu);
        for (const QPalette::ColorRole testo : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            TestoSu(colori, testo, menu);
        m->setPalette(colori);
    }
    TipoSfondoClient = schemi.GetIntero("PrincipaleSfondoTipo", 1);
    schemi.GetBitmap(SfondoClient, "PrincipaleSfondo");
    coloreClient_ = schemi.GetColore("PrincipaleSfondoColore", sistema.color(QPalette::Button));
    DisegnaClient();
}

// The empty window area: the main window's colour with the picture tiled, centred or stretched.
void TAspetto::DisegnaClient()
{
    const QSize misura = area_->viewport()->size();
    // Before layout the viewport can have no size; the resize that follows redraws through
    // eventFilter.
    if (misura.isEmpty())
        return;
    QPixmap fondo(misura);
    fondo.fill(coloreClient_);
    if (!SfondoClient.isNull()) {
        QPainter pittore(&fondo);
        const int w = SfondoClient.width();
        const int h = SfondoClient.height();
        switch (TipoSfondoClient) {
        case 1:
            pittore.fillRect(fondo.rect(), QBrush(SfondoClient));
            break;
        case 2:
            // Centred: a 200×100 picture on an 800×600 area is drawn at (300, 250). A picture
            // larger than the area starts at 0 on that side and is clipped.
            pittore.drawPixmap(std::max(0, (misura.width() - w) / 2), std::max(0, (misura.height() - h) / 2),
                               SfondoClient);
            break;
        case 3:
            pittore.drawPixmap(QRect(QPoint(0, 0), misura), SfondoClient);
            break;
        default:
            break;
        }
    }
    area_->setBackground(QBrush(fondo));
}

bool TAspetto::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (evento->type() == QEvent::Resize && oggetto == area_->viewport())
        DisegnaClient();
    return QObject::eventFilter(oggetto, evento);
}

// On a side the edit toolbar drops its wide font boxes.
void TAspetto::Forma(Qt::Orientation orientamento)
{
    auto* edit = principale_.findChild<QToolBar*>("tbEdit");
    for (QAction* posto : edit->actions()) {
        QWidget* controllo = edit->widgetForAction(posto);
        // A combo box sits in a widget action and is named by its widget; a separator has no
        // widget, so the action's own name is used.
        const QString nome = controllo ? controllo->objectName() : posto->objectName();
        if (nome == "cbFontTipo" || nome == "cbFontDim" || nome == "ToolbarSep97Ed")
            posto->setVisible(orientamento == Qt::Horizontal);
    }
}

void TAspetto::PopupBarre()
{
    auto visibile = [this](const char* nome) {
        auto* barra = principale_.findChild<QToolBar*>(nome);
        return barra && !barra->isHidden();
    };
    // The edit item stands for the navigation toolbar while the active window is a TfVis, so its
    // caption, tooltip and check mark follow that.
    const bool sfoglia = TfVis::DiFinestra(area_->currentSubWindow()) != nullptr;
    QAction* edit = principale_.Voce(comandi::pmTBEdit);
    edit->setText(TestoInterfaccia(sfoglia ? 994 : 992));
    ImpostaSuggerimento(edit, TestoInterfaccia(sfoglia ? 995 : 993));
    principale_.Voce(comandi::pmTBPrincipale)->setChecked(visibile("tbPrincipale"));
    edit->setChecked(visibile("tbEdit") || visibile("tbNavig"));
    // This item shows the user's wish rather than the toolbar's visibility, because TBarraOrdine
    // also hides the order toolbar when no ordered note is active.
    principale_.Voce(comandi::pmTBOrdine)->setChecked(principale_.OrdineVisibile);
    principale_.Voce(comandi::pmTBInfo)->setChecked(visibile("tbInfo"));
}

void TAspetto::ClicBarre(const QString& voce)
{
    auto scambia = [this](const char* nome) {
        if (auto* barra = principale_.findChild<QToolBar*>(nome))
            barra->setVisible(barra->isHidden());
    };
    // The edit item toggles tbNavig instead while a TfVis window is active, as in PopupBarre. The
    // order item only flips OrdineVisibile and shows or hides no toolbar here.
    if (voce == comandi::pmTBPrincipale)
        scambia("tbPrincipale");
    else if (voce == comandi::pmTBEdit)
        scambia(TfVis::DiFinestra(area_->currentSubWindow()) ? "tbNavig" : "tbEdit");
    else if (voce == comandi::pmTBInfo)
        scambia("tbInfo");
    else if (voce == comandi::pmTBOrdine)
        principale_.OrdineVisibile = !principale_.OrdineVisibile;
}
