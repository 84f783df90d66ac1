/*
 * Reads a text view's lines as laid out and finds places in them. RigheTesto walks the visible
 * blocks and cuts each block's text at its layout lines. TrovaCoppiaRighe looks for a pair of
 * adjacent lines in that list. TrovaNumeroVersetto scans plain text for a verse number and accepts
 * or rejects each occurrence by the characters around it.
 */
#include "views/righe.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

QStringList RigheTesto(const QTextEdit& vista)
{
    QStringList righe;
    QTextDocument* documento = vista.document();
    QAbstractTextDocumentLayout* layout = documento->documentLayout();
    for (QTextBlock b = documento->begin(); b.isValid(); b = b.next()) {
        // Hidden blocks give no lines, so the list counts only what the view shows.
        if (!b.isVisible())
            continue;
        // Without this call, a block not yet laid out has a layout with no lines and would add
        // nothing to the list.
        layout->blockBoundingRect(b);  // lays the block out
        const QTextLayout* righeBlocco = b.layout();
        const int n = righeBlocco ? righeBlocco->lineCount() : 0;
        const QString testo = b.text();
        for (int i = 0; i < n; ++i) {
            const QTextLine riga = righeBlocco->lineAt(i);
            righe.append(testo.mid(riga.textStart(), riga.textLength()));
        }
    }
    return righe;
}

int TrovaCoppiaRighe(const QStringList& righe, const QString& riga0, const QString& riga1)
{
    int parziale = -1;
    // A list of fewer than two lines never enters the loop and gives -1.
    for (int i = 0; i + 1 < righe.size(); ++i) {
        const bool prima = righe[i] == riga0;
        const bool seconda = righe[i + 1] == riga1;
        if (prima && seconda)
            return i;
        // Each partial match overwrites the last one. With lines a, x, y, b, riga0 = a and riga1 =
        // b, index 0 matches first and then index 2, so 2 is returned.
        if (prima || seconda)
            parziale = i;
    }
    return parziale;
}

int TrovaNumeroVersetto(const QString& testo, int versetto, const QString& libro, int da)
{
    const QString numero = QString::number(versetto);
    const int n = static_cast<int>(numero.size());
    const int lunghezza = static_cast<int>(testo.size());
    // The next search starts one character on, so overlapping digits are tried too: "11" is looked
    // for at both places in "111".
    for (int i = testo.indexOf(numero, da); i >= 0; i = testo.indexOf(numero, i + 1)) {
        // With versetto = 2 and libro = "2 Corinthians", the "2" that opens the book name is
        // skipped.
        if (!libro.isEmpty() && QStringView(testo).mid(i).startsWith(libro))
            continue;
        const int dopo = i + n;
        if (i == 0) {
            // At the very start only a blank may follow the number; a paragraph end there is not
            // accepted.
            if (dopo < lunghezza && testo[dopo] == u' ')
                return i;
            continue;
        }
        // Every later occurrence starts further on and so also ends at the text's end, so the scan
        // can stop here.
        if (dopo >= lunghezza)
            break;
        const QChar prima = testo[i - 1];
        if (prima != u':' && prima != u',' && prima != u' ' && prima != u'\n')
            continue;
        if (testo[dopo] == u'\n')
            return i;
        // A number in the text may open a bracket; the verse of a reference ("9:11", "9,11",
        // "9, 11") is that verse even when its text does ("Romans 9:11 (For the children").
        const bool diRiferimento = prima == u':' || prima == u',' || (i >= 2 && prima == u' ' && testo[i - 2] == u',');
        // In "9:11 (For", the ':' before 11 makes it a reference, so it is returned. In "said 11
        // (see", the number follows a plain blank and then "(", so it is passed over.
        if (testo[dopo] == u' ' && (diRiferimento || dopo + 1 >= lunghezza || testo[dopo + 1] != u'('))
            return i;
    }
    return -1;
}
