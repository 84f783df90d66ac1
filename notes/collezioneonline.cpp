// The notes of a collection on the program's web server, one page request per note.
#include "notes/collezione.h"
#include "notes/nota.h"

std::string TcCollezione::LeggiNotaOnline(const std::string&) { return {}; }

std::string TcCollezione::NoteDiVersetti(int, int, int, int) { return {}; }
