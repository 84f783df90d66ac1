// A document opened in the view, saved and opened again shows the same text, whatever the fonts and
// their charsets.
#include "platform/ui/fontcoding.h"
#include "platform/ui/richtextview.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

// The characters of `text` as RTF: ASCII as it is (a brace or backslash escaped), the others as
// \uN with "?" for readers without Unicode.
std::string unicodeRtf(const QString& text)
{
    std::string out;
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            if (c == u'\\' || c == u'{' || c == u'}')
                out += '\\';
            out += static_cast<char>(c.unicode());
            continue;
        }
        const int unit = c.unicode();
        out += "\\u" + std::to_string(unit > 0x7FFF ? unit - 0x10000 : unit) + "?";
    }
    return out;
}

// What the view shows after opening `rtf`, and after a save of it opened again.
struct OpenedAndSaved {
    std::string opened;  // UTF-8
    std::string again;
    std::string saved;  // the RTF of the save
};

OpenedAndSaved openSaveOpen(const std::string& rtf)
{
    RichTextView view;
    view.loadRtf(rtf);
    OpenedAndSaved out;
    out.opened = view.toPlainText().toStdString();
    out.saved = view.rtf();
    RichTextView again;
    again.loadRtf(out.saved);
    out.again = again.toPlainText().toStdString();
    return out;
}

}  // namespace

// Every charset the reader knows and an unknown one, with texts of ASCII, Western letters, curly
// quotes, the euro sign and CJK: opened, saved and opened again, the same text. A font of another
// charset than the symbol one shows the text as the RTF gave it.
TEST(RtfViewSave, EveryCharsetShowsTheSameTextAfterASave)
{
    const QString texts[] = {
        QStringLiteral("Plain text, 42 {braces} \\ back."),
        QString::fromUtf8("Link\xc3\xb6ping, \xc3\xa1rv\xc3\xadzt\xc5\xb1r\xc5\x91 fa\xc3\xa7"
                          "ade"),
        QString::fromUtf8("\xe2\x80\x9cTCP\xe2\x80\x9d \xe2\x80\x98"
                          "abc\xe2\x80\x99 a character\xe2\x80\x99s"),
        QString::fromUtf8("\xe2\x82\xac 10, \xe2\x80\xa6"),
        QString::fromUtf8("\xe5\x8a\xa0\xe5\x85\xa5\xe5\x86\x8d\xe8\xaf\x95\xe5\xa4\xb1\xe8\xb4\xa5"),
    };
    for (const int charset : {0, 2, 77, 128, 129, 134, 136, 161, 162, 163, 177, 178, 186, 204, 222, 238, 255, 256}) {
        for (const QString& text : texts) {
            SCOPED_TRACE(std::to_string(charset) + ": " + text.toStdString());
            const std::string rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil\\fcharset" + std::to_string(charset) +
                " Test Font;}}\\f0 " + unicodeRtf(text) + "\\par}";
            const OpenedAndSaved read = openSaveOpen(rtf);
            if (charset != 2) {
                EXPECT_EQ(QString::fromStdString(read.opened).trimmed().toStdString(), text.toStdString());
            }
            EXPECT_EQ(read.again, read.opened) << read.saved;
        }
    }
}

