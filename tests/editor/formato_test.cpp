// Character and paragraph formatting in the editor: what the toolbar is shown, what its controls
// and the paragraph dialog change, and that the changes survive a save as RTF.
#include "editor/aperture.h"
#include "editor/editor.h"
#include "editor/paragrafo.h"
#include "platform/ui/richtextview.h"
#include "tests/editor/editorfixture.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

#include <functional>
#include <ostream>
#include <vector>

namespace {

// "uno " is in Arial and "due" in Times New Roman, both at 12 points since \fs24 counts
// half-points; "tre" follows in a second paragraph. Positions 0–3 are "uno ", 4–6 "due", 7 the
// paragraph break.
const std::string kDueFont = "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times New Roman;}}"
                             "\\pard\\f0\\fs24 uno {\\f1 due}\\par\\pard tre\\par}";

// A cursor's char format is that of the character just before its position, so FormatoA(e, 1)
// reads the first "u" of "uno" and FormatoA(e, 6) the "u" of "due".
QTextCharFormat FormatoA(const TfEditor& editor, int posizione)
{
    QTextCursor cursore(editor.Editor().document());
    cursore.setPosition(posizione);
    return cursore.charFormat();
}

}  // namespace

using Formato = EditorFixture;

// Each change, saved as RTF and read again in another window, is still there.
TEST_F(Formato, ChangesSurviveTheRoundTripThroughRtf)
{
    // Each case pairs a change to the selection with a check that reads it back through Formato()
    // or the first block's format; the size that is no number must end as 10 points, not the 12
    // the text had.
    const struct {
        const char* caso;
        std::function<void(TfEditor&)> cambia;
        std::function<bool(const TfEditor&)> verifica;
    } casi[] = {
        {"bold", [](TfEditor& e) { e.ImpostaCarattere(1, {.grassetto = true}); },
         [](const TfEditor& e) { return e.Formato().grassetto; }},
        {"italic", [](TfEditor& e) { e.ImpostaCarattere(2, {.corsivo = true}); },
         [](const TfEditor& e) { return e.Formato().corsivo; }},
        {"underline", [](TfEditor& e) { e.ImpostaCarattere(3, {.sottolineato = true}); },
         [](const TfEditor& e) { return e.Formato().sottolineato; }},
        {"size typed", [](TfEditor& e) { e.ImpostaCarattere(0, {.dimensione = "13"}); },
         [](const TfEditor& e) { return e.Formato().dimensione == 13; }},
        {"size that is no number", [](TfEditor& e) { e.ImpostaCarattere(0, {.dimensione = "x"}); },
         [](const TfEditor& e) { return e.Formato().dimensione == 10; }},
        {"font", [](TfEditor& e) { e.ImpostaCarattere(0, {.font = "Courier New"}); },
         [](const TfEditor& e) { return e.Formato().font == "Courier New"; }},
        {"centred", [](TfEditor& e) { e.ImpostaAllineamento(Allineamento::Centro); },
         [](const TfEditor& e) { return e.Formato().allineamento == Allineamento::Centro; }},
        {"right", [](TfEditor& e) { e.ImpostaAllineamento(Allineamento::Destra); },
         [](const TfEditor& e) { return e.Formato().allineamento == Allineamento::Destra; }},
        {"bullets", [](TfEditor& e) { e.ImpostaRientro(0, true); },
         [](const TfEditor& e) { return e.Formato().elenco; }},
        {"indent", [](TfEditor& e) { e.ImpostaRientro(1, false); },
         [](const TfEditor& e) {
             // From a first line at 0, one indent step adds one centimetre, about 28.35 points,
             // truncated to 28.
             const QTextBlock b = e.Editor().document()->firstBlock();
             return AttributiDi(b.blockFormat(), false).primaRiga == 28;
         }},
        {"paragraph dialog values",
         [](TfEditor& e) {
             e.ApplicaParagrafo({Allineamento::Destra, false, 36, -36, 18});
         },
         [](const TfEditor& e) {
             const AttributiParagrafo a = AttributiDi(e.Editor().document()->firstBlock().blockFormat(), false);
             return a.allineamento == Allineamento::Destra && a.primaRiga == 36 && a.scarto == -36 && a.destra == 18;
         }},
    };
    for (const auto& c : casi) {
        TfEditor* editor = NuovoDocumento(contesto);
        // Every case starts from the same two-font text with "uno" selected, so the cases do not
        // affect each other.
        editor->CaricaRTF(kDueFont);
        editor->Editor().select(0, 3);
        c.cambia(*editor);
        EXPECT_TRUE(c.verifica(*editor)) << c.caso << " before saving";
        TfEditor* copia = NuovoDocumento(contesto);
        // The copy is loaded only from the first editor's RTF, so the second check fails when a
        // change is lost in writing or reading RTF.
        copia->CaricaRTF(editor->Editor().rtf());
        copia->Editor().select(0, 3);
        EXPECT_TRUE(c.verifica(*copia)) << c.caso << " after the round trip";
        // Both windows are marked unmodified before closing, because the fixture turns on the
        // close confirmation.
        editor->ImpostaModificato(false);
        copia->ImpostaModificato(false);
        editor->close();
        copia->close();
    }
}

