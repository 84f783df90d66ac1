#include "views/vis.h"

#include "app/comandi.h"
#include "app/contesto.h"
#include "app/contestoguida.h"
#include "app/finstandard.h"
#include "app/schemi.h"
#include "app/segnalibrotrascinato.h"
#include "app/testomotore.h"
#include "app/traduzionepredefinita.h"
#include "engine/nomilibri.h"
#include "engine/rifcodificato.h"
#include "platform/ui/formattext.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/nestedwait.h"
#include "platform/ui/richtextview.h"
#include "platform/ui/testointerfaccia.h"
#include "views/doppioclic.h"
#include "views/righe.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusTipEvent>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Chapters and verses may arrive as the signed bytes of a code; anything else outside a byte
// would wrap when packed into one.
int Byte(int valore)
{
    if (valore < 0)
        valore += 256;
    return std::clamp(valore, 0, 255);
}

// A verse written with the book's name given, in the reference style of the options: for an online
// translation, which gives references back as their codes, and for a book no translation knows.
// Whether the book has one chapter only would cost a request to the server: the chapter is always
// written.
QString RiferimentoScritto(const TTesto& testo, const QString& nomeLibro, int capitolo, int versetto)
{
    const int tipo = testo.TipoRiferimento();
    return nomeLibro + (tipo == 3 ? ", " : " ") + QString::number(capitolo) +
        (tipo == 1       ? ":"
             : tipo == 2 ? ","
                         : ", ") +
        QString::number(versetto) + (tipo == 3 ? ":" : "");
}

bool LibroNoto(int libro)
{
    return libro >= 1 && libro <= TNomiLibri::nLibri;
}

}  // namespace

TfVis::TfVis(ContestoApplicazione& contesto, QWidget* owner) : QWidget(owner), contesto_(contesto)
{
    ImpostaContestoGuida(*this, 3100);
    ImpostaTipoFinestra(*this, TipoFinestra::Sfogliare);
    setAttribute(Qt::WA_DeleteOnClose);
    // The picture of the toolbar button that lists the translations to browse.
    setWindowIcon(QIcon::fromTheme("accessories-dictionary"));
    resize(330, 257);

    reTesto = new platform::RichTextView(this);
    reTesto->setObjectName("reTesto");
    reTesto->setGeometry(0, 0, 329, 225);
    reTesto->setReadOnly(true);
    reTesto->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    reTesto->setLineWrapMode(QTextEdit::WidgetWidth);
    // Copy waits for a selection.
    connect(reTesto, &QTextEdit::selectionChanged, this, [this] {
        if (contesto_.FinestraAttiva() == this)
            contesto_.Comandi().ImpostaAttiva(this);
    });
    reTesto->installEventFilter(this);
    reTesto->viewport()->installEventFilter(this);
    // The text still selects the word, as it does anywhere else.
    SeguiConDoppioClic(*reTesto, [this] { SeguiIpertesto(); });
    reTesto->setContextMenuPolicy(Qt::CustomContextMenu);
    RiceviSegnalibri(*reTesto);
    connect(reTesto, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& dove) { MostraMenu(*reTesto, dove); });
    if (contesto_.HaMotore()) {
        const TFormato& formato = contesto_.Testo().Formato;
        QFont font(DaMotore(formato.GetFontNome()));
        font.setPointSize(std::max(1, static_cast<int>(formato.FontDimensione())));
        reTesto->setFont(font);
    }

    cbSinc = new QCheckBox(this);
    cbSinc->setObjectName("cbSinc");
    cbSinc->setGeometry(0, 230, 121, 22);
    pulChiudi = new QPushButton(this);
    pulChiudi->setObjectName("pulChiudi");
    pulChiudi->setGeometry(166, 227, 75, 25);
    pulGuida = new QPushButton(this);
    pulGuida->setObjectName("pulGuida");
    pulGuida->setGeometry(250, 227, 75, 25);
    ApplicaSchema();

    cbSinc->setText(TestoInterfaccia(7040));
    cbSinc->setToolTip(TestoInterfaccia(7041));
    pulChiudi->setText(TestoInterfaccia(70));
    pulChiudi->setToolTip(TestoInterfaccia(2521));
    pulGuida->setText(TestoInterfaccia(2530));
    pulGuida->setToolTip(TestoInterfaccia(2531));
    // Without help pages the button would do nothing: it is enabled with the main window's Help
    // command, and opens the window's own topic.
    pulGuida->setEnabled(contesto_.Comandi().Abilitato(comandi::HelpHelp1));
    connect(pulGuida, &QPushButton::clicked, this, &TfVis::MostraGuida);
    if (InterfacciaRomena())
        setFont(contesto_.FontInterfaccia());
    connect(pulChiudi, &QPushButton::clicked, this, [this] {
        if (auto* sotto = qobject_cast<QMdiSubWindow*>(parentWidget()))
            sotto->close();
        else
            close();
    });

    timStato.setInterval(kIntervallo);
    connect(&timStato, &QTimer::timeout, this, &TfVis::TimStatoTick);
    // A text resized while its window was hidden (a frame being maximised hides it meanwhile)
    // flows again only when it shows: its bar's range changes then.
    connect(reTesto->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] {
        if (ancora_)
            RiportaAncora();
    });
    DisponiControlli();
}

