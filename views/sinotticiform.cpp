/*
 * Shows one row of the synoptic table in four read-only panes: Matthew, Mark and Luke side by
 * side, then the other books' passages. The constructor loads the table and builds a top panel
 * (section arrows, section list, the Gospels' up arrows), a splitter with the panes, and a bottom
 * panel (down arrows, Close, Help). On the first show, showEvent restores the frame, the pane
 * widths and the section from the settings. closeEvent writes them back. Each move goes through
 * VaiA or PassoVangelo into MostraSezione, which asks the engine session for the passages. Resize
 * events of the splitter and panels call SplitterMove to keep each arrow over its pane.
 */
#include "views/sinotticiform.h"

#include "app/apristrumento.h"
#include "app/comandi.h"
#include "app/contesto.h"
#include "app/contestoguida.h"
#include "app/finstandard.h"
#include "app/impostazioni.h"
#include "app/ipertesto.h"
#include "app/suggerimento.h"
#include "app/testomotore.h"
#include "engine/sessione.h"
#include "engine/testo.h"
#include "platform/ui/arrowbutton.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/nestedwait.h"
#include "platform/ui/richtextview.h"
#include "platform/ui/settings.h"
#include "platform/ui/testointerfaccia.h"
#include "views/doppioclic.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>

namespace {

const QString SezioneImpostazioni = QStringLiteral("Interfaccia\\Sinottici");
// The book number of each Gospel's pane.
constexpr int LibriVangeli[3] = {40, 41, 42};
const QColor ColoreAttivo(0, 84, 227);
const QColor ColoreInattivo(122, 150, 223);
constexpr int LatoFreccia = 20;
// The help topics of the window and of its four panes.
constexpr int ContestoGuida = 5650;
constexpr int ContestoGuidaPannelli = 5670;

// The arrow starts in the active colour and is parented to `genitore`, so Qt deletes it with that
// panel.
platform::TArrowButton* Freccia(QWidget* genitore, platform::TArrowButton::TButtonDirection direzione, int suggerimento)
{
    auto* freccia = new platform::TArrowButton(genitore);
    freccia->SetDirection(direzione);
    freccia->SetButtonColor(ColoreAttivo);
    freccia->resize(LatoFreccia, LatoFreccia);
    ImpostaSuggerimento(freccia, TestoInterfaccia(suggerimento));
    return freccia;
}

// The other passages of a row ("book chapter:verses" items) in the book names of the engine.
std::string AltriBrani(TTesto& testo, const std::string& campo)
{
    std::string brani;
    size_t inizio = 0;
    while (inizio < campo.size()) {
        // The field is split on commas; a trailing comma ends the loop because `inizio` passes the
        // end.
        size_t fine = campo.find(',', inizio);
        if (fine == std::string::npos)
            fine = campo.size();
        const std::string voce = campo.substr(inizio, fine - inizio);
        // An item without a space is dropped. Otherwise the number before the space becomes the
        // book name, and the space and the rest are kept. Example: "43 1:1-5,45 2:3" becomes
        // Libro(43) + " 1:1-5" + "," + Libro(45) + " 2:3".
        const size_t spazio = voce.find(' ');
        if (spazio != std::string::npos) {
            // atoi yields 0 when the text is not a number.
            const int libro = std::atoi(voce.substr(0, spazio).c_str());
            if (!brani.empty())
                brani += ',';
            brani += testo.Libro(libro);
            brani += voce.substr(spazio);
        }
        inizio = fine + 1;
    }
    return brani;
}

}  // namespace

