// Character and paragraph formatting of the editor window, and the hyperlink colours.
#include "app/contesto.h"
#include "editor/editor.h"
#include "editor/paragrafo.h"
#include "platform/ui/nestedwait.h"
#include "platform/ui/richtextview.h"
#include "platform/ui/rtftextdocument.h"

#include <QFontDialog>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <cmath>
#include <functional>

namespace {

// One centimetre in points: a step of the indent buttons.
constexpr double kCentimetro = 28.34646;
// Font sizes outside these points are no sizes a document can show.
constexpr int kDimensioneMinima = 1;
constexpr int kDimensioneMassima = 1638;

// Runs `cambia` on every block of every paragraph the selection of `cursore` touches, in one
// undoable step.
void PerParagrafo(QTextCursor cursore, const std::function<void(QTextBlock, QTextCursor&)>& cambia)
{
    // Holds the selection end before any change, so the walk always stops against the selection as
    // it was when the call began.
    QTextDocument* documento = cursore.document();
    const int fine = cursore.selectionEnd();
    cursore.beginEditBlock();
    // Starts at the first block of the paragraph that holds the selection start, so a selection
    // that begins inside a joined block still reaches the blocks before it in that paragraph.
    for (QTextBlock b = platform::paragraphStart(documento->findBlock(cursore.selectionStart())); b.isValid();
         b = b.next()) {
        QTextCursor qui(b);
        cambia(b, qui);
        // The block's length counts its separator. For a block at 0 with five characters (length
        // 6), an end of 5 stops here, while an end of 6 goes on into the next block. Even past the
        // end, the walk keeps going while the next block is joined to this one, so a paragraph is
        // always changed whole.
        if (b.position() + b.length() > fine && platform::jointBefore(b.next()) == platform::RtfJoint::None)
            break;
    }
    cursore.endEditBlock();
}

void ImpostaElenco(QTextCursor cursore, bool elenco)
{
    // With elenco set, each paragraph's first block that is in no list becomes a bullet item.
    // Without it, the block is taken out of its list. Either way the change is one undo step.
    PerParagrafo(cursore, [&](QTextBlock b, QTextCursor&) {
        // A list holds a paragraph's first block only, as in a document read from RTF.
        if (platform::jointBefore(b) != platform::RtfJoint::None)
            return;
        if (!elenco) {
            if (QTextList* sua = b.textList())
                sua->remove(b);
        } else if (!b.textList()) {
            platform::makeBulletItem(b);
        }
    });
}

}  // namespace

FormatoSelezione TfEditor::Formato() const
{
    return LeggiFormato(reEditor_->textCursor());
}

// tipo picks the one style flag read from barra: 1 bold, 2 italic, 3 underline. Any other value
// changes only the font and size. Empty font or size fields leave those properties as they are,
// since only the properties set here are merged.
void TfEditor::ImpostaCarattere(int tipo, const ValoriBarra& barra)
{
    QTextCharFormat formato;
    if (!barra.font.isEmpty()) {
        formato.setFontFamilies(QStringList{barra.font});
        // The RtfCharset property is set to 0 together with the family, replacing the charset the
        // text carried.
        formato.setProperty(platform::RtfCharset, 0);
    }
    if (!barra.dimensione.isEmpty()) {
        bool numero = false;
        int punti = barra.dimensione.trimmed().toInt(&numero);
        // A size that is not a whole number, or lies outside 1 to 1638, becomes 10 points: "12.5"
        // and "0" both give 10.
        if (!numero || punti < kDimensioneMinima || punti > kDimensioneMassima)
            punti = 10;
        formato.setFontPointSize(punti);
    }
    if (tipo == 1)
        formato.setFontWeight(barra.grassetto ? QFont::Bold : QFont::Normal);
    else if (tipo == 2)
        formato.setFontItalic(barra.corsivo);
    else if (tipo == 3)
        formato.setFontUnderline(barra.sottolineato);
    // With a selection the properties go onto the selected text; otherwise they go into the format
    // the caret will type with.
    reEditor_->mergeCurrentCharFormat(formato);
    emit FormatoCambiato();
}

void TfEditor::CambiaGrassetto()
{
    ValoriBarra barra;
    // Only grassetto is set, so with tipo 1 and empty font and size fields the weight is all that
    // changes. It flips from the weight read at the caret or selection.
    barra.grassetto = !Formato().grassetto;
    ImpostaCarattere(1, barra);
}

void TfEditor::ImpostaAllineamento(Allineamento allineamento)
{
    PerParagrafo(reEditor_->textCursor(), [&](QTextBlock b, QTextCursor& qui) {
        AttributiParagrafo a = AttributiDi(b.blockFormat(), b.textList() != nullptr);
        a.allineamento = allineamento;
        QTextBlockFormat formato = b.blockFormat();
        ApplicaAttributi(formato, a);
        qui.setBlockFormat(formato);
    });
    emit FormatoCambiato();
}

