/*
 * Checks that RtfTextCount, fed a stretch of RTF body text through add(), counts the same as the
 * length() of the document readRtf makes of that stretch wrapped in "{\rtf1 ...}". Each stretch is
 * given whole, then split at every position into two add() calls. The count therefore has to carry
 * state across calls, so that a control word, escape or line end cut in half still counts once.
 */
#include "platform/rtf/rtftextcount.h"

#include "platform/rtf/rtfreader.h"

#include <gtest/gtest.h>

#include <string>

using namespace platform;

namespace {

// Each stretch counts what the document read from it holds, whole or cut anywhere in two.
TEST(RtfTextCount, CountsWhatTheDocumentHolds)
{
    const std::string stretches[] = {
        "abc",
        "a\\par b\\par",
        "\\par\\par \\par ",
        "\\pard\\plain\\f2 {\\b1 Genesi 1:1} In principio.\\par {\\b1 Genesi 1:2} E.",
        "\\nuovopar x\\fs24 y\\fs-3 z\\super 2\\nosupersub",
        "\\'e0\\'E8 \\\\ \\{ \\} \\~\\_\\-",
        "\\u1488?\\u-4064 x\\u1489\\'3f",
        "\\line\\tab\\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote",
        "a\r\nb\\\r\nc\\\nd",
        "{\\i cd}{\\b ab}{}\\ul1\\cf2 x\\cf0\\ul0 ",
        "\\abcdefghijklmnopqrstuvwxyz x\\parx \\par1 y",
    };
    for (const std::string& rtf : stretches) {
        SCOPED_TRACE(rtf);
        // The expected count comes from the full reader, so the counter must agree with it on
        // every control word, escape and group listed above.
        const size_t attesi = readRtf("{\\rtf1 " + rtf + "}").length();
        RtfTextCount intero;
        intero.add(rtf);
        EXPECT_EQ(intero.count(), attesi);
        // The cut runs from 0 to the size inclusive, so an empty first or second half is tested
        // too.
        for (size_t taglio = 0; taglio <= rtf.size(); ++taglio) {
            RtfTextCount aPezzi;
            aPezzi.add(std::string_view(rtf).substr(0, taglio));
            aPezzi.add(std::string_view(rtf).substr(taglio));
            // ASSERT stops at the first failing cut and reports where it fell.
            ASSERT_EQ(aPezzi.count(), attesi) << taglio;
        }
    }
}

}  // namespace
