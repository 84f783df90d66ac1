#pragma once

#include <string_view>

// What ends the name of a translation or note collection read from the program's web server, in
// every list, caption and setting: it tells it from an installed one of the same name.
inline constexpr std::string_view kSuffissoOnline = " (I)";

// A name of a translation or collection on the server.
constexpr bool EOnline(std::string_view nome)
{
    return nome.ends_with(kSuffissoOnline);
}