TfVis::~TfVis() = default;

void TfVis::ApplicaSchema()
{
    const TSchemi* schemi = contesto_.Schemi();
    posSinc = cbSinc->x();
    posAnnulla = pulChiudi->x() - width();
    posGuida = pulGuida->x() - width();
    if (!schemi)
        return;
    ColoriFinestra(*this, *schemi, sfondo);
    latoSinc = schemi->GetIntero("VisualSincLato", 3);
    posSinc = schemi->GetDimensione("VisualSincPosizione", posSinc);
    latoAnnulla = schemi->GetIntero("VisualAnnullaLato", 3);
    posAnnulla = schemi->GetDimensione("VisualAnnullaPosizione", posAnnulla);
    latoGuida = schemi->GetIntero("VisualGuidaLato", 3);
    posGuida = schemi->GetDimensione("VisualGuidaPosizione", posGuida);
    minimo = QSize(schemi->GetIntero("VisualLarghezzaMinima", minimo.width()),
                   schemi->GetIntero("VisualAltezzaMinima", minimo.height()));
}

platform::RichTextView* TfVis::Controllo() const
{
    return reDestra ? reDestra : reTesto;
}

QList<TfVis*> TfVis::Finestre(const ContestoApplicazione& contesto)
{
    QList<TfVis*> finestre;
    for (QWidget* finestra : contesto.Finestre(TipoFinestra::Sfogliare))
        if (TfVis* vis = DiFinestra(finestra))
            finestre.append(vis);
    return finestre;
}

TfVis* TfVis::DiFinestra(QWidget* finestra)
{
    if (auto* sotto = qobject_cast<QMdiSubWindow*>(finestra))
        finestra = sotto->widget();
    auto* vis = qobject_cast<TfVis*>(finestra);
    return vis && TipoDi(vis) == TipoFinestra::Sfogliare ? vis : nullptr;
}

void TfVis::MostraInArea()
{
    contesto_.MostraInArea(*this, minimo);
}

SessioneMotore TfVis::Sessione() const
{
    return contesto_.Sessione(traduzione);
}

bool TfVis::AccettaComando(const QString& nome) const
{
    if (nome == comandi::EditCopy1)
        return Controllo()->textCursor().hasSelection();
    return nome == comandi::FilePrint1 || nome == comandi::EditJump1;
}

void TfVis::EseguiComando(const QString& nome)
{
    if (nome == comandi::EditCopy1)
        Controllo()->copy();
    else if (nome == comandi::FilePrint1)
        StampaSelezione();
    else if (nome == comandi::EditJump1)
        SeguiIpertesto();
}

OrigineIpertesto TfVis::Origine() const
{
    // A collection window's links name notes of its own collection; a translation window's, of
    // the collection that goes with the text.
    const QString collezione =
        traduzione < 0 || !contesto_.HaMotore() ? titolo : DaMotore(contesto_.Testo().CollezioneNote);
    return {collezione, titolo, nullptr};
}

