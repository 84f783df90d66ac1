// A long result in the result window: its first lines are painted before the rest is taken in,
// and the finished window holds the document a whole load gives.
#include "editor/aperture.h"
#include "editor/editor.h"
#include "platform/ui/richtextview.h"
#include "tests/editor/editorfixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTextBlock>

#include <string>

namespace {

// A result as the engine writes it: a heading, then a verse a paragraph, its reference in bold and
// the words found in colour, a blank paragraph between verses.
std::string Risultato(int versetti)
{
    std::string rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Times New Roman;}}"
                      "{\\colortbl;\\red0\\green128\\blue0;\\red0\\green0\\blue255;\\red255\\green0\\blue0;}"
                      "\\pard\\plain\\f0\\fs24 \"and\" in Genesis 1:1 - Revelation 22:21\\par\\par ";
    for (int v = 1; v <= versetti; ++v)
        rtf += "{\\b Genesis " + std::to_string(v) +
            "}  In the beginning {\\cf3 and} the earth {\\cf3 and} light.\\par\\par ";
    return rtf + "}";
}

// What the view held when its text was first painted.
class PrimaPittura : public QObject {
public:
    explicit PrimaPittura(platform::RichTextView& vista) : vista_(vista) { vista.viewport()->installEventFilter(this); }
    int blocchi = -1;  // -1 until the first paint
    bool inCaricamento = false;

protected:
    bool eventFilter(QObject*, QEvent* evento) override
    {
        if (evento->type() == QEvent::Paint && blocchi < 0) {
            blocchi = vista_.document()->blockCount();
            inCaricamento = vista_.loading();
        }
        return false;
    }

private:
    platform::RichTextView& vista_;
};

template <typename Condizione>
bool Attendi(Condizione fatto)
{
    QElapsedTimer tempo;
    tempo.start();
    while (!fatto() && tempo.elapsed() < 30000)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    return fatto();
}

class Risultati : public EditorFixture { };

}  // namespace

TEST_F(Risultati, PrimeRigheDipintePrimaDelResto)
{
    const std::string rtf = Risultato(3000);
    platform::RichTextView intera;
    intera.loadRtf(rtf);
    area.resize(900, 700);
    area.show();
    // On screen before the result comes: its paint is then the first thing the event loop does.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));

    TfEditor* editor = MostraRisultati(contesto, "\"and\"", rtf);
    platform::RichTextView& vista = editor->Editor();
    ASSERT_TRUE(vista.loading());
    EXPECT_EQ(vista.document()->firstBlock().text().toStdString(), "\"and\" in Genesis 1:1 - Revelation 22:21");
    EXPECT_EQ(vista.caretPosition(), 0);
    const int primi = vista.document()->blockCount();
    EXPECT_LT(primi, intera.document()->blockCount() / 10);
    PrimaPittura pittura(vista);
    ASSERT_TRUE(Attendi([&] { return pittura.blocchi > 0; }));
    // The first lines are painted as they were taken in, before any more of the result.
    EXPECT_TRUE(pittura.inCaricamento);
    EXPECT_EQ(pittura.blocchi, primi);

    ASSERT_TRUE(Attendi([&] { return !vista.loading(); }));
    EXPECT_EQ(vista.toPlainText(), intera.toPlainText());
    EXPECT_EQ(vista.rtf(), intera.rtf());
    EXPECT_EQ(vista.caretPosition(), 0);
    EXPECT_FALSE(editor->Modificato());
    EXPECT_EQ(editor->Tipo(), TipoFinestra::Risultati);
}