// The shapes seen: a GBK document, and Western fonts that LibreOffice marks with the Shift-JIS
// charset in the RTF it makes from a Word document, with its letters as \uN and Shift-JIS bytes.
TEST(RtfViewSave, DocumentsOfOtherProgramsShowTheSameTextAfterASave)
{
    struct Case {
        std::string rtf;
        QString shown;
    };
    const Case cases[] = {
        {"{\\rtf1\\ansi\\ansicpg936{\\fonttbl{\\f0\\fnil\\fcharset134 SimSun;}}\\f0 \\'a1\\'b0TCP\\'a1\\'b1 "
         "\\'a1\\'aeabc\\'a1\\'af end\\par}",
         QString::fromUtf8("\xe2\x80\x9cTCP\xe2\x80\x9d \xe2\x80\x98"
                           "abc\xe2\x80\x99 end\n")},
        {"{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman\\fprq0\\fcharset128 Times New Roman;}"
         "{\\f1\\fnil\\fprq2\\fcharset128 DejaVu Sans;}}\\f0 Link\\u246\\'3fping, a character\\uc2 \\u8217\\'81\\'66s "
         "\\u8220\\'81\\'67q\\u8221\\'81\\'68 \\u8230\\'81\\'63\\uc1 \\par\\f1 \\u225\\'3frv\\u237\\'3fzt\\u369\\'3fr"
         "\\u337\\'3f \\uc2 \\u21152\\'89\\'c1\\u20837\\'93\\'fc\\uc1 \\par}",
         QString::fromUtf8("Link\xc3\xb6ping, a character\xe2\x80\x99s \xe2\x80\x9cq\xe2\x80\x9d \xe2\x80\xa6\n"
                           "\xc3\xa1rv\xc3\xadzt\xc5\xb1r\xc5\x91 \xe5\x8a\xa0\xe5\x85\xa5\n")},
        // A charset the reader does not know is in the document's code page.
        {"{\\rtf1\\mac\\ansicpg10000{\\fonttbl{\\f4\\fnil\\fcharset256 Times;}}\\f4 \\'80\\'83\\'8a\\par}",
         QString::fromUtf8("\xc3\x84\xc3\x89\xc3\xa4\n")},
        {"{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0\\fcharset99 Arial;}}\\f0 \\'d3\\'f5}",
         QString::fromUtf8("\xd0\xa3\xd1\x85")},
        // A font of the ANSI charset is in Windows-1252 whatever the document's code page.
        {"{\\rtf1\\ansi\\ansicpg932\\deff0{\\fonttbl{\\f0\\fmodern\\fcharset0 Courier New;}}\\f0 Jaakko "
         "J\\'e4rvi\\par}",
         QString::fromUtf8("Jaakko J\xc3\xa4rvi\n")},
        {"{\\rtf1\\ansi\\ansicpg936{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\\f0 na\\'efve r\\'e9sum\\'e9}",
         QString::fromUtf8("na\xc3\xafve r\xc3\xa9sum\xc3\xa9")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rtf);
        const OpenedAndSaved read = openSaveOpen(c.rtf);
        EXPECT_EQ(read.opened, c.shown.toStdString());
        EXPECT_EQ(read.again, c.shown.toStdString()) << read.saved;
    }
}

// Symbol letters that Word keeps as private-use characters, through LibreOffice in a
// Symbol font of charset 0, show as the letters, and a save keeps them.
TEST(RtfViewSave, SymbolLettersAsPrivateUseCharactersAreShown)
{
    const OpenedAndSaved read = openSaveOpen(
        "{\\rtf1\\ansi{\\fonttbl{\\f0\\froman\\fprq2\\fcharset0 Times New Roman;}"
        "{\\f6\\froman\\fprq2\\fcharset0 Symbol;}}\\f0 x {\\f6 \\u61537\\'3f\\u61538\\'3f\\u61539\\'3f}\\par}");
    const QString shown = QString::fromUtf8("x \xce\xb1\xce\xb2\xcf\x87\n");  // αβχ
    EXPECT_EQ(read.opened, shown.toStdString());
    EXPECT_EQ(read.again, shown.toStdString()) << read.saved;
}

// The optional and the non-breaking hyphen are kept, and written back as they came.
TEST(RtfViewSave, HyphensAreKeptThroughASave)
{
    const OpenedAndSaved read = openSaveOpen("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 hyphen\\-foo non\\_breaking}");
    const QString shown = QString::fromUtf8("hyphen\xc2\xad"
                                            "foo non\xe2\x80\x91"
                                            "breaking");
    EXPECT_EQ(read.opened, shown.toStdString());
    EXPECT_EQ(read.again, shown.toStdString());
    EXPECT_NE(read.saved.find("hyphen\\-foo non\\_breaking"), std::string::npos) << read.saved;
}