TfSinottici::TfSinottici(ContestoApplicazione& contesto, const QString& cartellaDati, QWidget* owner)
    : QWidget(owner), contesto_(contesto)
{
    ImpostaContestoGuida(*this, 5650);
    setObjectName("Sinottici");
    setWindowTitle(TestoInterfaccia(8200));
    setMinimumWidth(180);
    if (contesto.Schemi())
        ColoriFinestra(*this, *contesto.Schemi(), Sfondo);
    if (InterfacciaRomena())
        setFont(QFont(QStringLiteral("Dezedo"), 9));
    // A failed load is only reported; the window is still built.
    if (!tabella_.Carica(cartellaDati.toStdString()))
        platform::showMessage({TestoInterfaccia(30200).arg(cartellaDati + "/sinottici.txt"), TestoInterfaccia(15),
                               platform::MessageIcon::Warning});

    panSu = new QWidget(this);
    panSu->setFixedHeight(57);
    arrSinistra = Freccia(panSu, platform::TArrowButton::arwLEFT, 8220);
    arrSinistra->setObjectName("arrSinistra");
    arrSinistra->move(8, 8);
    arrDestra = Freccia(panSu, platform::TArrowButton::arwRIGHT, 8220);
    arrDestra->setObjectName("arrDestra");
    cbSezione = new QComboBox(panSu);
    cbSezione->setObjectName("cbSezione");
    cbSezione->setMaxVisibleItems(12);
    ImpostaSuggerimento(cbSezione, TestoInterfaccia(8210));
    cbSezione->move(32, 8);
    // Items are numbered from 1, but item index n-1 equals the 0-based section. This lets
    // MostraSezione pass `sezione_` straight to setCurrentIndex.
    for (int n = 1; n <= TTabellaSinottica::nRighe; ++n)
        cbSezione->addItem(QString::number(n) + ". " + TestoInterfaccia(8300 + n - 1));

    splitter_ = new QSplitter(Qt::Horizontal, this);
    splitter_->setHandleWidth(3);
    splitter_->setOpaqueResize(true);
    splitter_->setChildrenCollapsible(false);
    const char* nomi[4] = {"reMatteo", "reMarco", "reLuca", "reAltro"};
    for (int i = 0; i < 4; ++i) {
        pannelli_[i] = new platform::RichTextView(splitter_);
        pannelli_[i]->setObjectName(nomi[i]);
        pannelli_[i]->setReadOnly(true);
        pannelli_[i]->setMinimumWidth(30);
        pannelli_[i]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        pannelli_[i]->setContextMenuPolicy(Qt::CustomContextMenu);
        // The filter records which pane gets the focus, for the Jump command.
        pannelli_[i]->installEventFilter(this);
        platform::RichTextView* pannello = pannelli_[i];
        SeguiConDoppioClic(*pannello, [this, pannello] { SeguiIpertesto(*pannello); });
        connect(pannello, &QWidget::customContextMenuRequested, this,
                [this, pannello](const QPoint& dove) { MostraMenu(*pannello, dove); });
        splitter_->addWidget(pannelli_[i]);
        // Only the fourth pane stretches, so extra width goes to it unless resizeEvent rescales
        // the Gospel panes.
        splitter_->setStretchFactor(i, i == 3 ? 1 : 0);
    }

    panGiu = new QWidget(this);
    panGiu->setFixedHeight(64);
    const int suggerimenti[3] = {8230, 8240, 8250};
    for (int g = 0; g < 3; ++g) {
        // Up arrows sit in the top panel and down arrows in the bottom one. Up steps the Gospel
        // backwards and down steps it forwards.
        arrSu[g] = Freccia(panSu, platform::TArrowButton::arwUP, suggerimenti[g]);
        arrSu[g]->setObjectName(QString("arrSu%1").arg(g + 1));
        arrGiu[g] = Freccia(panGiu, platform::TArrowButton::arwDOWN, suggerimenti[g]);
        arrGiu[g]->setObjectName(QString("arrGiu%1").arg(g + 1));
        connect(arrSu[g], &QAbstractButton::clicked, this, [this, g] { PassoVangelo(g, false); });
        connect(arrGiu[g], &QAbstractButton::clicked, this, [this, g] { PassoVangelo(g, true); });
    }
    bChiudi = new QPushButton(TestoInterfaccia(2520), panGiu);
    bChiudi->setObjectName("bChiudi");
    bChiudi->setToolTip(TestoInterfaccia(2521));
    bChiudi->adjustSize();
    bGuida = new QPushButton(TestoInterfaccia(2530), panGiu);
    bGuida->setObjectName("bGuida");
    bGuida->setToolTip(TestoInterfaccia(2531));
    bGuida->adjustSize();
    connect(bGuida, &QPushButton::clicked, this, [this] { contesto_.Servizi().MostraGuida(ContestoGuida); });

    auto* colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->setSpacing(0);
    colonna->addWidget(panSu);
    colonna->addWidget(splitter_, 1);
    colonna->addWidget(panGiu);

    // VaiA clamps through Limita, so a step past either end stays in the table.
    connect(arrSinistra, &QAbstractButton::clicked, this, [this] { VaiA(sezione_ - 1); });
    connect(arrDestra, &QAbstractButton::clicked, this, [this] { VaiA(sezione_ + 1); });
    connect(cbSezione, &QComboBox::activated, this, &TfSinottici::VaiA);
    connect(splitter_, &QSplitter::splitterMoved, this, &TfSinottici::SplitterMove);
    connect(bChiudi, &QPushButton::clicked, this, &QWidget::close);
    // The first pane is the default target, so the Jump command has a pane before any pane has had
    // the focus.
    pannelloAttivo_ = pannelli_[0];
    // These filters only watch for resizes, which move the arrows and buttons.
    splitter_->installEventFilter(this);
    panSu->installEventFilter(this);
    panGiu->installEventFilter(this);
    resize(441, 321);
}