void TfVis::SeguiIpertesto()
{
    GestisciIpertesto(contesto_, *Controllo(), 1, Origine());
}

void TfVis::RiceviSegnalibri(platform::RichTextView& controllo)
{
    ::RiceviSegnalibri(controllo, [this](const QString& brano) { BranoTrascinato(brano); });
}

// A collection window has no translation of its own: the passage is read in the default one (the
// current one when none of those is installed). A passage that holds no verse says so: the drop
// would otherwise look lost.
void TfVis::BranoTrascinato(const QString& brano)
{
    const int t = traduzione >= 0 ? traduzione : ScegliTraduzionePredefinita(contesto_.Traduzioni());
    ElencoBrani brani;
    int numero = 0;
    {
        SessioneMotore sessione = contesto_.Sessione(t);
        brani = sessione.Testo().ConverteRiferimento(AlMotore(brano));
        if (brani.size() >= 3)
            numero = sessione.Testo().LibroDiPosizione(LibroDiRif(brani));
    }
    if (brani.size() < 3) {
        const QString testo =
            brano.trimmed().isEmpty() ? TestoInterfaccia(7290) : platform::formatText(TestoInterfaccia(7012), brano);
        platform::showMessage({testo, TestoInterfaccia(15), platform::MessageIcon::Warning});
        return;
    }
    VaiA(numero, CapitoloDiRif(brani), VersettoDiRif(brani), true);
    if (brani.size() > 6)
        contesto_.Servizi().ElencaBrani(brano, t);
}

int TfVis::PosizioneLibro(int libro) const
{
    const TTesto& testo = contesto_.Testo();
    for (int p = 1; p <= 73; ++p)
        if (testo.LibroDiPosizione(p) == libro)
            return p;
    return libro;
}

QString TfVis::Didascalia(int l, int c, int v) const
{
    SessioneMotore sessione = Sessione();
    TTesto& testo = sessione.Testo();
    // The engine's name of a book it does not know is no word of the interface.
    if (!LibroNoto(l))
        return titolo + " (" + RiferimentoScritto(testo, TestoInterfaccia(7051), c, v) + ")";
    if (testo.VersioneOnline())
        return titolo + " (" + RiferimentoScritto(testo, DaMotore(testo.Abbreviazione(l)), c, v) + ")";
    const RifCodificato r = CreaRif(PosizioneLibro(l), c, v);
    return titolo + " (" + DaMotore(testo.FormattaRiferimento(r + r, 2)) + ")";
}

void TfVis::DidascaliaCima()
{
    if (libro <= 0)
        return;
    int l = 0, c = 0, v = 0;
    GetPosizioneCima(l, c, v);
    setWindowTitle(Didascalia(l, c, v));
}

void TfVis::VaiA(int nuovoLibro, int nuovoCapitolo, int nuovoVersetto, bool interattivo)
{
    nuovoCapitolo = Byte(nuovoCapitolo);
    nuovoVersetto = Byte(nuovoVersetto);
    // Compared with the verse shown on top: a reader who scrolled away from the position and asks
    // for it again is brought back there.
    int l = 0, c = 0, v = 0;
    GetPosizioneCima(l, c, v);
    if (l != nuovoLibro || c != nuovoCapitolo || v != nuovoVersetto) {
        ImpostaPosizione(nuovoLibro, nuovoCapitolo, nuovoVersetto, interattivo);
        if (interattivo)
            AggiungiCronologia();
    }
    if (contesto_.Cronologia().Indice() <= -2 && interattivo)
        AggiungiCronologia();
}

void TfVis::PostoEsistente(int& l, int& c, int& v) const
{
    c = std::max(1, Byte(c));
    v = std::max(1, Byte(v));
    SessioneMotore sessione = Sessione();
    const TTesto& testo = sessione.Testo();
    if (testo.VersioneOnline()) {
        if (!LibroNoto(l))
            l = c = v = 1;
        return;
    }
    const int p = LibroNoto(l) ? PosizioneLibro(l) : 0;
    if (p < 1 || p > testo.nLibri() || testo.nCapitoli(p) < 1) {
        int primo = 1;
        while (primo < testo.nLibri() && testo.nCapitoli(primo) < 1)
            ++primo;
        l = std::max(1, testo.LibroDiPosizione(primo));
        c = v = 1;
        return;
    }
    c = std::min(c, testo.nCapitoli(p));
    v = std::min(v, std::max(1, testo.nVersetti(p, c)));
}

