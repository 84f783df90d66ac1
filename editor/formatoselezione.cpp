/*
 * Folds a cursor's selection into the single format the toolbar shows. Alignment and list state
 * come from the paragraph at the selection's start. The character formats of every text fragment
 * overlapping the selection are gathered, or just the caret's format when nothing is selected.
 * Font and size start from the first format and are cleared once any other differs, while bold,
 * italic and underline stay on only when every format has them.
 */
#include "editor/formatoselezione.h"

#include "platform/ui/rtftextdocument.h"

#include <QFontInfo>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>

namespace {

// Text without a font of its own shows in the document's default font, under the name a save
// gives it.
QString Famiglia(const QTextCharFormat& f, const QString& predefinita)
{
    const QString propria = f.fontFamilies().toStringList().value(0);
    return propria.isEmpty() ? predefinita : propria;
}

int Punti(const QTextCharFormat& f)
{
    // Text with no size of its own counts as 12 points; other sizes round to whole points, so 11.5
    // shows as 12.
    return f.fontPointSize() > 0 ? static_cast<int>(std::lround(f.fontPointSize())) : 12;
}

}  // namespace

FormatoSelezione LeggiFormato(const QTextCursor& cursore)
{
    FormatoSelezione formato;
    const QTextBlock blocco = platform::paragraphStart(cursore.document()->findBlock(cursore.selectionStart()));
    const QTextBlockFormat paragrafo = blocco.blockFormat();
    const Qt::Alignment a = paragrafo.alignment();
    formato.allineamento = (a & Qt::AlignHCenter) ? Allineamento::Centro
        : (a & Qt::AlignRight)                    ? Allineamento::Destra
                                                  : Allineamento::Sinistra;
    formato.elenco = blocco.textList() != nullptr;
    formato.selezione = cursore.hasSelection();

    std::vector<QTextCharFormat> formati;
    if (!cursore.hasSelection()) {
        formati.push_back(cursore.charFormat());
    } else {
        const int inizio = cursore.selectionStart();
        const int fine = cursore.selectionEnd();
        for (QTextBlock b = cursore.document()->findBlock(inizio); b.isValid() && b.position() < fine; b = b.next()) {
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextFragment f = it.fragment();
                // Only fragments overlapping the range from start to end count; one ending right
                // at the start is left out.
                if (f.position() + f.length() > inizio && f.position() < fine)
                    formati.push_back(f.charFormat());
            }
        }
        // A selection holding only paragraph breaks has no fragment, so the caret's format is used
        // instead.
        if (formati.empty())
            formati.push_back(cursore.charFormat());
    }
    const QString predefinita = QFontInfo(cursore.document()->defaultFont()).family();
    const QTextCharFormat& primo = formati.front();
    formato.font = Famiglia(primo, predefinita);
    formato.dimensione = Punti(primo);
    formato.grassetto = formato.corsivo = formato.sottolineato = true;
    for (const QTextCharFormat& f : formati) {
        if (Famiglia(f, predefinita) != formato.font)
            formato.font.clear();
        if (Punti(f) != formato.dimensione)
            formato.dimensione = 0;
        // DemiBold or heavier counts as bold.
        formato.grassetto = formato.grassetto && f.fontWeight() >= QFont::DemiBold;
        formato.corsivo = formato.corsivo && f.fontItalic();
        formato.sottolineato = formato.sottolineato && f.fontUnderline();
    }
    return formato;
}