// A paragraph longer than a text block holds is changed whole from a caret in any of its blocks,
// and the toolbar shows what the paragraph has.
TEST_F(Formato, ALongParagraphChangesWhole)
{
    // Three thousand "word " make about 15000 characters in one paragraph, followed by a short
    // paragraph "end".
    std::string parole = "{\\rtf1\\ansi ";
    for (int i = 0; i < 3000; ++i)
        parole += "word ";
    parole += "\\par end}";
    const struct {
        const char* caso;
        std::function<void(TfEditor&)> cambia;
        std::function<bool(const platform::RtfParaFormat&)> verifica;
    } casi[] = {
        {"centred", [](TfEditor& e) { e.ImpostaAllineamento(Allineamento::Centro); },
         [](const platform::RtfParaFormat& p) { return p.align == platform::RtfAlign::Center; }},
        {"bullets", [](TfEditor& e) { e.ImpostaRientro(0, true); },
         [](const platform::RtfParaFormat& p) { return p.bullet; }},
        {"indent", [](TfEditor& e) { e.ImpostaRientro(1, false); },
         [](const platform::RtfParaFormat& p) { return p.leftIndent + p.firstIndent > 0; }},
        {"paragraph dialog values",
         [](TfEditor& e) {
             e.ApplicaParagrafo({Allineamento::Destra, false, 36, -36, 18});
         },
         [](const platform::RtfParaFormat& p) { return p.align == platform::RtfAlign::Right && p.rightIndent > 0; }},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        TfEditor* editor = NuovoDocumento(contesto);
        editor->CaricaRTF(parole);
        // The long paragraph must have been split into several blocks, or the caret below could
        // not sit in a block other than the first.
        ASSERT_GT(editor->Editor().document()->blockCount(), 4);
        // The caret sits five characters into the third block, away from the paragraph's first
        // block.
        editor->Editor().setCaretPosition(editor->Editor().document()->findBlockByNumber(2).position() + 5);
        c.cambia(*editor);
        // rtfDocument() joins the blocks back into paragraphs: the change must cover the whole
        // first paragraph and leave "end" as it was.
        const platform::RtfDocument doc = editor->Editor().rtfDocument();
        ASSERT_EQ(doc.paragraphs.size(), 2u);
        EXPECT_TRUE(c.verifica(doc.paragraphs[0].format));
        EXPECT_FALSE(c.verifica(doc.paragraphs[1].format));
        // The loop stops before the last block; for the alignment cases this shows every block of
        // the long paragraph changed, for the others all keep the alignment they had.
        for (QTextBlock b = editor->Editor().document()->begin(); b.next().isValid(); b = b.next())
            EXPECT_EQ(b.blockFormat().alignment(), editor->Editor().document()->begin().blockFormat().alignment());
        // Only the bullets case checks the toolbar, through Formato().elenco.
        if (std::string(c.caso) == "bullets") {
            EXPECT_TRUE(editor->Formato().elenco);
        }
        editor->ImpostaModificato(false);
        editor->close();
    }
}

namespace {

// A stretch of text as the editor shows it: the font the system gives for the format resolved
// against the document's own, and
// the colour it is painted in.
struct Mostrato {
    QString testo;
    QString font;
    // The point size after resolving against the document's default font.
    double punti;
    bool grassetto;
    bool corsivo;
    bool sottolineato;
    // The explicit foreground colour, or the palette's text colour when the fragment sets none.
    QColor colore;

