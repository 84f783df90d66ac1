/*
 * Shows tip-of-the-day texts, which are interface texts numbered from 8830 up to the first empty
 * one, and keeps the stored tip number. Its sign says whether tips show at start; its size is the
 * 1-based tip shown. The constructor loads the texts and the number and shows a tip. Next advances
 * the number, the check box flips its sign, and the destructor advances it once more and writes it
 * back, so the next opening shows the following tip.
 */
#include "shell/suggerimenti.h"

#include "app/contestoguida.h"
#include "app/impostazioni.h"
#include "app/suggerimento.h"
#include "platform/ui/testointerfaccia.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <climits>

namespace numerosuggerimento {

// 0 and INT_MIN, which cannot be negated, become -1; a size beyond the count wraps to 1 and keeps
// its sign. With 5 tips, 6 gives 1, -7 gives -1, and -3 stays -3.
int Normalizzato(int numero, int quanti)
{
    if (numero == 0 || numero == INT_MIN)
        return -1;
    const int assoluto = numero < 0 ? -numero : numero;
    if (assoluto > quanti)
        return numero < 0 ? -1 : 1;
    return numero;
}

// Steps away from zero and keeps the sign, with 0 giving -1; the wrap is left to Normalizzato,
// e.g. 5 of 5 becomes 6, which is read back as 1.
int Successivo(int numero)
{
    return numero <= 0 ? numero - 1 : numero + 1;
}

}  // namespace numerosuggerimento

// A top-level window that stays above the others and is deleted when closed, which runs the
// destructor that stores the number.
TfSuggerimento::TfSuggerimento(platform::Settings& registro, QAction* voce, QAction* separatore, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint), registro_(registro), voce_(voce)
{
    ImpostaContestoGuida(*this, 7410);
    setObjectName("TfSuggerimento");
    setAttribute(Qt::WA_DeleteOnClose);

    auto* panSugg = new QFrame(this);
    panSugg->setObjectName("panSugg");
    panSugg->setFrameShape(QFrame::Box);
    panSugg->setAutoFillBackground(true);
    QPalette bianco = panSugg->palette();
    bianco.setColor(QPalette::Window, Qt::white);
    bianco.setColor(QPalette::WindowText, Qt::black);
    panSugg->setPalette(bianco);
    labSuggTitle_ = new QLabel(panSugg);
    labSuggTitle_->setObjectName("labSuggTitle");
    QFont grande = labSuggTitle_->font();
    grande.setPointSizeF(grande.pointSizeF() * 1.6);
    grande.setBold(true);
    labSuggTitle_->setFont(grande);
    labSugg_ = new QLabel(panSugg);
    labSugg_->setObjectName("labSugg");
    labSugg_->setWordWrap(true);
    labSugg_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    labSugg_->setMinimumSize(320, 110);
    auto* testoPannello = new QVBoxLayout(panSugg);
    testoPannello->addWidget(labSuggTitle_);
    testoPannello->addWidget(labSugg_, 1);

    cbMostraSugg_ = new QCheckBox(this);
    cbMostraSugg_->setObjectName("cbMostraSugg");
    butProssSugg_ = new QPushButton(this);
    butProssSugg_->setObjectName("butProssSugg");
    butChiudi_ = new QPushButton(this);
    butChiudi_->setObjectName("butChiudi");
    butChiudi_->setDefault(true);
    // The window opens with the keyboard on Close, the button Enter presses.
    butChiudi_->setFocus();
    auto* chiudi = new QAction(this);
    chiudi->setShortcut(Qt::Key_Escape);
    addAction(chiudi);

    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(cbMostraSugg_);
    pulsanti->addStretch(1);
    pulsanti->addWidget(butProssSugg_);
    pulsanti->addWidget(butChiudi_);
    auto* tutto = new QVBoxLayout(this);
    tutto->addWidget(panSugg, 1);
    tutto->addLayout(pulsanti);

    // Fills suggerimenti_, which the normalisation below needs; without tips the raw number is
    // kept and is only made non-positive further down.
    ImpostaTesti();
    numero_ = Leggi(registro_, impostazioni::Suggerimento);
    if (!suggerimenti_.isEmpty())
        numero_ = numerosuggerimento::Normalizzato(numero_, suggerimenti_.size());
    cbMostraSugg_->setChecked(numero_ > 0);
    // The Help menu's item is checked while tips show at start, also at the start's own tip and
    // whatever the click that opened the window did to the mark.
    if (voce_) {
        voce_->setCheckable(true);
        voce_->setChecked(numero_ > 0);
        // While the window lives, the Help item stays disabled; the destructor enables it again.
        voce_->setEnabled(false);
    }

    connect(cbMostraSugg_, &QCheckBox::toggled, this, [this](bool mostra) {
        // Only the sign follows the check box and the position is kept: unchecking at tip 3 gives
        // -3.
        const int assoluto = numero_ < 0 ? -numero_ : numero_;
        numero_ = mostra ? assoluto : -assoluto;
    });
    connect(butProssSugg_, &QPushButton::clicked, this, [this] {
        // With 4 tips, Next at 4 gives 5, which MostraSuggerimento wraps to 1.
        numero_ = numerosuggerimento::Successivo(numero_);
        MostraSuggerimento();
    });
    connect(butChiudi_, &QPushButton::clicked, this, &QWidget::close);
    connect(chiudi, &QAction::triggered, this, &QWidget::close);

    if (suggerimenti_.isEmpty()) {
        // With no tips the number is made non-positive, so once the destructor stores it tips no
        // longer show at start; the Help item and its separator are hidden.
        numero_ = numero_ > 0 ? -numero_ : numero_;
        if (voce_)
            voce_->setVisible(false);
        if (separatore)
            separatore->setVisible(false);
        return;
    }
    MostraSuggerimento();
}