void TfVis::ImpostaPosizione(int nuovoLibro, int nuovoCapitolo, int nuovoVersetto, bool interattivo)
{
    nuovoCapitolo = Byte(nuovoCapitolo);
    nuovoVersetto = Byte(nuovoVersetto);
    SessioneMotore sessione = Sessione();
    const TTesto& testo = sessione.Testo();
    if (nuovoLibro > testo.nLibri()) {
        libro = 0;
        return;
    }
    const int p = PosizioneLibro(nuovoLibro);
    const std::array<int, 3> prima{libro, capitolo, versetto};
    const QString titoloPrima = windowTitle();
    libro = nuovoLibro;
    // Chapter and verse are never 0, which no caption may name and no stored window may keep: a
    // book the translation does not hold keeps its first verse, with nothing to show.
    capitolo = libro > 0 ? std::clamp(nuovoCapitolo, 1, std::max(1, testo.nCapitoli(p))) : 1;
    versetto = libro > 0 ? std::clamp(nuovoVersetto, 1, std::max(1, testo.nVersetti(p, capitolo))) : 1;
    setWindowTitle(Didascalia(libro, capitolo, versetto));
    if (libro > 0)
        Mostra(interattivo);
    // A request to the server cancelled on the way: the window stays where it was.
    if (contesto_.RichiestaAnnullata()) {
        libro = prima[0];
        capitolo = prima[1];
        versetto = prima[2];
        setWindowTitle(titoloPrima);
    }
}

void TfVis::GetPosizione(int& l, int& c, int& v) const
{
    l = libro;
    c = capitolo;
    v = versetto;
}

void TfVis::GetPosizioneCima(int& l, int& c, int& v) const
{
    GetPosizione(l, c, v);
}

void TfVis::SetSinc(bool sinc)
{
    cbSinc->setChecked(sinc);
}

bool TfVis::GetSinc() const
{
    return cbSinc->isChecked();
}

void TfVis::AggiungiCronologia()
{
    SessioneMotore sessione = Sessione();
    const TTesto& testo = sessione.Testo();
    const QString separatore = testo.Formato.RifTipo() == qrlRifTipoDuePunti ? ":" : ",";
    contesto_.Cronologia().Aggiungi(DaMotore(testo.Abbreviazione(libro)) + " " + QString::number(capitolo) +
                                    separatore + QString::number(versetto));
}

void TfVis::GetRigheCima(QString& riga0, QString& riga1) const
{
    const QStringList righe = RigheTesto(*Controllo());
    const int f = Controllo()->firstVisibleLine();
    riga0 = righe.value(f);
    riga1 = f < righe.size() - 1 ? righe[f + 1] : kNessunaRiga;
}

void TfVis::RipristinaRighe(const QString& riga0, const QString& riga1)
{
    if (!Mostrata()) {
        righeCima0 = riga0;
        righeCima1 = riga1;
        return;
    }
    TrovaRighe(riga0, riga1, 0);
    DidascaliaCima();
}

void TfVis::TrovaRighe(const QString& riga0, const QString& riga1, int offset)
{
    const QStringList righe = RigheTesto(*Controllo());
    const int i = TrovaCoppiaRighe(righe, riga0, riga1);
    if (i < 0 || i >= righe.size() - 2)
        return;
    Blocco blocco(*this);
    Controllo()->scrollToLine(i + offset);
}

void TfVis::BloccaAggiornamento(bool blocca)
{
    if (blocca) {
        if (nBlocchi++ == 0)
            Controllo()->lockUpdates();
        return;
    }
    if (--nBlocchi <= 0) {
        if (nBlocchi == 0)
            Controllo()->unlockUpdates();
        nBlocchi = 0;
    }
}

