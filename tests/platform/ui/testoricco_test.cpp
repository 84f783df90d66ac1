/*
 * Tests two helpers on a RichTextView: VocaroAlCursore, which returns the word around the caret,
 * and CaricaRTF, which loads text into a view. Parola loads RTF, places the caret at a character
 * offset in the plain text, then asks for the word. What counts as part of a word depends on the
 * font at the caret. CaricaRTF must leave a caller's update lock held, and it shows text that is
 * not RTF exactly as given.
 */
#include "platform/ui/richtextview.h"
#include "platform/ui/testoricco.h"

#include <gtest/gtest.h>

using platform::RichTextView;

namespace {

// Font 0 has no charset, font 3 is named Greek and font 5 has charset 2. Cases append a body and
// the closing brace, and switch fonts with \f3 or \f5.
const std::string kIntestazione = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Times New Roman;}{\\f3\\fnil Greek;}"
                                  "{\\f5\\fnil\\fcharset2 Vodevedu;}}\\pard\\plain\\f0 ";

std::string Parola(const std::string& rtf, int cursore)
{
    RichTextView vista;
    CaricaRTF(vista, rtf);
    vista.setCaretPosition(cursore);
    return VocaroAlCursore(vista);
}

}  // namespace

TEST(VocaroAlCursore, WordsByTheFontAtTheCaret)
{
    struct Caso {
        std::string rtf;
        int cursore;
        std::string atteso;
    };
    // Offset 14 is the end of "l'amore di Dio", and 7 is just after "amore": a caret touching a
    // word's end still picks that word. Offsets 0 and 1 both give "l'", so the apostrophe stays
    // with the l.
    const Caso casi[] = {
        {"l'amore di Dio", 2, "amore"},
        {"l'amore di Dio", 1, "l'"},
        {"l'amore di Dio", 0, "l'"},
        {"l'amore di Dio", 14, "Dio"},
        {"l'amore di Dio", 7, "amore"},
        {"vero-simile, no", 5, "vero-simile"},
        {"Citt\\'e0 santa", 3, "Citt\xE0"},
        {"due\\par tre", 3, "due"},
        {"due\\par tre", 4, "tre"},
        {"a, b", 2, ""},
        // A possessive keeps its apostrophe of either kind; a closing one stays with its word.
        {"the LORD\\'92s day", 5, "LORD\x92s"},
        {"the LORD's day", 9, "LORD's"},
        {"the sons\\'92 wives", 6, "sons\x92"},
        {"", 0, ""},
        // In "Greek" the signs of breathing and accent belong to the word.
        {"\\f3 lo\\'e3gov \"a'b x", 2, "lo\xE3gov"},
        {"\\f3 lo\\'e3gov \"a'b x", 8, "\"a'b"},
        {"\\f0 lo\\'e3gov \"a'b x", 8, "a'"},
        // In "Vodevedu" the table decides: "/" and "," are Hebrew signs, " " and "." are not.
        {"\\f5 b/r,a.x y", 2, "b/r,a"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(Parola(kIntestazione + c.rtf + "}", c.cursore), c.atteso) << c.rtf << " @" << c.cursore;
}

TEST(CaricaRTF, PlainTextAndTheCallersLock)
{
    RichTextView vista;
    {
        const RichTextView::UpdateLock blocco(vista);
        // The input has no \rtf header, so it is kept as plain text, with braces and backslash
        // included.
        CaricaRTF(vista, "testo {\\b semplice}");
        EXPECT_TRUE(vista.updatesLocked()) << "the caller's lock is still held";
    }
    EXPECT_FALSE(vista.updatesLocked());
    EXPECT_EQ(vista.toPlainText(), "testo {\\b semplice}");
    // With the header, \b is a control word and is dropped, leaving "uno due".
    CaricaRTF(vista, kIntestazione + "uno \\b due}");
    EXPECT_EQ(vista.toPlainText(), "uno due");
}