// With LibreOffice installed and QUOREL_LIBREOFFICE set: a save of a document in a font of each
// charset the reader knows, the default font and another, reads in LibreOffice as it shows here.
// LibreOffice once took the text in the default font, which a save gave no \f, in the header's
// code page. Starting LibreOffice takes seconds: the test is left out of ordinary runs.
TEST(RtfViewSave, EveryCharsetReadsTheSameInLibreOffice)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty() || qEnvironmentVariableIsEmpty("QUOREL_LIBREOFFICE"))
        GTEST_SKIP() << "LibreOffice not asked for";
    // Every charset the reader knows, and two it does not, of which LibreOffice knows one (the Mac's
    // Greek).
    const int charsets[] = {0,   1,   2,   77,  78,  79,  80,  81,  88,  89,  128, 129, 130, 134,
                            136, 161, 162, 163, 177, 178, 186, 204, 222, 238, 254, 255, 85,  256};
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Saved {
        int charset;
        QString shown;
        std::string rtf;
    };
    std::vector<Saved> saved;
    QStringList files;
    for (const int charset : charsets) {
        // The letters of the font's coding as bytes: in a font of a single-byte code page, those the
        // code page has; in the others each byte, which a font of a double-byte code page reads in
        // pairs.
        const FontCoding coding(QStringLiteral("Test Font"), charset);
        std::string letters = "Abc \\{x\\} \\\\ ";
        for (int b = 0x80; b < 0x100; ++b) {
            const QChar shown = coding.decode(std::string(1, static_cast<char>(b))).at(0);
            const bool letter = charset == 2 ||
                (shown.category() != QChar::Other_Control && shown.category() != QChar::Other_PrivateUse);
            if (letter && b != 0xAD) {
                static constexpr char kHex[] = "0123456789abcdef";
                letters += std::string("\\'") + kHex[b >> 4] + kHex[b & 15];
            }
        }
        const std::string set = std::to_string(charset);
        const std::string rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset" + set +
            " Test Font;}{\\f1\\fnil\\fcharset" + set + " Other Font;}}\\pard " + letters + "\\par\\f1 " + letters +
            "\\par}";
        RichTextView view;
        view.loadRtf(rtf);
        const QString file = dir.filePath(QString::number(charset) + ".rtf");
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        const std::string written = view.rtf();
        out.write(written.data(), static_cast<qint64>(written.size()));
        out.close();
        files << file;
        saved.push_back({charset, view.toPlainText(), written});
    }
    QProcess process;
    process.setProgram(soffice);
    process.setArguments(QStringList{"-env:UserInstallation=" + QUrl::fromLocalFile(dir.filePath("profile")).toString(),
                                     "--headless", "--norestore", "--convert-to", "txt:Text (encoded):UTF8", "--outdir",
                                     dir.filePath("out")} +
                         files);
    process.start();
    ASSERT_TRUE(process.waitForFinished(-1));
    for (const Saved& s : saved) {
        SCOPED_TRACE(std::to_string(s.charset) + "\n" + s.rtf);
        QFile text(dir.filePath("out/" + QString::number(s.charset) + ".txt"));
        ASSERT_TRUE(text.open(QIODevice::ReadOnly));
        QString read = QString::fromUtf8(text.readAll());
        read.remove(QChar(0xFEFF));
        // LibreOffice gives a symbol font's bytes, blanks too, at U+F000 + b, where the view shows a
        // blank as itself; the view's plain text has blanks for non-breaking spaces.
        if (s.charset == 2)
            read.replace(QChar(0xF020), QChar(u' '));
        read.replace(QChar::Nbsp, QChar(u' '));
        read = read.trimmed();
        const QString shown = s.shown.trimmed();
        // LibreOffice shows a byte its code page leaves undefined at U+F100 + b: no letter.
        const auto same = [](QChar libreOffice, QChar view) {
            return libreOffice == view || (libreOffice.unicode() >= 0xF100 && libreOffice.unicode() <= 0xF1FF);
        };
        qsizetype at = 0;
        while (at < read.size() && at < shown.size() && same(read[at], shown[at]))
            ++at;
        EXPECT_EQ(at, shown.size()) << "LibreOffice: U+" << std::hex << (at < read.size() ? read[at].unicode() : 0)
                                    << ", shown: U+" << (at < shown.size() ? shown[at].unicode() : 0) << " at "
                                    << std::dec << at << " of " << shown.toStdString();
        EXPECT_EQ(read.size(), shown.size());
    }
}