TfSuggerimento* TfSuggerimento::Apri(platform::Settings& registro, QAction* voce, QAction* separatore, QWidget* owner)
{
    auto* finestra = new TfSuggerimento(registro, voce, separatore, owner);
    if (finestra->suggerimenti_.isEmpty()) {
        // Deleting still runs the destructor, which stores the number and enables the Help item
        // again.
        delete finestra;
        return nullptr;
    }
    // In the middle of the screen, whether the start or the Help menu opens it.
    finestra->adjustSize();
    if (const QScreen* schermo = owner ? owner->screen() : QGuiApplication::primaryScreen())
        finestra->move(schermo->availableGeometry().center() - finestra->rect().center());
    finestra->show();
    finestra->activateWindow();
    return finestra;
}

TfSuggerimento::~TfSuggerimento()
{
    if (voce_) {
        voce_->setCheckable(true);
        voce_->setChecked(numero_ > 0);
        voce_->setEnabled(true);
    }
    // The number is stored unnormalised: tip 5 of 5 is saved as 6 and becomes 1 when read back.
    if (!suggerimenti_.isEmpty())
        numero_ = numerosuggerimento::Successivo(numero_);
    Scrivi(registro_, impostazioni::Suggerimento, numero_);
}

void TfSuggerimento::ImpostaTesti()
{
    setWindowTitle(TestoInterfaccia(8800));
    labSuggTitle_->setText(TestoInterfaccia(8800) + "...");
    cbMostraSugg_->setText(TestoInterfaccia(8820));
    ImpostaSuggerimento(cbMostraSugg_, TestoInterfaccia(8821));
    butProssSugg_->setText(TestoInterfaccia(8810));
    ImpostaSuggerimento(butProssSugg_, TestoInterfaccia(8811));
    butChiudi_->setText(TestoInterfaccia(70));
    ImpostaSuggerimento(butChiudi_, TestoInterfaccia(2521));
    suggerimenti_.clear();
    // Texts are taken in unbroken sequence: the first empty number ends the list, so a gap hides
    // every later tip.
    for (int n = 8830;; ++n) {
        const QString testo = TestoInterfaccia(n);
        if (testo.isEmpty())
            break;
        suggerimenti_ << testo;
    }
}

void TfSuggerimento::changeEvent(QEvent* evento)
{
    QWidget::changeEvent(evento);
    if (evento->type() != QEvent::LanguageChange)
        return;
    // Reloads every text and the tip list; when the window closes it is deleted, so an empty list
    // is never indexed.
    ImpostaTesti();
    // A language without tips has nothing to show here.
    if (suggerimenti_.isEmpty())
        close();
    else
        MostraSuggerimento();
}

// As in a dialog: Enter presses the focused button, else Close.
void TfSuggerimento::keyPressEvent(QKeyEvent* evento)
{
    const bool invio = evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter;
    // Only a bare Enter, on the main keyboard or the keypad, clicks a button; with any other
    // modifier the base class handles the key.
    if (invio && (evento->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // When focus is on the check box rather than a push button, Close is clicked.
        auto* pulsante = qobject_cast<QPushButton*>(focusWidget());
        (pulsante ? pulsante : butChiudi_)->click();
        return;
    }
    QWidget::keyPressEvent(evento);
}

QString TfSuggerimento::TestoMostrato() const
{
    return labSugg_->text();
}

void TfSuggerimento::MostraSuggerimento()
{
    // Normalising first keeps the index between 1 and the count; an empty list must not reach
    // here.
    numero_ = numerosuggerimento::Normalizzato(numero_, suggerimenti_.size());
    labSugg_->setText(suggerimenti_[(numero_ < 0 ? -numero_ : numero_) - 1]);
}