void TfSinottici::paintEvent(QPaintEvent* evento)
{
    QWidget::paintEvent(evento);
    DisegnaSfondo(*this, Sfondo);
}

// Close is the window's cancel button: Escape presses it.
void TfSinottici::keyPressEvent(QKeyEvent* evento)
{
    // The keypad modifier is ignored; any other modifier lets the key through.
    if (evento->key() == Qt::Key_Escape && (evento->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        bChiudi->click();
        return;
    }
    QWidget::keyPressEvent(evento);
}

QWidget* TfSinottici::Cornice()
{
    // The frame is the MDI sub-window when the form is hosted in one, otherwise the form itself.
    auto* cornice = qobject_cast<QMdiSubWindow*>(parentWidget());
    return cornice ? static_cast<QWidget*>(cornice) : this;
}

void TfSinottici::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    // Only the first show restores the settings, so later shows keep what the user changed.
    if (mostrata_)
        return;
    mostrata_ = true;
    const platform::Settings& impostazioni = contesto_.Impostazioni();
    QWidget* cornice = Cornice();
    // Stato 1 is minimized and 2 maximized; any other value applies the saved bounds. Width is
    // kept to at least 180 and height to at least 120.
    const int stato = impostazioni.readInteger(SezioneImpostazioni, "Stato", 0, StatiFinestra);
    if (stato == 1) {
        cornice->showMinimized();
    } else if (stato == 2) {
        cornice->showMaximized();
    } else {
        const QRect attuale = cornice->geometry();
        cornice->setGeometry(
            impostazioni.readInteger(SezioneImpostazioni, "Sinistra", attuale.x(), Coordinata),
            impostazioni.readInteger(SezioneImpostazioni, "Cima", attuale.y(), Coordinata),
            std::max(impostazioni.readInteger(SezioneImpostazioni, "Larghezza", attuale.width(), Misura), 180),
            std::max(impostazioni.readInteger(SezioneImpostazioni, "Altezza", attuale.height(), Misura), 120));
    }
    // The default width of a Gospel pane is a quarter of the width after three 3-pixel handles: at
    // width 441, (441-9)/4 = 108.
    const int predefinita = (width() - 9) / 4;
    QList<int> larghezze;
    int usata = 0;
    for (int i = 1; i <= 3; ++i) {
        larghezze.append(std::max(
            30, impostazioni.readInteger(SezioneImpostazioni, QString("Splitter%1").arg(i), predefinita, Misura)));
        usata += larghezze.back();
    }
    // The fourth pane takes what is left, but at least 30. With three panes of 108 in a 441-wide
    // splitter, that is 441-324-9 = 108.
    larghezze.append(std::max(30, splitter_->width() - usata - 9));
    splitter_->setSizes(larghezze);
    // Until this is set, resizeEvent sees 0 and does not rescale, so restoring the frame cannot
    // distort the saved widths.
    LarghezzaPrecedente = width();
    sezione_ = TTabellaSinottica::Limita(impostazioni.readInteger(SezioneImpostazioni, "Brano", 0, Conteggio));
    // The arrows are placed only after the widths are set, so each sits over its pane.
    SplitterMove();
    MostraSezione();
}

