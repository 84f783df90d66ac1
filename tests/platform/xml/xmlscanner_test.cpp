/*
 * Tests XmlScanner as a pull reader. Each next() returns the kind of the current part, and name(),
 * attributeCount(), attribute() and text() then describe that part. Declarations, comments and
 * DOCTYPE give no part, CDATA gives text, and tags are not matched against each other. Entity
 * references are decoded in both text and attribute values, and unknown ones are left as written.
 * Once End is returned, it keeps being returned. The trace helper flattens the parts into one
 * string, so each case is a single comparison.
 */
#include "platform/xml/xmlscanner.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

using platform::XmlScanner;

namespace {

// Each part as one short line: "<name a=v>", "<name/>", "</name>", "'text'".
std::string trace(std::string_view document)
{
    XmlScanner s(document);
    std::string out;
    for (XmlScanner::Part p = s.next(); p != XmlScanner::Part::End; p = s.next()) {
        switch (p) {
        case XmlScanner::Part::StartTag:
        case XmlScanner::Part::EmptyTag:
            out.append("<").append(s.name());  // not "<" + string: GCC 12 warns -Wrestrict at -O2
            // The count is only shown when nonzero, so "<a/>" and "<a n=4/>" can both be checked.
            if (s.attributeCount() > 0)
                out += " n=" + std::to_string(s.attributeCount());
            out += p == XmlScanner::Part::EmptyTag ? "/>" : ">";
            break;
        case XmlScanner::Part::EndTag:
            out += "</" + std::string(s.name()) + ">";
            break;
        case XmlScanner::Part::Text:
            // Quotes make whitespace-only text visible, such as the "\n" after an XML declaration.
            out += "'" + s.text() + "'";
            break;
        case XmlScanner::Part::End:
            break;
        }
    }
    return out;
}

}  // namespace

