#include "views/visquorel.h"

#include "app/contesto.h"
#include "app/flagtenuto.h"
#include "app/testomotore.h"
#include "engine/ordinedestrasinistra.h"
#include "platform/ui/cursoreattesa.h"
#include "platform/ui/richtextview.h"
#include "platform/ui/testointerfaccia.h"
#include "platform/ui/testoricco.h"
#include "views/righe.h"

#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace {

int Segno(int n)
{
    return n > 0 ? 1 : -1;
}

}  // namespace

TfVisQuorel::TfVisQuorel(ContestoApplicazione& contesto, QWidget* owner, int t) : TfVis(contesto, owner)
{
    sbVersetto = new QScrollBar(Qt::Vertical, this);
    sbVersetto->setObjectName("sbVersetto");
    sbVersetto->setGeometry(311, 0, 17, 225);
    sbVersetto->setRange(1, 32000);
    sbVersetto->setPageStep(0);
    sbVersetto->setFocusPolicy(Qt::NoFocus);
    // The verse scroll bar stands in for the text's own.
    reTesto->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(sbVersetto, &QScrollBar::actionTriggered, this, [this](int azione) {
        // Only a render or the user's drag moves the thumb; a line or page action moves the text.
        if (azione != QAbstractSlider::SliderMove)
            sbVersetto->setSliderPosition(sbVersetto->value());
        switch (azione) {
        case QAbstractSlider::SliderSingleStepSub:
            Scorri(RigaSu);
            break;
        case QAbstractSlider::SliderSingleStepAdd:
            Scorri(RigaGiu);
            break;
        case QAbstractSlider::SliderPageStepSub:
            Scorri(PaginaSu);
            break;
        case QAbstractSlider::SliderPageStepAdd:
            Scorri(PaginaGiu);
            break;
        case QAbstractSlider::SliderToMinimum:
            Scorri(Inizio);
            break;
        case QAbstractSlider::SliderToMaximum:
            Scorri(Fine);
            break;
        default:
            break;
        }
    });
    connect(sbVersetto, &QScrollBar::sliderReleased, this, [this] { Scorri(Cursore); });
    DisponiControlli();
    ImpostaTraduzione(t);
    if (Controllo() != reTesto)
        Controllo()->installEventFilter(this);
    // Whatever moves the text by itself (the wheel, a caret moved out of view) moves the caption's
    // verse; the scroll actions and the renders set the caption themselves.
    connect(Controllo()->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (!inScorrimento && !inMostra && nBlocchi == 0 && Mostrata())
            DidascaliaCima();
    });
}

TfVisQuorel::TfVisQuorel(ContestoApplicazione& contesto, QWidget* owner, int t, int l, int c, int v)
    : TfVisQuorel(contesto, owner, t)
{
    // A stored place may be one the translation does not hold (settings written by an older
    // version, or changed by hand): the window opens at one it holds.
    PostoEsistente(l, c, v);
    libro = l;
    capitolo = c;
    versetto = v;
    AggiungiCronologia();
}

void TfVisQuorel::ImpostaTraduzione(int t)
{
    inScorrimento = false;
    titolo = contesto_.Traduzioni().value(t);
    setWindowTitle(titolo);
    traduzione = t;
    SessioneMotore sessione = Sessione();
    TTesto& testo = sessione.Testo();
    int massimo = testo.Versetto(CreaRif(testo.nLibri(), 22, 21));
    if (massimo < 100)
        massimo = testo.Versetto(CreaRif(testo.nLibri() - 27, 4, 6));
    sbVersetto->setRange(1, std::max(1, massimo));
    // Absolute verse numbers exist only for translations on disk.
    sbVersetto->setEnabled(!testo.VersioneOnline());
    nomeTesto = AlMotore(titolo);
    ImpostaSpeciale(sessione.Testo());
    timStato.setInterval(kPrimoIntervallo);
    timStato.start();
}