    // The default comparison includes the text; ComeMostrato uses it on a copy whose text is
    // replaced, so only the look is compared.
    bool operator==(const Mostrato&) const = default;
};

// Lets gtest print a differing run readably, as its text in quotes, family, size with "pt", the
// style words set, and the colour name.
std::ostream& operator<<(std::ostream& out, const Mostrato& m)
{
    return out << '"' << m.testo.toStdString() << "\" " << m.font.toStdString() << ' ' << m.punti << "pt"
               << (m.grassetto ? " bold" : "") << (m.corsivo ? " italic" : "") << (m.sottolineato ? " underline" : "")
               << ' ' << m.colore.name().toStdString();
}

std::vector<Mostrato> ComeMostrato(const TfEditor& editor)
{
    const QTextDocument& documento = *editor.Editor().document();
    const QColor testo = editor.Editor().palette().color(QPalette::Text);
    std::vector<Mostrato> pezzi;
    for (QTextBlock b = documento.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            // Resolving fills what the fragment leaves unset from the document's default font, so
            // text without a family shows the default's.
            const QFont font = f.font().resolve(documento.defaultFont());
            // QFontInfo gives the family the system actually matched, not the one requested.
            const Mostrato m{it.fragment().text(),
                             QFontInfo(font).family(),
                             font.pointSizeF(),
                             font.bold(),
                             font.italic(),
                             font.underline(),
                             f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color() : testo};
            // Adjacent fragments that look the same merge even when their formats differ, e.g. one
            // naming the default font and one naming none; the copy takes m's text so the
            // comparison ignores text.
            if (!pezzi.empty()) {
                Mostrato unito = pezzi.back();
                unito.testo = m.testo;
                if (unito == m) {
                    pezzi.back().testo += m.testo;
                    continue;
                }
            }
            pezzi.push_back(m);
        }
        // Each block ends its last run with a newline, so the next block's first fragment joins it
        // when it looks the same; an empty block adds its newline to the previous run.
        if (!pezzi.empty())
            pezzi.back().testo += '\n';
    }
    return pezzi;
}

void Digitato(TfEditor& editor, const QString& testo)
{
    // Lines are typed through key events on the editor widget with Return between them, so the
    // text takes the format at the caret.
    const QStringList righe = testo.split('\n');
    for (qsizetype i = 0; i < righe.size(); ++i) {
        if (i > 0)
            QTest::keyClick(&editor.Editor(), Qt::Key_Return);
        QTest::keyClicks(&editor.Editor(), righe[i]);
    }
}

void Seleziona(TfEditor& editor, const QString& parole)
{
    // Selects the first occurrence only; when the words are missing, the failed ASSERT ends this
    // helper, not the calling test.
    const qsizetype dove = editor.Editor().toPlainText().indexOf(parole);
    ASSERT_GE(dove, 0);
    editor.Editor().select(static_cast<int>(dove), static_cast<int>(dove + parole.size()));
}

}  // namespace

