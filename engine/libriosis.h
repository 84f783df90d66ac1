#pragma once

#include <string_view>

// Book identifiers of OSIS files, by program book number and by position in the 73-book order.

// The OSIS identifier of program book 1 to 73 ("Gen" ... "Rev", "Tob" ... "Bar"); "" outside.
std::string_view IdOsis(int libro);

// The position (1 to 73, in the 73-book order) of an OSIS book identifier; 0 when unknown.
int PosizioneOsis73(std::string_view id);

// Whether position p of the 73-book order is a deuterocanonical book.
bool PosizioneDeuterocanonica(int p);