void TfVisQuorel::Mostra(bool interattivo)
{
    const FlagTenuto mostra(inMostra);
    CursoreAttesa cursore(interattivo);
    {
        Blocco blocco(*this);
        SessioneMotore sessione = Sessione();
        TTesto& testo = sessione.Testo();
        const std::string separatore = testo.Formato.RifTipo() == qrlRifTipoDuePunti ? ":" : ",";
        const int p = PosizioneLibro(libro);
        if (interlineare != 0) {
            MostraInterlineare(testo);
        } else if (libro > 0 && testo.nCapitoli(p) > 0) {
            const RifCodificato fine = testo.TrovaCapitolo(testo.CapitoloAssoluto(CreaRif(p, capitolo, 1)) + 5);
            const std::string riferimento = testo.PrimaAbbreviazioneRiconosciuta(libro) + std::to_string(capitolo) +
                separatore + "1-" + testo.PrimaAbbreviazioneRiconosciuta(testo.LibroDiPosizione(LibroDiRif(fine))) +
                std::to_string(CapitoloDiRif(fine)) + separatore + "200";
            testo.Formato.SetNomeAzione(0);
            testo.Formato.SetNote(qrlNoteNessuna);
            if (testo.Formato.RifPosto() == qrlRifPostoDopo)
                testo.Formato.SetRifPosto(qrlRifPostoPrimaStessaRiga);
            testo.Formato.SetRifFormato(FormaRiferimentoMostrata(testo));
            if (reDestra) {
                // One verse a line with its reference in front, for the right-to-left pane.
                testo.Formato.SetTitoliSezioni(0);
                testo.Formato.SetRifPosto(qrlRifPostoPrimaStessaRiga);
                testo.Formato.SetTesto(qrlTestoVersetti);
            }
            std::string rtf = testo.Brano(riferimento);
            // A request to the server cancelled on the way: the window keeps what it showed.
            if (contesto_.RichiestaAnnullata())
                return;
            if (!rtf.empty() && rtf.rfind("{\\rtf", 0) != 0)
                rtf = "{\\rtf " + rtf + "}";
            reTesto->loadRtf(rtf);
            sbVersetto->setValue(testo.Versetto(CreaRif(p, capitolo, versetto)));
        }
        if (contesto_.RichiestaAnnullata())
            return;
        // A book name that begins with a number ("2 Corinthians") is written the way the options
        // set for this render say.
        PortaVersettoInCima(DaMotore(testo.Formato.RifFormato() == qrlRifFormatoIntero ? testo.Libro(libro)
                                                                                       : testo.Abbreviazione(libro)));
    }
    RiempiDestra();
    Sincronizza(interattivo);
}

int TfVisQuorel::FormaRiferimentoMostrata(const TTesto& testo) const
{
    // Every verse is found by its reference; the right-to-left pane of a Hebrew text has them short.
    const int forma = testo.Formato.RifFormato();
    return forma == qrlRifFormatoNessuno || (reDestra && ebraico) ? qrlRifFormatoAbbreviazione : forma;
}

void TfVisQuorel::PortaVersettoInCima(const QString& nomeLibro)
{
    platform::RichTextView* vista = Controllo();
    vista->moveCursor(QTextCursor::Start);
    vista->ensureCursorVisible();
    const int posizione = TrovaNumeroVersetto(vista->toPlainText(), versetto, nomeLibro);
    if (posizione < 0)
        return;
    vista->setCaretPosition(posizione);
    vista->scrollToLine(vista->lineOfPosition(posizione));
}

