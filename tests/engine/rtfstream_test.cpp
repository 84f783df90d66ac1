/*
 * Tests TRTFStream, which holds an RTF document that callers build from plain text or RTF and read
 * back in several forms. Aggiungi and AggiungiStream append, SetTesto replaces, and the line
 * methods add or insert paragraphs. GetTesto writes out a whole RTF document, SenzaFormato gives
 * plain text with CRLF between paragraphs, and Documento exposes the parsed paragraphs and runs
 * with their formats. A size limit set at construction makes any change that would pass it throw
 * ERisorseEsaurite and leave the content untouched. Copia hands GetTesto to the TAppunti given at
 * construction.
 */
#include "engine/rtfstream.h"

#include "engine/appunti.h"
#include "engine/documentortf.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Clipboard double that keeps the last RTF string it receives, so a test can compare it with
// GetTesto.
class AppuntiDiProva : public TAppunti {
public:
    void CopiaRtf(const std::string& rtf) override { copiato = rtf; }
    std::string copiato;
};

}  // namespace

TEST(TRTFStream, AggiungiOfPlainTextAndOfDocuments)
{
    TRTFStream s;
    s.Aggiungi("");
    EXPECT_EQ(s.SenzaFormato(), "");
    s.Aggiungi("abc");
    EXPECT_EQ(s.SenzaFormato(), "abc");

    TRTFStream due;
    due.Aggiungi("{\\rtf1 primo\\par}");
    // The header is recognised in upper case too, and the two documents end up with exactly one
    // line break between them.
    due.Aggiungi("{\\RTF1 secondo}");
    EXPECT_EQ(due.SenzaFormato(), "primo\r\nsecondo");
}

TEST(TRTFStream, SetTestoReplacesTheWholeContent)
{
    TRTFStream s;
    // The 5000 characters make the old content large, so the test can check that none of it
    // survives a SetTesto.
    std::string lungo(5000, 'x');
    lungo += "\\par lungo";
    s.SetTesto(DocumentoRtf(lungo, "", 10));
    s.SetTesto("{\\rtf1 breve}");
    EXPECT_EQ(s.SenzaFormato(), "breve");
    EXPECT_EQ(s.GetTesto().find("xxx"), std::string::npos);
    // Text without an RTF header is kept literally, braces and backslashes included.
    s.SetTesto("non RTF {\\b}");
    EXPECT_EQ(s.SenzaFormato(), "non RTF {\\b}");
}

TEST(TRTFStream, GetTestoIsAWholeDocumentWithTypographicBytes)
{
    TRTFStream vuoto;
    // Even an empty stream yields a complete document, from header to closing brace.
    EXPECT_TRUE(vuoto.GetTesto().starts_with("{\\rtf1"));
    EXPECT_TRUE(vuoto.GetTesto().ends_with("}"));

    TRTFStream s;
    s.SetTesto("{\\rtf1 \\ldblquote a\\rdblquote  \\lquote b\\rquote\\endash c}");
    const std::string rtf = s.GetTesto();
    // The literal is split because a hex escape runs on through every hex digit: "\x93a" would be
    // read as one escape, not as an escape followed by 'a'. The same holds for 'b' and 'c'. The
    // expected bytes stand in place of the control words, which must not remain (checked below).
    EXPECT_NE(rtf.find("\x93"
                       "a\x94 \x91"
                       "b\x92\x96"
                       "c"),
              std::string::npos)
        << rtf;
    EXPECT_EQ(rtf.find("quote"), std::string::npos);
    EXPECT_EQ(rtf.find("endash"), std::string::npos);
}

TEST(TRTFStream, Lines)
{
    TRTFStream s;
    s.AggiungiRiga("uno");
    s.AggiungiRiga("due");
    // AggiungiRiga ends each line it adds, so the text finishes with CRLF; InserisceRiga puts its
    // line first.
    EXPECT_EQ(s.SenzaFormato(), "uno\r\ndue\r\n");
    s.InserisceRiga("zero");
    EXPECT_EQ(s.SenzaFormato(), "zero\r\nuno\r\ndue\r\n");

    TRTFStream r;
    r.SetTesto("{\\rtf1 abc}");
    r.AggiungiRigaRTF("\\par x");
    EXPECT_EQ(r.SenzaFormato(), "abc\r\nx");
    // A fragment without \par continues the current paragraph: "x" and "y" stay on one line, one
    // space apart.
    r.AggiungiRigaRTF("y");
    EXPECT_EQ(r.SenzaFormato(), "abc\r\nx y");
}

// One blank line between two texts, whether the first ends its last line or not.
TEST(TRTFStream, AnEmptyLineStandsBetweenTwoTexts)
{
    // The first text ends without \par, ends with \par, or is plain text; all three must give the
    // same single blank line.
    for (const char* prima : {"{\\rtf1 A}", "{\\rtf1 A\\par }", "A"}) {
        TRTFStream s;
        s.SetTesto(prima);
        s.AggiungiRigaVuota();
        s.Aggiungi("{\\rtf1 B}");
        EXPECT_EQ(s.SenzaFormato(), "A\r\n\r\nB") << prima;
    }
}

