#pragma once

// A document of `quanti` short empty paragraphs, as a word processor writes them: the shape whose
// count, not length, makes a load costly.

#include <cstddef>
#include <string>

inline std::string ParagrafiBrevi(int quanti)
{
    std::string t = "{\\rtf1\\ansi ";
    t.reserve(24 * std::size_t(quanti) + 16);
    for (int i = 0; i < quanti; ++i)
        t += "\\pard\\plain\\f0\\fs20\\par";
    return t + "}";
}