// Documents made in the editor, saved as RTF and opened again, show the same runs, fonts, sizes
// and colours; a link's colour stays on the link.
TEST_F(Formato, ADocumentMadeInTheEditorReopensAsItWasShown)
{
    // Each case builds a document in a fresh editor; the runs it shows are recorded before saving
    // and compared after reopening the file.
    const struct {
        const char* nome;
        std::function<void(TfEditor&)> scrivi;
    } casi[] = {
        {"a verse link in a sans-serif font",
         [](TfEditor& e) {
             // Font and size are set before any text, so the typed text takes them.
             e.ImpostaCarattere(0, {.font = "DejaVu Sans", .dimensione = "12"});
             Digitato(e, "Prima riga\nPer John 3:16 vedi");
             Seleziona(e, "John 3:16");
             e.FormatoIperItemClick(TfEditor::TipoCollegamento::Versetto);
         }},
        {"typed without a format, then bold from the toolbar",
         [](TfEditor& e) {
             Digitato(e, "semplice ");
             // Bold and size are set at the caret after "semplice ", so only "grassetto" carries
             // them.
             e.ImpostaCarattere(1, {.dimensione = "12", .grassetto = true});
             Digitato(e, "grassetto");
         }},
        {"two fonts, sizes and every link colour, one link removed",
         [](TfEditor& e) {
             e.ImpostaCarattere(0, {.font = "DejaVu Serif", .dimensione = "14"});
             Digitato(e, "nota file versetto niente ");
             e.ImpostaCarattere(0, {.font = "DejaVu Sans Mono", .dimensione = "9"});
             Digitato(e, "fine");
             Seleziona(e, "nota");
             e.FormatoIperItemClick(TfEditor::TipoCollegamento::Nota);
             Seleziona(e, "file");
             e.FormatoIperItemClick(TfEditor::TipoCollegamento::File);
             Seleziona(e, "niente");
             // Linking and then unlinking "niente" must leave it looking like its neighbours, with
             // no link colour left.
             e.FormatoIperItemClick(TfEditor::TipoCollegamento::Versetto);
             e.FormatoIperItemClick(TfEditor::TipoCollegamento::Nessuno);
         }},
    };
    // Numbers the files doc1.rtf, doc2.rtf, doc3.rtf, so each case saves to a path of its own.
    int n = 0;
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        TfEditor* editor = NuovoDocumento(contesto);
        caso.scrivi(*editor);
        const std::vector<Mostrato> prima = ComeMostrato(*editor);
        const QString percorso = Percorso("doc" + std::to_string(++n) + ".rtf");
        // The fixture's file dialog answers the save with this path.
        file.risposta = percorso;
        ASSERT_TRUE(editor->FileSalva());
        // The first window closes before reopening, so the reopened view comes from the file
        // alone.
        editor->FileChiudi();
        TfEditor* riaperto = ApriDocumento(contesto, percorso);
        ASSERT_NE(riaperto, nullptr);
        EXPECT_EQ(ComeMostrato(*riaperto), prima);
        const std::string rtf = Leggi("doc" + std::to_string(n) + ".rtf");
        // Every font shown is named, also that of text without one of its own: other readers show
        // the same fonts.
        for (const Mostrato& pezzo : prima) {
            const std::string font = pezzo.font.toStdString();
            // A font table entry ends with the name and ";}", so finding e.g. " DejaVu Sans;}"
            // shows the family is named in the table.
            EXPECT_NE(rtf.find(' ' + font + ";}"), std::string::npos) << font;
        }
        // Text without a colour of its own is in the automatic colour, the table's empty first entry.
        if (const size_t tabella = rtf.find("{\\colortbl"); tabella != std::string::npos) {
            // A table that opens "{\colortbl;" has an empty first entry, the automatic colour.
            EXPECT_EQ(rtf.substr(tabella, 11), "{\\colortbl;");
        }
        riaperto->FileChiudi();
    }
}

// A selection over two fonts shows no font; a size applied to it keeps both fonts.
TEST_F(Formato, MixedSelectionShowsOnlyWhatItShares)
{
    TfEditor* editor = NuovoDocumento(contesto);
    editor->CaricaRTF(kDueFont);
    // Selects "uno due", which spans Arial and Times New Roman.
    editor->Editor().select(0, 7);
    FormatoSelezione f = editor->Formato();
    EXPECT_TRUE(f.font.isEmpty());
    // Both fonts are 12 points, so the size is shared and shown.
    EXPECT_EQ(f.dimensione, 12);
    EXPECT_FALSE(f.grassetto);
    // Applying only a size must leave each run's family as it was.
    editor->ImpostaCarattere(0, {.dimensione = "20"});
    EXPECT_EQ(FormatoA(*editor, 1).fontFamilies().toStringList().value(0), "Arial");
    EXPECT_EQ(FormatoA(*editor, 6).fontFamilies().toStringList().value(0), "Times New Roman");
    EXPECT_EQ(editor->Formato().dimensione, 20);
    editor->Editor().select(0, 2);
    // Bold goes on "un" only, so the selection "uno" is not bold throughout.
    editor->ImpostaCarattere(1, {.grassetto = true});
    editor->Editor().select(0, 3);
    EXPECT_FALSE(editor->Formato().grassetto) << "bold over part of the selection only";
    editor->ImpostaModificato(false);
}

