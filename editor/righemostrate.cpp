/*
 * Gives the shown line of a position and where that line starts. Di calls Segui, which follows one
 * document's edits and flags a full recount on a new document, width, wrap mode or font. It then
 * calls Conta to lay out and store line counts only from `contati_` up to the asked block, and
 * adds the line inside that block. Edits lower `contati_` through the connection.
 */
#include "editor/righemostrate.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

TRigheMostrate::~TRigheMostrate()
{
    // The lambda captures this, so the connection must not outlive the object.
    QObject::disconnect(cambio_);
}

void TRigheMostrate::Segui(QTextDocument& documento)
{
    if (documento_ != &documento) {
        QObject::disconnect(cambio_);
        documento_ = &documento;
        cambio_ = QObject::connect(&documento, &QTextDocument::contentsChange, &documento,
                                   [this](int da, int, int) { Cambiato(da); });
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

// The blocks from the one changed on are to be counted again; those before it keep their places.
void TRigheMostrate::Cambiato(int da)
{
    // min keeps the earliest of several changes since the last question.
    contati_ = std::min(contati_, da);
}

void TRigheMostrate::Conta(QTextDocument& documento, const QTextBlock& fino)
{
    if (tutto_) {
        contati_ = 0;
        tutto_ = false;
    }
    // A block before `contati_` is already counted and kept its number.
    if (!fino.isValid() || fino.position() < contati_)
        return;
    QAbstractTextDocumentLayout* impaginazione = documento.documentLayout();
    for (QTextBlock blocco = documento.findBlock(contati_); blocco.isValid(); blocco = blocco.next()) {
        impaginazione->blockBoundingRect(blocco);  // lays the block out
        const QTextLayout* layout = blocco.layout();
        // A hidden block shows no line; a visible one shows at least one, even when empty.
        blocco.setLineCount(!blocco.isVisible() ? 0 : std::max(1, layout ? layout->lineCount() : 1));
        if (blocco == fino)
            break;
    }
    contati_ = fino.position() + fino.length();
}

TRigheMostrate::Posto TRigheMostrate::Di(QTextDocument& documento, int posizione)
{
    Segui(documento);
    const QTextBlock blocco = documento.findBlock(posizione);
    Conta(documento, blocco);
    Posto posto{std::max(0, blocco.firstLineNumber()), blocco.position()};
    // Conta may have returned early, so the block is laid out here before its lines are read.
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