void TfVisQuorel::GetPosizioneCima(int& l, int& c, int& v) const
{
    GetPosizione(l, c, v);
    if (!Mostrata() || interlineare != 0 || libro <= 0)
        return;
    SessioneMotore sessione = Sessione();
    const TTesto& testo = sessione.Testo();
    const platform::RichTextView* vista = Controllo();
    const QString testoVista = vista->toPlainText();
    // The verse numbers of the shown chapters, looked for in order each after the one before: the
    // last one before the end of the top line is the verse that line shows.
    // A view with no line laid out (no width yet) shows no verse on top: the position stays.
    const int righe = vista->lineCount();
    if (righe == 0)
        return;
    const int f = vista->firstVisibleLine();
    const int fineCima = f + 1 < righe ? vista->lineStart(f + 1) : static_cast<int>(testoVista.size());
    const bool intero = testo.Formato.RifFormato() == qrlRifFormatoIntero;
    const int primo = testo.CapitoloAssoluto(CreaRif(PosizioneLibro(libro), capitolo, 1));
    int da = 0;
    for (int k = primo; k <= primo + 5; ++k) {
        const RifCodificato r = testo.TrovaCapitolo(k);
        if (k > primo && testo.CapitoloAssoluto(r) != k)
            return;
        const int b = testo.LibroDiPosizione(LibroDiRif(r));
        const QString nome = DaMotore(intero ? testo.Libro(b) : testo.Abbreviazione(b));
        for (int n = 1; n <= testo.nVersetti(LibroDiRif(r), CapitoloDiRif(r)); ++n) {
            const int i = TrovaNumeroVersetto(testoVista, n, nome, da);
            if (i < 0 || i >= fineCima)
                return;
            l = b;
            c = CapitoloDiRif(r);
            v = n;
            da = i + static_cast<int>(QString::number(n).size());
        }
    }
}

void TfVisQuorel::DidascaliaCima()
{
    // The right-to-left pane shows its lines reordered and without book and chapter: the verse on
    // its top line is not known, and the caption names none rather than a wrong one.
    if (reDestra) {
        setWindowTitle(titolo);
        return;
    }
    TfVis::DidascaliaCima();
}

void TfVisQuorel::DisponiControlli()
{
    TfVis::DisponiControlli();
    if (!sbVersetto)
        return;
    const QRect testo = reTesto->geometry();
    reTesto->setGeometry(testo.x(), testo.y(), testo.width() - sbVersetto->width(), testo.height());
    sbVersetto->setGeometry(reTesto->geometry().right() + 1, testo.y(), sbVersetto->width(), testo.height());
    if (reDestra) {
        // The pane covers the whole text area; the text under it is a little narrower.
        const QRect area = reTesto->geometry();
        reTesto->setGeometry(area.x(), area.y(), area.width() - 60, area.height());
        reDestra->setGeometry(area);
        RiempiDestra();
    }
}

int TfVisQuorel::RigheInPagina() const
{
    const QFontMetrics metriche(Controllo()->font());
    return Controllo()->viewport()->height() / std::max(1, metriche.lineSpacing());
}

void TfVisQuorel::Scorri(int codice)
{
    if (inScorrimento)
        return;
    {
        FlagTenuto scorrimento(inScorrimento);
        SessioneMotore sessione = Sessione();
        const TTesto& testo = sessione.Testo();
        platform::RichTextView* vista = Controllo();
        const int f = vista->firstVisibleLine();
        const int r = RigheInPagina();
        switch (codice) {
        case RigaSu:
            if (f == 0)
                SpostaCapitoli(-1);
            else
                vista->scrollLines(-1);
            break;
        case RigaGiu:
            vista->scrollLines(1);
            if (vista->firstVisibleLine() == f)
                SpostaCapitoli(1);
            break;
        case PaginaSu:
            if (f < r)
                SpostaCapitoli(-r);
            else
                vista->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepSub);
            break;
        case PaginaGiu:
            if (vista->lineCount() > f + 2 * r)
                vista->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
            else
                SpostaCapitoli(r);
            break;
        case Cursore: {
            const RifCodificato v = testo.TrovaVersetto(sbVersetto->sliderPosition());
            VaiA(testo.LibroDiPosizione(LibroDiRif(v)), CapitoloDiRif(v), VersettoDiRif(v), true);
            break;
        }
        case Inizio:
            VaiA(1, 1, 1, true);
            break;
        case Fine:
            VaiA(testo.LibroDiPosizione(testo.nLibri()), 200, 200, true);
            break;
        default:
            break;
        }
    }
    if (codice == RigaSu || codice == RigaGiu || codice == PaginaSu || codice == PaginaGiu)
        DidascaliaCima();
    RiavviaTimer();
}

