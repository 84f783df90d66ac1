/*
 * Builds RTF test documents from a fixed header, and reads whole documents from tests/data/rtf
 * under the source folder.
 */
#include "tests/support/rtfdati.h"

#include "tests/support/cartellasorgenti.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace testsupport {

const std::string kRtfHeader =
    "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss Times New Roman;}{\\f1\\froman\\fcharset2 Symbol;}"
    "{\\f2\\fnil Times New Roman;}{\\f3\\fnil Greek;}{\\f4\\fnil Saihan95;}{\\f5\\fnil\\fcharset2 Vodevedu;}"
    "{\\f6\\fnil\\fcharset2 Dezedo;}}"
    "{\\colortbl\\red0\\green0\\blue0;\\red0\\green128\\blue0;\\red0\\green0\\blue255;\\red255\\green0\\blue;}"
    "\\deflang1040\\pard\\plain\\f2\\fs20\\cf0 ";

std::string rtfBody(const std::string& text)
{
    // The header leaves the document's outer group open, and this brace closes it.
    return kRtfHeader + text + "}";
}

std::string readRtfData(const std::string& name)
{
    const auto folder = cartellaSorgenti() / "tests/data/rtf";
    std::ifstream in(folder / name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    // A missing or empty file fails the test, but an empty string is still returned.
    EXPECT_FALSE(s.str().empty()) << name;
    return s.str();
}

}  // namespace testsupport