void TfSinottici::closeEvent(QCloseEvent* evento)
{
    platform::Settings& impostazioni = contesto_.Impostazioni();
    QWidget* cornice = Cornice();
    // The bounds are written only for a normal frame, so a minimized or maximized close keeps the
    // last normal bounds.
    const int stato = cornice->isMinimized() ? 1 : cornice->isMaximized() ? 2 : 0;
    impostazioni.writeInteger(SezioneImpostazioni, "Stato", stato);
    if (stato == 0) {
        impostazioni.writeInteger(SezioneImpostazioni, "Sinistra", cornice->x());
        impostazioni.writeInteger(SezioneImpostazioni, "Cima", cornice->y());
        impostazioni.writeInteger(SezioneImpostazioni, "Larghezza", cornice->width());
        impostazioni.writeInteger(SezioneImpostazioni, "Altezza", cornice->height());
    }
    const QList<int> larghezze = splitter_->sizes();
    // Only the three Gospel widths are saved; showEvent derives the fourth.
    for (int i = 0; i < 3 && i < larghezze.size(); ++i)
        impostazioni.writeInteger(SezioneImpostazioni, QString("Splitter%1").arg(i + 1), larghezze[i]);
    impostazioni.writeInteger(SezioneImpostazioni, "Brano", sezione_);
    QWidget::closeEvent(evento);
}

// The Gospel panes keep their share of the window's width.
void TfSinottici::resizeEvent(QResizeEvent* evento)
{
    QWidget::resizeEvent(evento);
    // Each Gospel pane scales by new width / old width, truncated. For example, 108 at 441 becomes
    // 216 at 882. The fourth pane gets the remainder, never below 0.
    if (LarghezzaPrecedente > 0 && width() != LarghezzaPrecedente) {
        QList<int> larghezze = splitter_->sizes();
        int usata = 0;
        for (int i = 0; i < 3; ++i) {
            larghezze[i] = larghezze[i] * width() / LarghezzaPrecedente;
            usata += larghezze[i];
        }
        larghezze[3] = std::max(0, splitter_->width() - usata - 3 * splitter_->handleWidth());
        splitter_->setSizes(larghezze);
    }
    LarghezzaPrecedente = width();
    SplitterMove();
}

bool TfSinottici::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (evento->type() == QEvent::Resize && (oggetto == splitter_ || oggetto == panSu || oggetto == panGiu))
        SplitterMove();
    if (evento->type() == QEvent::FocusIn)
        for (platform::RichTextView* pannello : pannelli_)
            if (oggetto == pannello)
                pannelloAttivo_ = pannello;
    // The base filter is always called, so the panes and panels still get every event.
    return QWidget::eventFilter(oggetto, evento);
}

// Places the controls of the panels: each Gospel's arrows centred over its pane.
void TfSinottici::SplitterMove()
{
    // Right arrow 28 px from the right edge; the section list fills the space between the two
    // arrows, at least 40 wide.
    arrDestra->move(panSu->width() - 28, 8);
    cbSezione->resize(std::max(40, panSu->width() - 64), cbSezione->sizeHint().height());
    // Help is placed first, 8 px from the bottom-right corner, because Close is placed 9 px to its
    // left.
    bGuida->move(panGiu->width() - bGuida->width() - 8, panGiu->height() - bGuida->height() - 8);
    bChiudi->move(bGuida->x() - bChiudi->width() - 9, bGuida->y());
    for (int g = 0; g < 3; ++g) {
        // Pane x is taken as a position in the panels because the layout has no margins and the
        // splitter spans the whole width.
        const int centro = pannelli_[g]->x() + pannelli_[g]->width() / 2 - LatoFreccia / 2;
        arrSu[g]->move(centro, 32);
        arrGiu[g]->move(centro, 8);
    }
}

void TfSinottici::VaiA(int sezione)
{
    sezione_ = TTabellaSinottica::Limita(sezione);
    MostraSezione();
}

void TfSinottici::PassoVangelo(int vangelo, bool avanti)
{
    // The table decides the next row in that Gospel's order.
    sezione_ = tabella_.Passo(sezione_, vangelo, avanti);
    MostraSezione();
}