// Text without a font of its own shows in the document's default font: the toolbar is given its
// name, the one a save writes, at the caret and over a whole selection, also beside text given that
// font by name; a selection that also holds another font shows none.
TEST_F(Formato, TextInTheDefaultFontShowsItsName)
{
    TfEditor* editor = NuovoDocumento(contesto);
    Digitato(*editor, "uno due\ntre");
    // Typed text carries no family of its own.
    ASSERT_TRUE(FormatoA(*editor, 2).fontFamilies().toStringList().isEmpty());
    // The name the system gives the document's default font; every case compares against it.
    const QString predefinita = QFontInfo(editor->Editor().document()->defaultFont()).family();
    ASSERT_FALSE(predefinita.isEmpty());
    // The cases run in order on one editor, so the third and fourth see the changes made before
    // them.
    const struct {
        const char* caso;
        std::function<void(TfEditor&)> prima;
        QString font;
    } casi[] = {
        {"caret", [](TfEditor& e) { e.Editor().select(2, 2); }, predefinita},
        {"whole text", [](TfEditor& e) { e.Editor().selectAll(); }, predefinita},
        {"beside the same font by name",
         [&](TfEditor& e) {
             Seleziona(e, "due");
             // Naming the default font on "due" must not make the whole selection look mixed.
             e.ImpostaCarattere(0, {.font = predefinita});
             e.Editor().selectAll();
         },
         predefinita},
        {"beside another font",
         [](TfEditor& e) {
             Seleziona(e, "tre");
             // Courier New on "tre" makes the whole selection mixed, so no font name is shown.
             e.ImpostaCarattere(0, {.font = "Courier New"});
             e.Editor().selectAll();
         },
         QString()},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.caso);
        caso.prima(*editor);
        EXPECT_EQ(editor->Formato().font.toStdString(), caso.font.toStdString());
    }
    editor->ImpostaModificato(false);
}

// Each step of the indent buttons adds one centimetre to where the first line starts and
// truncates: two steps make 56 points; the following lines keep their offset.
TEST_F(Formato, IndentStepsTruncateAndMoveTheWholeParagraph)
{
    TfEditor* editor = NuovoDocumento(contesto);
    editor->CaricaRTF("{\\rtf1\\ansi\\pard\\fi-360\\li360 uno\\par}");
    editor->ImpostaRientro(1, false);
    EXPECT_EQ(AttributiDi(editor->Editor().document()->firstBlock().blockFormat(), false).primaRiga, 28);
    // Second step: 28 + 28.35 = 56.35, truncated to 56; the following lines keep their offset of
    // 18.
    editor->ImpostaRientro(1, false);
    const AttributiParagrafo a = AttributiDi(editor->Editor().document()->firstBlock().blockFormat(), false);
    EXPECT_EQ(a.primaRiga, 56);
    EXPECT_EQ(a.scarto, 18);
    // Back one step: 56 − 28.35 = 27.65, truncated to 27, not 28, since each step truncates the
    // new sum.
    editor->ImpostaRientro(-1, false);
    EXPECT_EQ(AttributiDi(editor->Editor().document()->firstBlock().blockFormat(), false).primaRiga, 27);
    editor->ImpostaModificato(false);
}

