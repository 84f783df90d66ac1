#pragma once

#include <string>

// The one header every RTF document of the engine is wrapped in: fonts f0 Times New Roman,
// f1 Symbol, f2 the display font `font` (Times New Roman when empty), f3 Greek, f4 Saihan95,
// f5 Vodevedu, f6 Dezedo; colours 0 black, 1 green, 2 blue, 3 red; Italian as default language.
// Every switch of the body to f2 is followed by the display size, every switch to f3 by three
// points more. A text that already is a document comes back unchanged.
std::string DocumentoRtf(const std::string& testo, const std::string& font, int dimensione);

// The RTF fragment of an HTML page of the program's web server: headings in italics, bold and
// italics kept, line and paragraph breaks, character references as Windows-1252 bytes, links and
// centring dropped; other tags stay as text. The page's own backslashes and braces are escaped,
// so a page can never bring control words of its own.
std::string HtmlInRtf(const std::string& html);
