// Links under the mouse and at the caret: the hand cursor, the status bar's description of the link
// and the floating preview of what the link leads to.
#include "app/contesto.h"
#include "app/impostazioni.h"
#include "editor/anteprimacollegamento.h"
#include "editor/editor.h"
#include "engine/testo.h"
#include "platform/ui/richtextview.h"
#include "platform/ui/testointerfaccia.h"
#include "platform/ui/testoricco.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStatusTipEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kPausa = 1000;

// The character at `posizione` selected: a link is read where the mouse is, not beside it.
QTextCursor SuCarattere(QTextDocument* documento, int posizione)
{
    QTextCursor dove(documento);
    dove.setPosition(posizione);
    dove.setPosition(posizione + 1, QTextCursor::KeepAnchor);
    return dove;
}

int Righe(const QTextDocument& documento)
{
    int righe = 0;
    for (QTextBlock blocco = documento.begin(); blocco.isValid(); blocco = blocco.next())
        righe += blocco.layout() ? blocco.layout()->lineCount() : 0;
    return righe;
}

}  // namespace

void TfEditor::PreparaCollegamenti()
{
    timStato_ = new QTimer(this);
    timStato_->setObjectName("timStato");
    timStato_->setSingleShot(true);
    timStato_->setInterval(kPausa);
    connect(timStato_, &QTimer::timeout, this, &TfEditor::timStatoTimer);

    edTooltip_ = new platform::RichTextView(reEditor_);
    edTooltip_->setObjectName("edTooltip");
    edTooltip_->setReadOnly(true);
    edTooltip_->setFocusPolicy(Qt::NoFocus);
    edTooltip_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edTooltip_->setBackgroundRole(QPalette::ToolTipBase);
    edTooltip_->setForegroundRole(QPalette::ToolTipText);
    QPalette colori = edTooltip_->palette();
    colori.setColor(QPalette::Base, colori.color(QPalette::ToolTipBase));
    colori.setColor(QPalette::Text, colori.color(QPalette::ToolTipText));
    edTooltip_->setPalette(colori);
    edTooltip_->setGeometry(120, 24, 241, 137);
    edTooltip_->hide();
    edTooltip_->viewport()->installEventFilter(this);

    reEditor_->viewport()->setMouseTracking(true);
    reEditor_->viewport()->installEventFilter(this);
    connect(reEditor_, &QTextEdit::textChanged, this, [this] {
        carattereMouse_.reset();
        AzioneUtente();
    });
    const auto caretMosso = [this] { carattereMouse_.reset(); };
    connect(reEditor_, &QTextEdit::cursorPositionChanged, this, caretMosso);
    connect(reEditor_, &QTextEdit::selectionChanged, this, caretMosso);
}

bool TfEditor::EventoCollegamenti(QObject* oggetto, QEvent* evento)
{
    if (oggetto == edTooltip_->viewport()) {
        if (evento->type() != QEvent::MouseButtonPress)
            return false;
        // A click in the preview follows the link under it.
        const auto* mouse = static_cast<QMouseEvent*>(evento);
        const int carattere = edTooltip_->characterAt(mouse->position().toPoint());
        if (mouse->button() == Qt::LeftButton && carattere >= 0)
            GestisciIpertesto(contesto_, *edTooltip_, SuCarattere(edTooltip_->document(), carattere), 1, Origine());
        return true;
    }
    const bool testo = oggetto == reEditor_ || oggetto == reEditor_->viewport();
    if (!testo)
        return false;
    switch (evento->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::FocusIn:
        AzioneUtente();
        break;
    case QEvent::FocusOut:
        NascondiAnteprima();
        break;
    case QEvent::MouseMove:
        reEditorMouseMove(static_cast<QMouseEvent*>(evento)->position().toPoint());
        break;
    case QEvent::MouseButtonDblClick:
        // The first click put the caret on the link; the text still selects the word.
        if (static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton)
            GestisciIpertesto(contesto_, *reEditor_, 1, Origine());
        break;
    default:
        break;
    }
    return false;
}

void TfEditor::AzioneUtente()
{
    reEditor_->viewport()->setCursor(Qt::IBeamCursor);
    manoAggiornata_ = false;
    NascondiAnteprima();
    timStato_->start();
}

