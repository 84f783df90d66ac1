#include "shell/barrastato.h"

#include "app/menu.h"
#include "app/tipofinestra.h"
#include "app/traduzionenonaperta.h"
#include "platform/ui/cursoreattesa.h"
#include "platform/ui/testointerfaccia.h"
#include "shell/principale.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolBar>

#include <algorithm>

namespace {

// A menu caption back to the name it shows: "&&" stands for "&".
QString NomeDiVoce(const QAction* voce)
{
    QString testo = voce->text();
    return testo.replace("&&", "&");
}

}  // namespace

TBarraStato::TBarraStato(TfPrincipale& principale)
    : QObject(&principale), principale_(principale),
      barra_(principale.statusBar()), pannelliMenu_{principale.PannelloStato(2), principale.PannelloStato(3)}
{
    setObjectName("BarraStato");
    principale.installEventFilter(this);
    barra_->installEventFilter(this);
    for (QLabel* pannello : pannelliMenu_)
        pannello->installEventFilter(this);
    for (const char* nome : {menu::pmTradStato, menu::pmNotaStato})
        connect(principale.Menu(nome), &QMenu::triggered, this, &TBarraStato::StatusBarMenuClick);
    connect(principale.findChild<QMdiArea*>("ClientMDI"), &QMdiArea::subWindowActivated, this,
            &TBarraStato::FinestraAttiva);
    // Whatever makes a translation current (a script too), the panel names it, and its pop-up
    // ticks the same one.
    connect(&principale.Contesto(), &ContestoApplicazione::TraduzioneCorrenteCambiata, this, [this](int traduzione) {
        principale_.PannelloStato(2)->setText(principale_.Contesto().Traduzioni().value(traduzione));
    });
    Ridimensiona();
}

std::array<int, 4> TBarraStato::LarghezzePannelli(int larghezza)
{
    const int p0 = std::min(larghezza / 3, 300);
    const int p1 = std::min(larghezza / 3, 175);
    const int p2 = (larghezza - p1 - p0) / 2;
    return {p0, p1, p2, larghezza - p0 - p1 - p2};
}

void TBarraStato::Ridimensiona()
{
    std::array<int, 4> larghezze = LarghezzePannelli(barra_->width());
    // The last panel gives up what the spacing between panels and the size grip take, or the
    // layout would squeeze the panels over each other.
    constexpr int kSpaziEGriglia = 40;
    larghezze[3] = std::max(0, larghezze[3] - kSpaziEGriglia);
    // A hint longer than the first panel takes the room it needs from the panels after it, in
    // their order, so that it reads whole; with a shorter text they have their widths back.
    // (The label's own size hint is never less than its width: it would keep the room once taken.)
    const QLabel* primo = principale_.PannelloStato(0);
    const QFontMetrics misure = primo->fontMetrics();
    int manca = misure.horizontalAdvance(primo->text()) + misure.horizontalAdvance(u'x') + 2 * primo->frameWidth() -
        larghezze[0];
    for (size_t i = 1; i < larghezze.size() && manca > 0; ++i) {
        const int presa = std::min(manca, larghezze[i]);
        larghezze[i] -= presa;
        larghezze[0] += presa;
        manca -= presa;
    }
    for (size_t i = 0; i < larghezze.size(); ++i)
        principale_.PannelloStato(static_cast<int>(i))->setFixedWidth(std::max(0, larghezze[i]));
}

// Only pointers kept at construction are compared here: the filter also sees the events of the
// main window's own destruction.
bool TBarraStato::eventFilter(QObject* oggetto, QEvent* evento)
{
    switch (evento->type()) {
    case QEvent::StatusTip:
        if (oggetto != &principale_)
            return false;
        // Hints go to panel 0 unless a window asked to keep the panel once.
        if (principale_.SuggerimentoStato) {
            principale_.PannelloStato(0)->setText(static_cast<QStatusTipEvent*>(evento)->tip());
            Ridimensiona();
        }
        principale_.SuggerimentoStato = true;
        return true;
    // A new text in a panel asks the bar for a new layout: the first panel's may need more room.
    case QEvent::Resize:
    case QEvent::LayoutRequest:
        if (oggetto == barra_)
            Ridimensiona();
        return false;
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(evento);
        for (int i = 0; i < 2; ++i)
            if (oggetto == pannelliMenu_[static_cast<size_t>(i)] && mouse->button() == Qt::LeftButton) {
                ApriMenu(i + 2, mouse->globalPosition().toPoint());
                return true;
            }
        return false;
    }
    default:
        return false;
    }
}