void TfVis::Sincronizza(bool interattivo)
{
    if (!interattivo || !cbSinc->isChecked() || libro <= 0)
        return;
    for (TfVis* altra : Finestre(contesto_))
        if (altra != this && altra->GetSinc())
            altra->VaiA(libro, capitolo, versetto, false);
}

void TfVis::RiavviaTimer()
{
    timStato.stop();
    timStato.start();
}

void TfVis::TimStatoTick()
{
    timStato.stop();
    if (!Mostrata()) {
        if (contesto_.Occupato()) {
            timStato.start();
            return;
        }
        PrimaMostra();
    }
    // A modal window waits for work that may be using the engine (a search pumping its progress):
    // reading a link now would switch the engine's translation under that work.
    if (QApplication::activeModalWidget())
        return;
    // The link at the caret goes to the main window's status bar, as every hint does.
    QString descrizione = GestisciIpertesto(contesto_, *Controllo(), 0, Origine());
    if (!descrizione.isEmpty()) {
        const QString etichetta = TestoInterfaccia(948).section('|', 0, 0);
        descrizione = etichetta + ": " + descrizione;
    }
    QStatusTipEvent suggerimento(descrizione);
    QCoreApplication::sendEvent(this, &suggerimento);
}

void TfVis::PrimaMostra()
{
    const FlagTenuto occupato = contesto_.TieniOccupato();
    Blocco blocco(*this);
    timStato.setInterval(kIntervallo);
    Mostra(false);
    setWindowTitle(Didascalia(libro, capitolo, versetto));
    if (righeCima0 != kNessunaRiga && righeCima1 != kNessunaRiga) {
        TrovaRighe(righeCima0, righeCima1, 0);
        DidascaliaCima();
    }
}

void TfVis::MostraMenu(platform::RichTextView& pannello, const QPoint& dove)
{
    QMenu menu(this);
    menu.setObjectName("pmSfog");
    PreparaMenu(menu);
    const platform::NestedWait attesa;
    menu.exec(pannello.viewport()->mapToGlobal(dove));
}

void TfVis::PreparaMenu(QMenu& menu)
{
    QAction* copia = menu.addAction(TestoInterfaccia(230), Controllo(), &QTextEdit::copy);
    copia->setObjectName("pmCopia");
    copia->setStatusTip(TestoInterfaccia(231));
    copia->setEnabled(Controllo()->textCursor().hasSelection());
    QString testo = TestoInterfaccia(170);
    if (testo.endsWith("..."))
        testo.chop(3);
    QAction* stampa = menu.addAction(testo, this, &TfVis::StampaSelezione);
    stampa->setObjectName("pmStampa");
    stampa->setStatusTip(TestoInterfaccia(171));
    stampa->setEnabled(copia->isEnabled());
    QAction* salta = menu.addAction(TestoInterfaccia(290), this, &TfVis::SeguiIpertesto);
    salta->setObjectName("pmIper");
    salta->setStatusTip(TestoInterfaccia(291));
    QAction* guida = menu.addAction(TestoInterfaccia(2540), this, &TfVis::MostraGuida);
    guida->setObjectName("pmGuida");
    guida->setStatusTip(TestoInterfaccia(2541));
    guida->setEnabled(pulGuida->isEnabled());
}

void TfVis::MostraGuida()
{
    contesto_.Servizi().MostraGuida(ContestoGuidaDi(this));
}

std::unique_ptr<QTextDocument> TfVis::DocumentoSelezione() const
{
    auto documento = std::make_unique<QTextDocument>();
    documento->setDefaultFont(Controllo()->font());
    QTextCursor(documento.get()).insertFragment(Controllo()->textCursor().selection());
    documento->setMetaInformation(QTextDocument::DocumentTitle, titolo);
    return documento;
}

// Printed from a copy of the selection, not through the clipboard, which stays the user's.
void TfVis::StampaSelezione()
{
    if (!Controllo()->textCursor().hasSelection())
        return;
    QPrinter stampante;
    stampante.setDocName(titolo);
    QPrintDialog dialogo(&stampante, this);
    const platform::NestedWait attesa;
    if (dialogo.exec() != QDialog::Accepted)
        return;
    DocumentoSelezione()->print(&stampante);
}