void TfEditor::NascondiAnteprima()
{
    edTooltip_->hide();
    anteprimaNuova_ = false;
}

void TfEditor::reEditorMouseMove(const QPoint& punto)
{
    if (Tipo() != TipoFinestra::Script) {
        if (!anteprimaNuova_)
            NascondiAnteprima();
        timStato_->start();
        // Within one character the link and the cursor stay what they were.
        const int carattere = reEditor_->characterAt(punto);
        if (!manoAggiornata_ || carattereMouse_ != carattere) {
            carattereMouse_ = carattere;
            manoAggiornata_ = true;
            const QString descrizione = Consultato().descrizione;
            reEditor_->viewport()->setCursor(descrizione.isEmpty() ? Qt::IBeamCursor : Qt::PointingHandCursor);
            // Off the link it shows, the preview goes at once: a single move may be all there is.
            if (anteprimaNuova_ && descrizione != ultimoCollegamento_)
                NascondiAnteprima();
        }
    }
    if (!anteprimaNuova_ || punto != mouse_) {
        mouse_ = punto;
        anteprimaNuova_ = false;
    }
}

Ipertesto TfEditor::Consultato() const
{
    if (!carattereMouse_)
        return LeggiIpertesto(contesto_, *reEditor_, Origine());
    if (*carattereMouse_ < 0)
        return {};
    return LeggiIpertesto(contesto_, *reEditor_, SuCarattere(reEditor_->document(), *carattereMouse_), Origine());
}

void TfEditor::timStatoTimer()
{
    timStato_->stop();
    // A modal window waits for work that may be using the engine (a search pumping its progress):
    // reading a link now would switch the engine's translation under that work.
    if (QApplication::activeModalWidget())
        return;
    // Reading a link ahead of a long layout would have Qt lay out all the text before it in one
    // event: it is read once the layout has come that far.
    if (reEditor_->aheadOfLayout(carattereMouse_ && *carattereMouse_ >= 0 ? *carattereMouse_
                                                                          : reEditor_->textCursor().position())) {
        timStato_->start();
        return;
    }
    Ipertesto link;
    // An online translation would ask its server at every pause.
    if (Tipo() != TipoFinestra::Script && contesto_.HaMotore() && !contesto_.Testo().VersioneOnline())
        link = Consultato();
    QString testo;
    if (!link.descrizione.isEmpty())
        testo = TestoInterfaccia(948).chopped(1) + ": " + link.descrizione;
    // The main window's status bar takes it as it takes every hint.
    QStatusTipEvent suggerimento(testo);
    QApplication::sendEvent(this, &suggerimento);
    if (!link.descrizione.isEmpty() && link.descrizione != ultimoCollegamento_ &&
        Leggi(contesto_.Impostazioni(), impostazioni::SuggerimentiIpertesto))
        MostraAnteprima(link);
}

void TfEditor::MostraAnteprima(const Ipertesto& link)
{
    ultimoCollegamento_ = link.descrizione;
    const std::string rtf = TagliaAnteprima(TestoAnteprima(contesto_, link));
    if (rtf.empty())
        return;
    ::CaricaRTF(*edTooltip_, rtf);
    QTextDocument& documento = *edTooltip_->document();
    if (documento.isEmpty())
        return;
    const int cornice = 2 * edTooltip_->frameWidth();
    const auto misura = [&documento, cornice](int larghezza) {
        documento.setTextWidth(std::max(1, larghezza - cornice));
        return MisuraTesto{static_cast<int>(std::ceil(documento.size().height())) + cornice, Righe(documento)};
    };
    documento.setTextWidth(-1);
    const int larghezzaTesto = static_cast<int>(std::ceil(documento.idealWidth())) + cornice;
    QWidget& area = *reEditor_->viewport();
    edTooltip_->setGeometry(RiquadroAnteprima(area.size(), mouse_, misura, larghezzaTesto).translated(area.pos()));
    // The view lays its text out again only when its size changes.
    documento.setTextWidth(edTooltip_->viewport()->width());
    edTooltip_->show();
    edTooltip_->raise();
    anteprimaNuova_ = true;
}
