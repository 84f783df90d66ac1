// The display font of the output options in editor windows: text without a font of its own takes
// it when the window first shows; RTF keeps its own fonts.
#include "editor/aperture.h"
#include "editor/editor.h"
#include "engine/elencofont.h"
#include "engine/testo.h"
#include "platform/ui/richtextview.h"
#include "tests/editor/editorfixture.h"
#include "tests/support/motoremodificabile.h"

#include <QTextBlock>
#include <QTextCursor>

namespace {

// Reports only "DejaVu Sans" as installed, so the display font set below is one the text engine
// finds; any other name counts as missing.
struct Installati : TElencoFont {
    bool Installato(const std::string& nome) const override { return nome == "DejaVu Sans"; }
};

class FontVisualizzazione : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        // Replaces the engine the fixture set with one that also has a text engine; the text
        // engine is given a pointer to `font`, a member that outlives every test body.
        auto nota = std::make_unique<TNota>(dir.path());
        auto testo = std::make_unique<TTesto>(QUOREL_INSTALL_DIR, std::vector{dir.path()}, nota.get(), 1, &font);
        contesto.ImpostaMotore(std::move(nota), std::move(testo));
        // The display font the editor windows should take is DejaVu Sans at 14 points, set through
        // the format of the engine just installed.
        MotoreModificabile(contesto).Formato.SetFontNome("DejaVu Sans");
        MotoreModificabile(contesto).Formato.SetFontDimensione(14);
        // The font is applied when a window first shows, so the area must be visible before any
        // editor opens.
        area.show();
    }

    // The families and sizes of the text's fragments, in order.
    static QStringList Font(const TfEditor& editor)
    {
        QStringList font;
        for (QTextBlock b = editor.Editor().document()->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat f = it.fragment().charFormat();
                // Only the first family counts; a fragment without a family or size gives " 0",
                // which no expectation below matches.
                font.append(f.fontFamilies().toStringList().value(0) + " " + QString::number(f.fontPointSize()));
            }
        return font;
    }

    Installati font;
};

}  // namespace

TEST_F(FontVisualizzazione, NewDocumentsAndPlainTextTakeTheDisplayFontAndRtfKeepsItsOwn)
{
    TfEditor* nuovo = NuovoDocumento(contesto);
    nuovo->Editor().insertPlainText("scritto");
    // A new document's typed text takes the display font too.
    EXPECT_EQ(Font(*nuovo), QStringList{"DejaVu Sans 14"});

    Scrivi("piano.txt", "prima riga\r\nseconda riga\r\n");
    TfEditor* piano = ApriDocumento(contesto, Percorso("piano.txt"));
    ASSERT_NE(piano, nullptr);
    // Two CRLF lines give two blocks of one fragment each, both in the display font; opening and
    // setting the font must leave the window unmodified.
    EXPECT_EQ(Font(*piano), (QStringList{"DejaVu Sans 14", "DejaVu Sans 14"}));
    EXPECT_FALSE(piano->Modificato());
    EXPECT_FALSE(piano->Editor().document()->isUndoAvailable()) << "the font is no edit to undo";

    // \fs24 counts half-points, so both fragments are 12 points; \f3 switches "lo/goj" to the
    // second font of the table.
    Scrivi("greco.rtf",
           "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Times New Roman;}{\\f3\\fnil Greek;}}"
           "\\pard\\plain\\f0\\fs24 Parola {\\f3 lo/goj}\\par}");
    TfEditor* rtf = ApriDocumento(contesto, Percorso("greco.rtf"));
    ASSERT_NE(rtf, nullptr);
    // The RTF's own fonts stay; the display font replaces neither.
    EXPECT_EQ(Font(*rtf), (QStringList{"Times New Roman 12", "Greek 12"}));
    EXPECT_FALSE(rtf->Modificato());
}