void TfVis::DisponiControlli()
{
    const double s = logicalDpiX() / 96.0;
    const int w = width();
    const int h = height();
    struct Posto {
        QWidget* controllo;
        int lato;
        int pos;
        int x, y;
    } posti[] = {{cbSinc, latoSinc, posSinc, cbSinc->x(), cbSinc->y()},
                 {pulChiudi, latoAnnulla, posAnnulla, pulChiudi->x(), pulChiudi->y()},
                 {pulGuida, latoGuida, posGuida, pulGuida->x(), pulGuida->y()}};
    int alto = 0, destra = 0, basso = 0, sinistra = 0;
    for (Posto& p : posti) {
        const int cw = p.controllo->width();
        const int ch = p.controllo->height();
        switch (p.lato) {
        case 1:
            p.x = p.pos < 0 ? p.pos + w : p.pos;
            alto = std::max(alto, ch);
            break;
        case 2:
            p.y = p.pos < 0 ? p.pos + h : p.pos;
            destra = std::max(destra, cw);
            break;
        case 3:
            p.x = p.pos < 0 ? p.pos + w : p.pos;
            basso = std::max(basso, ch);
            break;
        case 4:
            p.y = p.pos < 0 ? p.pos + h : p.pos;
            sinistra = std::max(sinistra, cw);
            break;
        default:
            break;
        }
    }
    for (Posto& p : posti) {
        const int cw = p.controllo->width();
        const int ch = p.controllo->height();
        switch (p.lato) {
        case 1:
            p.y = static_cast<int>(std::lround((alto - ch) / 2 + 5 * s));
            break;
        case 2:
            p.x = static_cast<int>(std::lround(w - (cw + destra) / 2 - 5 * s));
            break;
        case 3:
            p.y = static_cast<int>(std::lround(h - (ch + basso) / 2 - 5 * s));
            break;
        case 4:
            p.x = static_cast<int>(std::lround((sinistra - cw) / 2 + 5 * s));
            break;
        default:
            break;
        }
        p.controllo->move(p.x, p.y);
    }
    auto banda = [s](int b) { return b == 0 ? 0 : static_cast<int>(std::lround(b + 10 * s)); };
    alto = banda(alto);
    destra = banda(destra);
    basso = banda(basso);
    sinistra = banda(sinistra);
    reTesto->setGeometry(sinistra, alto, w - sinistra - destra, h - alto - basso);
}

void TfVis::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The text flows again at the new width: the line that was on top stays on top, so the
    // reader keeps the place. A change of size comes in several steps (maximising, a window
    // closed over this one, the main window resized): the place is the one before the first, put
    // back at each step and once more when they are over.
    const bool primo = !ancora_;
    if (primo && !reTesto->updatesLocked())
        ancora_ = Ancora{reTesto->lineStart(reTesto->firstVisibleLine()), reTesto->document()->revision()};
    DisponiControlli();
    RiportaAncora();
    if (primo && ancora_)
        QTimer::singleShot(0, this, [this] {
            RiportaAncora();
            ancora_.reset();
        });
}

void TfVis::RiportaAncora()
{
    reTesto->update();
    // A render on the way has put other text in the window, at its own place.
    if (!ancora_ || reTesto->updatesLocked() || reTesto->document()->revision() != ancora_->revisione)
        return;
    reTesto->scrollToLine(reTesto->lineOfPosition(ancora_->posizione));
    // On the way the text may have shown other lines on top, and the caption named their verse.
    if (Mostrata())
        DidascaliaCima();
}

void TfVis::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    DisegnaSfondo(*this, sfondo);
}

bool TfVis::eventFilter(QObject* oggetto, QEvent* evento)
{
    const bool testo = oggetto == reTesto || oggetto == reTesto->viewport() || oggetto == Controllo()->viewport();
    if (testo && (evento->type() == QEvent::MouseButtonPress || evento->type() == QEvent::KeyPress))
        RiavviaTimer();
    return QWidget::eventFilter(oggetto, evento);
}
