#include "views/viscoll.h"

#include "app/attesacaricamento.h"
#include "app/contesto.h"
#include "app/contestoguida.h"
#include "app/testomotore.h"
#include "engine/rtfstream.h"
#include "notes/nota.h"
#include "platform/text/programfonts.h"
#include "platform/ui/cursoreattesa.h"
#include "platform/ui/formattext.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/nestedwait.h"
#include "platform/ui/richtextview.h"
#include "platform/ui/testointerfaccia.h"

#include <QTextBlock>
#include <QTextCursor>

#include <cstdio>

namespace {

// A note stored as plain text shows as that text: the characters RTF reads as markup are escaped.
std::string RtfDiTesto(const std::string& testo)
{
    std::string rtf = "{\\rtf1 ";
    for (const char c : testo) {
        if (c == '\\' || c == '{' || c == '}')
            rtf += '\\';
        if (c == '\n') {
            rtf += "\\par ";
            continue;
        }
        if (c != '\r')
            rtf += c;
    }
    return rtf + "}";
}

bool ERtf(const std::string& testo)
{
    return testo.rfind("{\\rtf", 0) == 0;
}

}  // namespace

TfVisColl::TfVisColl(ContestoApplicazione& contesto, QWidget* owner, const QString& collezione)
    : TfVis(contesto, owner), collezione_(collezione)
{
    // Its Help button and F1 tell about note collections, not about reading a translation.
    ImpostaContestoGuida(*this, 3180);
    titolo = collezione;
    setWindowTitle(collezione);
    reTesto->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    reTesto->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    traduzione = -1;
    // A note of this verse saved or deleted elsewhere (an editor window, the note picker) shows at
    // once, not after the next move.
    connect(&contesto_, &ContestoApplicazione::NotaCambiata, this, [this](const QString& nome, const QString& chiave) {
        const bool tutte = titolo == TestoInterfaccia(318);
        if ((tutte || nome == collezione_) && libro > 0 && AlMotore(chiave) == ChiaveNota(libro, capitolo, versetto))
            Mostra(false);
    });
    Mostra(false);
}

std::string TfVisColl::ChiaveNota(int libro, int capitolo, int versetto)
{
    char chiave[16];
    std::snprintf(chiave, sizeof chiave, "%02d%03d%03d", libro % 100, capitolo % 1000, versetto % 1000);
    return chiave;
}

std::string TfVisColl::NoteDiTutte(const std::string& chiave) const
{
    TNota& note = contesto_.Nota();
    TRTFStream flusso;
    bool primo = true;
    for (const QString& nome : contesto_.Collezioni()) {
        if (nome.isEmpty())
            continue;
        std::string nota = note.Nota(AlMotore(nome), chiave);
        if (nota.empty())
            continue;
        // The note before ends its line; then an empty line.
        if (!primo) {
            flusso.AggiungiRiga("");
            flusso.AggiungiRiga("");
        }
        primo = false;
        std::string intestazione = AlMotore(nome);
        std::string sicura;
        for (const char c : intestazione) {
            if (c == '\\' || c == '{' || c == '}')
                sicura += '\\';
            sicura += c;
        }
        flusso.AggiungiRigaRTF("\\pard\\qc\\i " + sicura + "\\i0\\par\\pard\\par ");
        // The note's own trailing empty paragraph would double the gap before the next heading.
        if (const size_t fine = nota.find("\r\n\\par }"); fine != std::string::npos)
            nota.erase(fine, 7);
        flusso.Aggiungi(ERtf(nota) ? nota : RtfDiTesto(nota));
    }
    return primo ? std::string() : flusso.GetTesto();
}

void TfVisColl::Mostra(bool interattivo)
{
    CursoreAttesa cursore(interattivo);
    // A showing begun while this one waits for its note (another verse, a note saved elsewhere)
    // takes the view over: this one leaves it to that.
    const int caricamento = ++caricamenti_;
    QString intestazione;
    {
        Blocco blocco(*this);
        SessioneMotore sessione = Sessione();
        const TTesto& testo = sessione.Testo();
        const QString separatore = testo.Formato.RifTipo() == qrlRifTipoDuePunti ? ":" : ",";
        const QString spazio = testo.Formato.RifTipo() == qrlRifTipoCitazione ? ", " : " ";
        intestazione =
            DaMotore(testo.Libro(libro)) + spazio + QString::number(capitolo) + separatore + QString::number(versetto);
        const std::string chiave = ChiaveNota(libro, capitolo, versetto);

        std::string rtf;
        if (titolo == TestoInterfaccia(318)) {
            rtf = NoteDiTutte(chiave);
        } else {
            EsitoNota stato;
            rtf = contesto_.Nota().LeggiNota(AlMotore(titolo), chiave, stato);
            if (stato == TNota::SenzaTesto)
                platform::showMessage(
                    {TestoInterfaccia(9310), TestoInterfaccia(40), platform::MessageIcon::Information});
            else if (stato == TNota::NonAperta)
                platform::showMessage(
                    {platform::formatText(TestoInterfaccia(contesto_.Nota().MotivoNonAperta()), titolo),
                     TestoInterfaccia(15), platform::MessageIcon::Warning});
        }
        if (rtf.empty())
            rtf = AlMotore(TestoInterfaccia(7050));
        if (!ERtf(rtf))
            rtf = RtfDiTesto(rtf);
        // A long note comes in slices, the program answering meanwhile, as a document File > Open
        // reads does.
        reTesto->loadRtfInSlices(std::move(rtf));
    }
    const bool intera = AttendiCaricamento(contesto_, *reTesto, windowTitle());
    if (platform::NestedWait::Going(this) || caricamento != caricamenti_)
        return;
    {
        Blocco blocco(*this);
        // Stopped from the progress window: no part of the note shows as if it were all of it.
        if (!intera)
            reTesto->loadRtf(std::string());
        reTesto->moveCursor(QTextCursor::Start);
        reTesto->ensureCursorVisible();
        QTextCharFormat predefinito = reTesto->textCursor().charFormat();
        predefinito.setFontPointSize(reTesto->font().pointSizeF());
        // A note that starts in one of the program's coded fonts (Greek, Hebrew, ...) would draw
        // the reference in its letters.
        if (platform::programFont(predefinito.fontFamilies().toStringList().value(0).toLatin1().toStdString()) !=
            platform::ProgramFont::None)
            predefinito.setFontFamilies(QStringList{reTesto->font().family()});
        // The heading line goes above the note's first paragraph, in a paragraph of its own.
        QTextCursor inizio(reTesto->document());
        inizio.insertBlock(reTesto->document()->begin().blockFormat(), predefinito);
        inizio.movePosition(QTextCursor::Start);
        inizio.setBlockFormat(QTextBlockFormat());
        inizio.insertText(intestazione, predefinito);
        reTesto->moveCursor(QTextCursor::Start);
        reTesto->document()->setModified(false);
    }
    Sincronizza(interattivo);
}