void TfSinottici::MostraSezione()
{
    // Without an engine, the panes and controls keep what they show.
    if (!contesto_.HaMotore())
        return;
    // The passages alone: the notes would crowd the narrow panes.
    SessioneMotore sessione = contesto_.Sessione();
    sessione.Formato().SetNote(qrlNoteNessuna);
    TTesto& testo = sessione.Testo();
    for (int g = 0; g < 3; ++g) {
        const std::string campo = tabella_.Campo(sezione_, g);
        // The row's field decides the arrow colour; an empty field hides that Gospel's arrows and
        // clears its pane.
        const QColor colore = TTabellaSinottica::Marcato(campo) ? ColoreAttivo : ColoreInattivo;
        for (platform::TArrowButton* freccia : {arrSu[g], arrGiu[g]}) {
            freccia->SetButtonColor(colore);
            freccia->setVisible(!campo.empty());
        }
        std::string brano = campo;
        // Every 'x' is removed from the field before it is appended to the Gospel's first
        // recognised abbreviation and sent to Brano.
        brano.erase(std::remove(brano.begin(), brano.end(), 'x'), brano.end());
        pannelli_[g]->loadRtf(
            campo.empty() ? std::string() : testo.Brano(testo.PrimaAbbreviazioneRiconosciuta(LibriVangeli[g]) + brano));
    }
    // The fourth pane is loaded from table column 3, through AltriBrani.
    const std::string altri = AltriBrani(testo, tabella_.Campo(sezione_, 3));
    pannelli_[3]->loadRtf(altri.empty() ? std::string() : testo.Brano(altri));
    cbSezione->setCurrentIndex(sezione_);
    // The left arrow is disabled on row 0 and the right arrow on the last row.
    arrSinistra->setEnabled(sezione_ > 0);
    arrDestra->setEnabled(sezione_ < TTabellaSinottica::nRighe - 1);
}

bool TfSinottici::AccettaComando(const QString& nome) const
{
    // Only the Jump command is accepted; it follows the link in the pane that last had the focus.
    return nome == comandi::EditJump1;
}

void TfSinottici::EseguiComando(const QString& nome)
{
    if (nome == comandi::EditJump1)
        SeguiIpertesto(*pannelloAttivo_);
}

// The panes belong to no note window and no collection: a note link without a collection leads
// to the hypertext notes, a file link to the program's folder.
void TfSinottici::SeguiIpertesto(const platform::RichTextView& pannello)
{
    GestisciIpertesto(contesto_, pannello, 1, {});
}

void TfSinottici::MostraMenu(platform::RichTextView& pannello, const QPoint& dove)
{
    QMenu menu(this);
    // Copy is enabled only when the pane has a selection.
    QAction* copia = menu.addAction(TestoInterfaccia(230), &pannello, &QTextEdit::copy);
    copia->setObjectName("pmCopia");
    copia->setStatusTip(TestoInterfaccia(231));
    copia->setEnabled(pannello.textCursor().hasSelection());
    // The pane is captured by reference; this is valid because exec below blocks until the local
    // menu closes.
    QAction* salta = menu.addAction(TestoInterfaccia(290), this, [this, &pannello] { SeguiIpertesto(pannello); });
    salta->setObjectName("pmIper");
    salta->setStatusTip(TestoInterfaccia(291));
    // The panes' topic is the window's.
    QAction* guida = menu.addAction(TestoInterfaccia(2540), this,
                                    [this] { contesto_.Servizi().MostraGuida(ContestoGuidaPannelli); });
    guida->setObjectName("pmGuida");
    guida->setStatusTip(TestoInterfaccia(2541));
    const platform::NestedWait attesa;
    menu.exec(pannello.viewport()->mapToGlobal(dove));
}

TfSinottici& ApriSinottici(ContestoApplicazione& contesto, const QString& cartellaDati)
{
    // The factory runs only when ApriStrumento needs a new window; the size matches the
    // constructor's.
    return ApriStrumento<TfSinottici>(
        contesto, [&] { return new TfSinottici(contesto, cartellaDati); }, QSize(441, 321));
}

void CollegaSinottici(ContestoApplicazione& contesto, const QString& cartellaDati)
{
    // `contesto` is captured by reference, so it must outlive the connected command. The folder is
    // copied into the lambda.
    contesto.Comandi().Collega(comandi::ToolsSynoptics1,
                               [&contesto, cartellaDati] { ApriSinottici(contesto, cartellaDati); });
}
