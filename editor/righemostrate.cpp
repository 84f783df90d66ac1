#include "editor/righemostrate.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

TRigheMostrate::~TRigheMostrate()
{
    QObject::disconnect(cambio_);
}

void TRigheMostrate::Segui(QTextDocument& documento)
{
    if (documento_ != &documento) {
        QObject::disconnect(cambio_);
        documento_ = &documento;
        cambio_ = QObject::connect(&documento, &QTextDocument::contentsChange, &documento,
                                   [this](int da, int rimossi, int aggiunti) { Cambiato(da, rimossi, aggiunti); });
        tutto_ = true;
    }
    // These lay every block out again.
    const QString font = documento.defaultFont().toString();
    if (documento.textWidth() != larghezza_ || documento.defaultTextOption().wrapMode() != aCapo_ || font != font_) {
        larghezza_ = documento.textWidth();
        aCapo_ = documento.defaultTextOption().wrapMode();
        font_ = font;
        tutto_ = true;
    }
}

// The stretch already marked moves with the text changed before it, and takes in the new one.
void TRigheMostrate::Cambiato(int da, int rimossi, int aggiunti)
{
    if (tutto_)
        return;
    const int fineNuovo = da + aggiunti;
    if (fine_ < inizio_) {
        inizio_ = da;
        fine_ = fineNuovo;
        return;
    }
    auto sposta = [da, rimossi, aggiunti](int p) {
        if (p < da)
            return p;
        return p >= da + rimossi ? p + aggiunti - rimossi : da + aggiunti;
    };
    inizio_ = std::min(sposta(inizio_), da);
    fine_ = std::max(sposta(fine_), fineNuovo);
}

void TRigheMostrate::Conta(QTextDocument& documento)
{
    if (!tutto_ && fine_ < inizio_)
        return;
    QAbstractTextDocumentLayout* impaginazione = documento.documentLayout();
    QTextBlock blocco = tutto_ ? documento.begin() : documento.findBlock(inizio_);
    const QTextBlock ultimo = tutto_ ? documento.lastBlock() : documento.findBlock(fine_);
    for (; blocco.isValid(); blocco = blocco.next()) {
        impaginazione->blockBoundingRect(blocco);  // lays the block out
        const QTextLayout* layout = blocco.layout();
        blocco.setLineCount(!blocco.isVisible() ? 0 : std::max(1, layout ? layout->lineCount() : 1));
        if (ultimo.isValid() && blocco == ultimo)
            break;
    }
    tutto_ = false;
    inizio_ = 0;
    fine_ = -1;
}

TRigheMostrate::Posto TRigheMostrate::Di(QTextDocument& documento, int posizione)
{
    Segui(documento);
    Conta(documento);
    const QTextBlock blocco = documento.findBlock(posizione);
    Posto posto{std::max(0, blocco.firstLineNumber()), blocco.position()};
    documento.documentLayout()->blockBoundingRect(blocco);
    if (const QTextLayout* layout = blocco.layout(); layout && layout->lineCount() > 0) {
        const QTextLine linea = layout->lineForTextPosition(posizione - blocco.position());
        if (linea.isValid()) {
            posto.riga += linea.lineNumber();
            posto.inizioRiga += linea.textStart();
        }
    }
    return posto;
}