TEST(XmlScanner, PartsInDocumentOrder)
{
    struct Case {
        const char* document;
        const char* expected;
    };
    const Case cases[] = {
        {"<a>x</a>", "<a>'x'</a>"},
        {"<?xml version=\"1.0\"?>\n<a/>", "'\n'<a/>"},
        {"<a><!-- <b> --></a>", "<a></a>"},
        {"<!DOCTYPE a [ <!ENTITY e \"x\"> ]><a/>", "<a/>"},
        {"<a><![CDATA[<b>&amp;]]></a>", "<a>'<b>&amp;'</a>"},
        {"<a x=\"1\" y='2' z=3 w/>", "<a n=4/>"},
        {"<a  />", "<a/>"},
        // Mismatched and unbalanced tags are handed out as they stand.
        {"<a><b></a></b></c>", "<a><b></a></b></c>"},
        {"</x><y>", "</x><y>"},
        // A "<" that starts no tag is text; an unfinished tag ends the document.
        {"a < b <", "'a < b <'"},
        {"x<a b=\"1", "'x'"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(trace(c.document), c.expected) << c.document;
}

TEST(XmlScanner, DecodesEntitiesInTextAndAttributes)
{
    struct Case {
        const char* raw;
        const char* decoded;
    };
    // In the last case, eight hex digits decode to "A", but the reference with nine stays as
    // written.
    const Case cases[] = {
        {"&amp;&lt;&gt;&quot;&apos;", "&<>\"'"},
        {"&#65;&#x42;&#X43;", "ABC"},
        {"&#232;&#8217;", "\xC3\xA8\xE2\x80\x99"},
        {"&#x1F600;", "\xF0\x9F\x98\x80"},
        // Unknown or broken references stay as written.
        {"&nbsp; &#0; &#xD800; &#; a & b", "&nbsp; &#0; &#xD800; &#; a & b"},
        {"&#99999999999;", "&#99999999999;"},
        // A ";" beyond the longest reference ends none: the "&" before it stays.
        {"&amp &aaaaaaaaaaaaaaa;&amp;", "&amp &aaaaaaaaaaaaaaa;&"},
        {"&#x00000041;&#x000000041;", "A&#x000000041;"},
    };
    for (const Case& c : cases) {
        // Each raw string is checked twice, as element text and as a double-quoted attribute
        // value, so decoding must agree in both places.
        const std::string element = std::string("<a>") + c.raw + "</a>";
        XmlScanner text(element);
        // The first next() is the <a> start tag; the second should be its text.
        text.next();
        ASSERT_EQ(text.next(), XmlScanner::Part::Text);
        EXPECT_EQ(text.text(), c.decoded) << c.raw;

        const std::string tag = std::string("<a v=\"") + c.raw + "\"/>";
        XmlScanner attr(tag);
        ASSERT_EQ(attr.next(), XmlScanner::Part::EmptyTag);
        EXPECT_EQ(attr.attribute("v"), c.decoded) << c.raw;
    }
}

TEST(XmlScanner, AttributesByName)
{
    // This tag mixes spaces around "=", single quotes, and a ">" inside a quoted value that must
    // not end the tag.
    const std::string doc = "<verse osisID=\"Gen.1.1\" sID = 'Gen.1.1' mark=\"a>b\">";
    XmlScanner s(doc);
    ASSERT_EQ(s.next(), XmlScanner::Part::StartTag);
    EXPECT_EQ(s.name(), "verse");
    EXPECT_EQ(s.attributeCount(), 3u);
    EXPECT_EQ(s.attribute("osisID"), "Gen.1.1");
    EXPECT_EQ(s.attribute("sID"), "Gen.1.1");
    EXPECT_EQ(s.attribute("mark"), "a>b");
    // An attribute the tag lacks gives an empty string.
    EXPECT_EQ(s.attribute("eID"), "");
    EXPECT_EQ(s.next(), XmlScanner::Part::End);
    EXPECT_EQ(s.next(), XmlScanner::Part::End);
}

// The King James Version exported by SWORD: 18 MB with mismatched tags, read end to end.
TEST(XmlScanner, ScansTheKjvEndToEnd)
{
    const char* path = std::getenv("QUOREL_KJV_OSIS");
    // The test is skipped when the variable is unset or empty.
    if (path == nullptr || *path == '\0')
        GTEST_SKIP() << "QUOREL_KJV_OSIS is not set";
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path;
    const std::string doc((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    XmlScanner s(doc);
    int verses = 0;
    int opened = 0;
    int closed = 0;
    bool sawRevelationEnd = false;
    for (XmlScanner::Part p = s.next(); p != XmlScanner::Part::End; p = s.next()) {
        if (p == XmlScanner::Part::StartTag)
            ++opened;
        if (p == XmlScanner::Part::EndTag)
            ++closed;
        // Only verse start tags carrying a non-empty osisID are counted, one for each of the 31102
        // verses.
        if (p == XmlScanner::Part::StartTag && s.name() == "verse" && !s.attribute("osisID").empty()) {
            ++verses;
            sawRevelationEnd = sawRevelationEnd || s.attribute("osisID") == "Rev.22.21";
        }
    }
    EXPECT_EQ(verses, 31102);
    EXPECT_TRUE(sawRevelationEnd);
    // Start and end tags must balance in number over the whole file.
    EXPECT_EQ(opened, closed);
}

// Any bytes at all, markup characters above all, are scanned to the end without reading out of
// range and without stalling.
TEST(XmlScanner, ArbitraryBytesEndTheScan)
{
    const std::string alfabeto = "<>/&;#x\"'=! ?[]-CDATAab\n\xC3\xA8";
    // A fixed-seed linear congruential generator makes every run build the same 2000 documents.
    // Their lengths cycle from 0 to 63.
    unsigned stato = 12345;
    for (int prova = 0; prova < 2000; ++prova) {
        std::string doc;
        const int lunghezza = prova % 64;
        for (int i = 0; i < lunghezza; ++i) {
            stato = stato * 1103515245 + 12345;
            // The bits from 16 upward pick a character. The alphabet's last two bytes form one
            // UTF-8 letter, which random picks can split.
            doc += alfabeto[(stato >> 16) % alfabeto.size()];
        }
        XmlScanner s(doc);
        int parti = 0;
        while (s.next() != XmlScanner::Part::End)
            ASSERT_LE(++parti, lunghezza) << doc;
    }
}