void TBarraStato::ApriMenu(int pannello, const QPoint& dove)
{
    QMenu* menu = principale_.Menu(pannello == 2 ? menu::pmTradStato : menu::pmNotaStato);
    const ContestoApplicazione& contesto = principale_.Contesto();
    const QString attuale =
        pannello == 2 ? contesto.Traduzioni().value(contesto.TraduzioneCorrente()) : principale_.CollezioneIpertesto;
    for (QAction* voce : menu->actions()) {
        voce->setEnabled(true);
        voce->setCheckable(true);
        voce->setChecked(NomeDiVoce(voce) == attuale);
    }
    menu->popup(dove);
}

void TBarraStato::StatusBarMenuClick(QAction* voce)
{
    const int tag = voce->data().toInt();
    if (tag == -1) {
        principale_.CollezioneIpertesto = NomeDiVoce(voce);
        principale_.CollezionePredefinita = principale_.CollezioneIpertesto;
        principale_.PannelloStato(3)->setText(principale_.CollezioneIpertesto);
        return;
    }
    ContestoApplicazione& contesto = principale_.Contesto();
    const int prima = contesto.TraduzioneCorrente();
    if (tag == prima || tag < 0 || tag >= contesto.Traduzioni().size())
        return;
    CursoreAttesa attesa;
    // A translation that cannot be opened leaves the current one, its flags and its panel.
    if (!contesto.RendiCorrente(tag, principale_.CollezionePredefinita)) {
        AvvisaTraduzioneNonAperta(contesto, tag);
        return;
    }
    std::vector<int>& flag = contesto.FlagTraduzioni();
    if (prima >= 0)
        flag[static_cast<size_t>(prima)] = 0;
    flag[static_cast<size_t>(tag)] |= 3;
    principale_.PannelloStato(2)->setText(contesto.Traduzioni()[tag]);
    // The search and the word chooser work on the current translation: they close with it.
    const QList<QMdiSubWindow*> finestre = principale_.findChild<QMdiArea*>("ClientMDI")->subWindowList();
    for (qsizetype i = finestre.size() - 1; i >= 0; --i) {
        const QString titolo = finestre[i]->windowTitle();
        if (titolo == TestoInterfaccia(3600) || titolo == TestoInterfaccia(3000))
            finestre[i]->close();
    }
}

void TBarraStato::FinestraAttiva(QMdiSubWindow* finestra)
{
    // The area reports no window also when the program loses the focus; that changes nothing.
    if (!finestra && !principale_.findChild<QMdiArea*>("ClientMDI")->subWindowList().isEmpty())
        return;
    const TipoFinestra tipo = TipoDi(finestra);
    const bool editor = finestra && Editore(tipo);
    const bool sfoglia = finestra && tipo == TipoFinestra::Sfogliare;
    const QString titolo = editor ? TestoInterfaccia(1) + " - " + finestra->windowTitle() : TestoInterfaccia(1);
    if (principale_.windowTitle() != titolo)
        principale_.setWindowTitle(titolo);
    // A document saved under another name keeps the caption up to date.
    disconnect(titolo_);
    if (finestra)
        titolo_ = connect(finestra, &QWidget::windowTitleChanged, this, [this, finestra] {
            if (principale_.findChild<QMdiArea*>("ClientMDI")->activeSubWindow() == finestra)
                FinestraAttiva(finestra);
        });
    auto* navig = principale_.findChild<QToolBar*>("tbNavig");
    auto* edit = principale_.findChild<QToolBar*>("tbEdit");
    if (!navig || !edit || (navig->isHidden() && edit->isHidden()))
        return;
    // The bookmark manager moves browse windows too.
    const bool navigazione =
        sfoglia || (finestra && finestra->widget() && finestra->widget()->objectName() == "fSegnalibri");
    navig->setVisible(navigazione);
    edit->setVisible(!navigazione);
}