void TfEditor::ImpostaRientro(int passo, bool elenco)
{
    const QTextCursor cursore = reEditor_->textCursor();
    if (passo == 0) {
        ImpostaElenco(cursore, elenco);
        emit FormatoCambiato();
        return;
    }
    const QTextBlock primo = platform::paragraphStart(reEditor_->document()->findBlock(cursore.selectionStart()));
    // The value comes from the first paragraph alone and is truncated to whole points, then given
    // to every paragraph. From 0 with passo 1 it becomes trunc(28.34646) = 28; from 28 with passo
    // -1, trunc(-0.34646) gives 0.
    const double primaRiga = std::trunc(AttributiDi(primo.blockFormat(), false).primaRiga + passo * kCentimetro);
    // Each paragraph keeps the offset of its following lines, so the whole of it moves.
    PerParagrafo(cursore, [&](QTextBlock b, QTextCursor& qui) {
        AttributiParagrafo a = AttributiDi(b.blockFormat(), false);
        a.primaRiga = primaRiga;
        QTextBlockFormat formato = b.blockFormat();
        ApplicaAttributi(formato, a);
        qui.setBlockFormat(formato);
    });
    emit FormatoCambiato();
}

void TfEditor::ApplicaParagrafo(const AttributiParagrafo& paragrafo)
{
    const QTextCursor cursore = reEditor_->textCursor();
    PerParagrafo(cursore, [&](QTextBlock b, QTextCursor& qui) {
        QTextBlockFormat formato = b.blockFormat();
        ApplicaAttributi(formato, paragrafo);
        qui.setBlockFormat(formato);
    });
    // List state is set after the block formats, in a second pass over the same paragraphs.
    ImpostaElenco(cursore, paragrafo.elenco);
    emit FormatoCambiato();
}

void TfEditor::ParaStyleClick()
{
    const QTextBlock primo =
        platform::paragraphStart(reEditor_->document()->findBlock(reEditor_->textCursor().selectionStart()));
    AttributiParagrafo paragrafo = AttributiDi(primo.blockFormat(), primo.textList() != nullptr);
    // Starts true, so nothing is applied unless the dialog clears it.
    bool annullato = true;
    {
        // The braces end the dialog's life before the paragraphs it edited are applied.
        TfParagrafo dialogo(paragrafo, annullato, contesto_.Schemi());
        dialogo.ImpostaGuida(contesto_, 6100);
        dialogo.Esegui();
    }
    if (!annullato)
        ApplicaParagrafo(paragrafo);
}

void TfEditor::FormatoFontItemClick()
{
    const QTextCharFormat attuale = reEditor_->currentCharFormat();
    bool confermato = false;
    const platform::NestedWait attesa;
    const QFont font = QFontDialog::getFont(&confermato, attuale.font(), this);
    if (!confermato)
        return;
    QTextCharFormat formato;
    // Copies only the properties the chosen font has set explicitly. The lines after set family,
    // size, weight, italic, underline and strike-out explicitly, so these are always merged.
    formato.setFont(font, QTextCharFormat::FontPropertiesSpecifiedOnly);
    formato.setFontFamilies(QStringList{font.family()});
    formato.setFontPointSize(font.pointSizeF());
    formato.setFontWeight(font.bold() ? QFont::Bold : QFont::Normal);
    formato.setFontItalic(font.italic());
    formato.setFontUnderline(font.underline());
    formato.setFontStrikeOut(font.strikeOut());
    // The charset property is reset only when the family differs from the first family of the
    // current format.
    if (font.family() != attuale.fontFamilies().toStringList().value(0))
        formato.setProperty(platform::RtfCharset, 0);
    reEditor_->mergeCurrentCharFormat(formato);
    emit FormatoCambiato();
}

void TfEditor::FormatoIperItemClick(TipoCollegamento tipo)
{
    QTextCursor cursore = reEditor_->textCursor();
    if (!cursore.hasSelection())
        return;
    if (tipo != TipoCollegamento::Nessuno) {
        static const QColor colori[] = {QColor(0, 128, 0), QColor(0, 0, 255), QColor(255, 0, 0)};
        QTextCharFormat formato;
        // The enumerator's value indexes the three colours directly, so any value but Nessuno must
        // be 0, 1 or 2.
        formato.setForeground(colori[static_cast<int>(tipo)]);
        formato.setFontUnderline(true);
        cursore.mergeCharFormat(formato);
    } else {
        // Back to the text colour of the document: each run loses its own colour.
        const int inizio = cursore.selectionStart();
        const int fine = cursore.selectionEnd();
        // Ranges are gathered before any change, since setting formats splits and merges the
        // fragments being iterated.
        std::vector<std::pair<int, int>> pezzi;
        for (QTextBlock b = reEditor_->document()->findBlock(inizio); b.isValid() && b.position() < fine;
             b = b.next()) {
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextFragment f = it.fragment();
                // Pictures keep their image format: giving them a plain character format would
                // replace it.
                if (f.charFormat().isImageFormat())
                    continue;
                // Each range is clipped to the selection: a fragment at 10 to 20 with a selection
                // of 15 to 30 gives 15 to 20.
                const int da = std::max(inizio, f.position());
                const int a = std::min(fine, f.position() + f.length());
                if (da < a)
                    pezzi.emplace_back(da, a);
            }
        }
        cursore.beginEditBlock();
        for (const auto& [da, a] : pezzi) {
            QTextCursor pezzo(reEditor_->document());
            pezzo.setPosition(da);
            pezzo.setPosition(a, QTextCursor::KeepAnchor);
            // Each range lies inside one fragment, so the format read before its end is that
            // fragment's own.
            QTextCharFormat formato = pezzo.charFormat();
            formato.clearForeground();
            // The RTF colour index goes with the foreground, and the underline goes too, so no
            // trace of the hyperlink look remains.
            formato.clearProperty(platform::RtfColorIndex);
            formato.setFontUnderline(false);
            pezzo.setCharFormat(formato);
        }
        cursore.endEditBlock();
    }
    emit FormatoCambiato();
}