TEST(TRTFStream, LinesKeepTheFormatAroundThem)
{
    TRTFStream s;
    s.SetTesto(DocumentoRtf("\\b grassetto", "", 10));
    s.AggiungiRigaRTF("\\par segue");
    s.AggiungiRiga(" riga");
    s.InserisceRiga("testa");
    const platform::RtfDocument& d = s.Documento();
    // Paragraphs are "testa", "grassetto", "segue riga" and the empty one that AggiungiRiga's line
    // end opens. The inserted line gets the default format (not bold, size 24), while the appended
    // text carries \b and the document's own size.
    ASSERT_EQ(d.paragraphs.size(), 4u);
    EXPECT_FALSE(d.paragraphs[0].runs[0].format.bold);
    EXPECT_EQ(d.paragraphs[0].runs[0].format.size, 24);
    EXPECT_TRUE(d.paragraphs[2].runs[0].format.bold);
    EXPECT_EQ(d.paragraphs[2].runs[0].text, "segue riga");
    EXPECT_EQ(d.paragraphs[2].runs[0].format.size, 20);
}

// What is added after a group closed at the end of the content takes the format in force after
// that group, not the format of the group's last run: a line added as plain text is plain.
TEST(TRTFStream, AGroupClosedAtTheEndDoesNotReachWhatFollows)
{
    // Font 0 is Arial and font 1 is Greek. The body sets \f0\fs30, then a group switches to font
    // 1, bold and italic for "beta". Once that group closes, font 0 at size 30 and not bold is in
    // force again. Each case below must add its text in that state.
    const std::string chiuso = "{\\rtf1{\\fonttbl{\\f0\\fnil Arial;}{\\f1\\fnil Greek;}}\\f0\\fs30 a{\\f1\\b\\i beta}}";
    struct Caso {
        const char* nome;
        std::function<void(TRTFStream&)> prepara;
        std::function<void(TRTFStream&)> aggiunge;
        const char* aggiunta;
        int dimensione;
    };
    const auto riga = [](TRTFStream& s) { s.AggiungiRiga("piano"); };
    const Caso casi[] = {
        {"Aggiungi", [&](TRTFStream& s) { s.Aggiungi(chiuso); }, riga, "piano", 30},
        {"after other text",
         [&](TRTFStream& s) {
             s.SetTesto(DocumentoRtf("alfa", "", 10));
             s.Aggiungi(chiuso);
         },
         riga, "piano", 30},
        {"SetTesto", [&](TRTFStream& s) { s.SetTesto(chiuso); }, riga, "piano", 30},
        {"GetTesto then SetTesto",
         [&](TRTFStream& s) {
             s.SetTesto(chiuso);
             s.SetTesto(s.GetTesto());
         },
         riga, "piano", 30},
        {"AggiungiRigaRTF", [&](TRTFStream& s) { s.Aggiungi(chiuso); },
         [](TRTFStream& s) { s.AggiungiRigaRTF("\\par segue"); }, "segue", 30},
        {"plain text", [](TRTFStream& s) { s.SetTesto("testo"); }, riga, "piano", 24},
    };
    for (const Caso& c : casi) {
        TRTFStream s;
        c.prepara(s);
        c.aggiunge(s);
        const platform::RtfDocument& d = s.Documento();
        const platform::RtfRun* run = nullptr;
        // The last run that holds the added text is taken, so an earlier run with the same text
        // cannot satisfy the checks.
        for (const auto& p : d.paragraphs)
            for (const auto& r : p.runs)
                if (r.text.find(c.aggiunta) != std::string::npos)
                    run = &r;
        ASSERT_NE(run, nullptr) << c.nome;
        EXPECT_FALSE(run->format.bold) << c.nome;
        EXPECT_FALSE(run->format.italic) << c.nome;
        EXPECT_EQ(run->format.size, c.dimensione) << c.nome;
        // The font is checked only where the content came from the document with the font table.
        if (c.dimensione == 30) {
            EXPECT_EQ(d.font(run->format.font)->name, "Arial") << c.nome;
        }
    }
}