// The paragraph dialog: indents shown in centimetres rounded to 0.05, and what OK and Close do.
TEST_F(Formato, ParagraphDialogShowsCentimetresAndReadsThemBack)
{
    // The C locale makes the dialog write and read "." as the decimal separator; the old default
    // is restored at the end, which is reached even when an EXPECT fails.
    const QLocale prima;
    QLocale::setDefault(QLocale::c());
    AttributiParagrafo paragrafo{Allineamento::Centro, true, 36, -36, 0};
    bool annullato = false;
    // The dialog holds references to paragrafo and annullato; annullato is true from construction
    // and stays so unless OK is pressed.
    auto dialogo = std::make_unique<TfParagrafo>(paragrafo, annullato, nullptr);
    EXPECT_TRUE(annullato);
    EXPECT_EQ(dialogo->findChild<QLineEdit*>("edSinistra")->text(), "0");
    // The left field shows where the following lines start, 36 − 36 = 0; the first-line field
    // shows 36 points as 1.27 cm, rounded to 0.05, which is 1.25.
    EXPECT_EQ(dialogo->findChild<QLineEdit*>("edPrima")->text(), "1.25");
    EXPECT_EQ(dialogo->findChild<QLineEdit*>("edDestra")->text(), "0");
    EXPECT_TRUE(dialogo->findChild<QRadioButton*>("rbAllinea2")->isChecked());
    EXPECT_TRUE(dialogo->findChild<QCheckBox*>("cbPuntiElenco")->isChecked());

    // Close leaves paragrafo as it was.
    dialogo->findChild<QPushButton*>("bChiudi")->click();
    EXPECT_TRUE(annullato);
    EXPECT_EQ(paragrafo.primaRiga, 36);

    dialogo = std::make_unique<TfParagrafo>(paragrafo, annullato, nullptr);
    // Left 1 cm and first line −0.5 cm from it: the first line starts at 0.5 cm, 14 points, and
    // the following lines at 28, 14 points after it.
    dialogo->findChild<QLineEdit*>("edSinistra")->setText("1");
    dialogo->findChild<QLineEdit*>("edPrima")->setText("-0.5");
    dialogo->findChild<QLineEdit*>("edDestra")->setText("-");
    dialogo->findChild<QRadioButton*>("rbAllinea3")->setChecked(true);
    dialogo->findChild<QCheckBox*>("cbPuntiElenco")->setChecked(false);
    dialogo->findChild<QPushButton*>("bEsegui")->click();
    EXPECT_FALSE(annullato);
    EXPECT_EQ(paragrafo.primaRiga, 28 - 14);
    EXPECT_EQ(paragrafo.scarto, 14);
    EXPECT_EQ(paragrafo.destra, 0) << "a text that is no number";
    EXPECT_EQ(paragrafo.allineamento, Allineamento::Destra);
    EXPECT_FALSE(paragrafo.elenco);
    QLocale::setDefault(prima);
}

// Hyperlink kinds colour and underline the selection; "none" gives the text back its own colour,
// and saves without any colour.
TEST_F(Formato, HyperlinkKindsColourTheSelection)
{
    TfEditor* editor = NuovoDocumento(contesto);
    // "uno due" in one paragraph; select(4, 7) below covers "due".
    editor->CaricaRTF("{\\rtf1\\ansi\\pard uno due\\par}");
    const struct {
        TfEditor::TipoCollegamento tipo;
        QColor colore;
    } casi[] = {{TfEditor::TipoCollegamento::Versetto, QColor(0, 128, 0)},
                {TfEditor::TipoCollegamento::Nota, QColor(0, 0, 255)},
                {TfEditor::TipoCollegamento::File, QColor(255, 0, 0)}};
    // The kinds are applied in turn to the same selection, each replacing the colour of the one
    // before.
    for (const auto& c : casi) {
        editor->Editor().select(4, 7);
        editor->FormatoIperItemClick(c.tipo);
        EXPECT_EQ(FormatoA(*editor, 5).foreground().color(), c.colore);
        EXPECT_TRUE(FormatoA(*editor, 5).fontUnderline());
        // The view's own reading of position 5 must agree with the Qt format.
        const platform::RichTextView::CharInfo info = editor->Editor().formatAt(5);
        EXPECT_EQ(info.color, c.colore);
    }
    // "uno", outside the selection, stays without underline.
    EXPECT_FALSE(FormatoA(*editor, 2).fontUnderline());
    editor->Editor().select(4, 7);
    // "None" removes the underline and the foreground property itself, so the text goes back to
    // the colour it had.
    editor->FormatoIperItemClick(TfEditor::TipoCollegamento::Nessuno);
    EXPECT_FALSE(FormatoA(*editor, 5).fontUnderline());
    EXPECT_FALSE(FormatoA(*editor, 5).hasProperty(QTextFormat::ForegroundBrush));
    const std::string rtf = editor->Editor().rtf();
    // With neither an underline nor a colour index in the RTF, nothing of the link remains in a
    // save.
    EXPECT_EQ(rtf.find("\\ul"), std::string::npos) << rtf;
    EXPECT_EQ(rtf.find("\\cf1"), std::string::npos) << rtf;
    editor->ImpostaModificato(false);
}
