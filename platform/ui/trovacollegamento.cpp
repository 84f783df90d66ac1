/*
 * Finds the link at a view's caret or selection. It reads the character format at one position,
 * maps its underline and colour to a link colour through ColoreDi, and asks the view for that
 * run's extent. The one-argument overload only passes the view's own cursor to the second.
 */
#include "platform/ui/trovacollegamento.h"

#include "platform/ui/richtextview.h"

#include <QTextCursor>
#include <QTextDocument>

namespace {

ColoreCollegamento ColoreDi(const platform::RichTextView::CharInfo& info)
{
    if (!info.underline || !info.color.isValid())
        return ColoreCollegamento::Nessuno;
    // The alpha byte is masked off so only red, green and blue are compared: an opaque 0xFF0000FF
    // becomes 0x0000FF.
    const QRgb rgb = info.color.rgb() & 0xFFFFFF;
    switch (rgb) {
    case 0x008000:
        return ColoreCollegamento::Verde;
    case 0x0000FF:
        return ColoreCollegamento::Blu;
    case 0xFF0000:
        return ColoreCollegamento::Rosso;
    default:
        return ColoreCollegamento::Nessuno;
    }
}

}  // namespace

Collegamento TrovaCollegamento(const platform::RichTextView& controllo)
{
    return TrovaCollegamento(controllo, controllo.textCursor());
}

Collegamento TrovaCollegamento(const platform::RichTextView& controllo, const QTextCursor& dove)
{
    int inizio = dove.selectionStart();
    int fine = dove.selectionEnd();
    const QTextDocument& documento = *controllo.document();
    // One trailing blank is dropped. A selection from 10 to 16 with a space at 15 is read as 10 to
    // 15, so a word picked with its following space still fits in the run.
    if (fine > inizio && documento.characterAt(fine - 1).isSpace())
        --fine;
    // Without a selection the caret's format decides; a selection must lie in one run.
    const int posizione = fine > inizio ? inizio + 1 : dove.position();
    Collegamento collegamento;
    collegamento.colore = ColoreDi(controllo.formatAt(posizione));
    if (collegamento.colore == ColoreCollegamento::Nessuno)
        return {};
    const auto [primo, ultimo] = controllo.linkExtent(posizione);
    if (fine > inizio && (inizio < primo || fine > ultimo))
        return collegamento;
    QTextCursor cursore(controllo.document());
    cursore.setPosition(primo);
    cursore.setPosition(ultimo, QTextCursor::KeepAnchor);
    // Only the text is trimmed; inizio and fine still span the whole run, blanks included.
    collegamento.testo = cursore.selectedText().trimmed();
    collegamento.inizio = primo;
    collegamento.fine = ultimo;
    return collegamento;
}