TEST(TRTFStream, AggiungiStreamMergesFontAndColourTables)
{
    TRTFStream a;
    // In this document font 3 and colour 1 appear in the body; the later checks show that font 3
    // is Greek and colour 1 is the green that b defines.
    a.SetTesto(DocumentoRtf("\\f3 alfa\\f2  \\ul\\cf1 Gv 1:1\\cf0\\ul0 ", "", 10));
    TRTFStream b;
    b.SetTesto("{\\rtf1{\\fonttbl{\\f0\\fnil Arial;}{\\f1\\fnil Greek;}}{\\colortbl;\\red0\\green128\\blue0;"
               "\\red1\\green2\\blue3;}\\f1 beta\\f0\\cf1 verde\\cf2 nuovo}");
    // b's tables are renumbered into a's. Greek (b's font 1) becomes a's font 3, the green b calls
    // colour 1 matches a's colour 1, and the colour that only b has is added as a new entry.
    a.AggiungiStream(b);

    TRTFStream letto;
    // Reading GetTesto back into a new stream shows that the merged tables survive being written
    // out.
    letto.SetTesto(a.GetTesto());
    const platform::RtfDocument& d = letto.Documento();
    ASSERT_EQ(d.paragraphs.size(), 1u);
    const auto& runs = d.paragraphs[0].runs;
    auto cerca = [&](const std::string& t) -> const platform::RtfRun& {
        for (const auto& r : runs) {
            if (r.text.find(t) != std::string::npos)
                return r;
        }
        ADD_FAILURE() << t;
        // After recording the failure, the lambda still needs a run to return, since it returns a
        // reference.
        return runs.front();
    };
    EXPECT_EQ(cerca("alfa").format.font, 3);
    EXPECT_EQ(cerca("beta").format.font, 3);  // "Greek" again, whatever its number was
    EXPECT_EQ(d.font(cerca("verde").format.font)->name, "Arial");
    EXPECT_EQ(cerca("Gv").format.color, 1);
    EXPECT_EQ(cerca("verde").format.color, 1);
    EXPECT_EQ(d.colors[static_cast<size_t>(cerca("nuovo").format.color)], (platform::RtfColor{1, 2, 3, false}));
    EXPECT_EQ(letto.SenzaFormato(), "alfa Gv 1:1betaverdenuovo");
}

TEST(TRTFStream, TheTextLimitRaisesAndKeepsTheContent)
{
    TRTFStream s(nullptr, TRTFStream::LimiteTesto);
    s.Aggiungi(std::string(TRTFStream::LimiteTesto - 1, 'a'));
    // LimiteTesto - 1 characters plus two would be one past the limit. The append is refused as a
    // whole, and the content stays at LimiteTesto - 1.
    EXPECT_THROW(s.Aggiungi("bb"), ERisorseEsaurite);
    EXPECT_EQ(s.SenzaFormato().size(), TRTFStream::LimiteTesto - 1);
    // The append runs again only to check the exception's message; EXPECT_THROW above already
    // ensures that it throws.
    try {
        s.Aggiungi("bb");
    } catch (const ERisorseEsaurite& e) {
        EXPECT_STREQ(e.what(), "Errore nell'aggiungere testo al controllo RTF.");
    }
    // The limit is inclusive: one more character brings the text exactly to LimiteTesto.
    s.Aggiungi("c");
    EXPECT_EQ(s.SenzaFormato().size(), TRTFStream::LimiteTesto);
}

// The limit holds for every change, not only for Aggiungi: what a caller reads back never grows
// past it, whatever it puts in line by line or whole.
TEST(TRTFStream, EveryChangePastTheLimitIsRefusedAndKeepsTheContent)
{
    TRTFStream s(nullptr, TRTFStream::LimiteTesto);
    EXPECT_THROW(s.SetTesto(std::string(TRTFStream::LimiteTesto + 1, 'a')), ERisorseEsaurite);
    EXPECT_EQ(s.SenzaFormato(), "");
    // Worked count: LimiteTesto - 2 letters, plus one for the line end, leaves room for one
    // character. "b" with its own line end needs two, and so does "bb". The bare "b" added through
    // AggiungiRigaRTF needs one and fits.
    s.SetTesto(std::string(TRTFStream::LimiteTesto - 2, 'a'));
    s.AggiungiRiga("");  // the line's end is a character
    EXPECT_THROW(s.AggiungiRiga("b"), ERisorseEsaurite);
    EXPECT_THROW(s.InserisceRiga("b"), ERisorseEsaurite);
    EXPECT_THROW(s.AggiungiRigaRTF("bb"), ERisorseEsaurite);
    std::string atteso(TRTFStream::LimiteTesto - 2, 'a');
    atteso += "\r\n";
    EXPECT_EQ(s.SenzaFormato(), atteso);
    s.AggiungiRigaRTF("b");  // the last character there is room for
    EXPECT_EQ(s.SenzaFormato().back(), 'b');
}

TEST(TRTFStream, CopiaGivesTheDocumentToTheClipboard)
{
    AppuntiDiProva appunti;
    TRTFStream s(&appunti);
    s.Aggiungi("abc");
    s.Copia();
    EXPECT_EQ(appunti.copiato, s.GetTesto());
    // With no clipboard given, Copia is only required to return without throwing.
    TRTFStream senza;
    senza.Copia();
}