void TfVisQuorel::SpostaCapitoli(int n)
{
    if (n == 0)
        return;
    QString riga0, riga1;
    GetRigheCima(riga0, riga1);
    SessioneMotore sessione = Sessione();
    const TTesto& testo = sessione.Testo();
    const int p = PosizioneLibro(libro);
    const RifCodificato nuovo = testo.TrovaCapitolo(testo.CapitoloAssoluto(CreaRif(p, capitolo, 1)) + 2 * Segno(n));
    VaiA(testo.LibroDiPosizione(LibroDiRif(nuovo)), CapitoloDiRif(nuovo), 1, false);
    {
        Blocco blocco(*this);
        TrovaRighe(riga0, riga1, n);
    }
}

void TfVisQuorel::PreparaMenu(QMenu& menu)
{
    TfVis::PreparaMenu(menu);
    QString titolo = TestoInterfaccia(510);
    if (titolo.endsWith("..."))
        titolo.chop(3);
    QMenu* ricerca = menu.addMenu(titolo);
    ricerca->menuAction()->setObjectName("pmRic");
    std::string vocaro = VocaroAlCursore(*Controllo());
    // The right-to-left pane shows the text's words in display order, under a heading in reading
    // order: the search wants reading order.
    if (reDestra && !vocaro.empty() && reDestra->textCursor().blockNumber() > 0) {
        vocaro = OrdineDestraSinistra(vocaro, ebraico);
        while (!vocaro.empty() && vocaro.back() == ' ')
            vocaro.pop_back();
    }
    const QString parola = DaMotore(vocaro);
    ricerca->setEnabled(!parola.isEmpty());
    const int t = traduzione;
    ContestoApplicazione& contesto = contesto_;
    auto cerca = [&contesto, t](const QString& espressione) { contesto.Servizi().CercaEspressione(espressione, t); };
    ricerca->addAction(parola, this, [cerca, parola] { cerca(parola); })->setObjectName("pmRicVocaro");
    // A leading backslash asks the search for the word's root.
    ricerca->addAction(TestoInterfaccia(7090) + parola, this, [cerca, parola] { cerca("\\" + parola); })
        ->setObjectName("pmRicRadice");
}

void TfVisQuorel::TimStatoTick()
{
    TfVis::TimStatoTick();
    if (sbVersetto->isEnabled() && Mostrata())
        sbVersetto->update();
}

bool TfVisQuorel::TastoDiScorrimento(const QKeyEvent& tasto)
{
    if (tasto.modifiers() & Qt::ShiftModifier)
        return false;
    const bool ctrl = tasto.modifiers() & Qt::ControlModifier;
    switch (tasto.key()) {
    case Qt::Key_Up:
        Scorri(RigaSu);
        return true;
    case Qt::Key_Down:
        Scorri(RigaGiu);
        return true;
    case Qt::Key_PageUp:
        Scorri(PaginaSu);
        return true;
    case Qt::Key_PageDown:
        Scorri(PaginaGiu);
        return true;
    case Qt::Key_Home:
        if (!ctrl)
            return false;
        Scorri(Inizio);
        return true;
    case Qt::Key_End:
        if (!ctrl)
            return false;
        Scorri(Fine);
        return true;
    default:
        return false;
    }
}

bool TfVisQuorel::eventFilter(QObject* oggetto, QEvent* evento)
{
    const bool testo = oggetto == reTesto || oggetto == Controllo();
    if (testo && evento->type() == QEvent::KeyPress) {
        RiavviaTimer();
        return TastoDiScorrimento(static_cast<QKeyEvent&>(*evento));
    }
    if (oggetto == Controllo()->viewport() && evento->type() == QEvent::Wheel) {
        // High-resolution wheels send parts of a notch; a whole notch runs one line action.
        rotellaResto += static_cast<QWheelEvent*>(evento)->angleDelta().y();
        while (rotellaResto <= -120) {
            rotellaResto += 120;
            Scorri(RigaGiu);
        }
        while (rotellaResto >= 120) {
            rotellaResto -= 120;
            Scorri(RigaSu);
        }
        return false;
    }
    return TfVis::eventFilter(oggetto, evento);
}
