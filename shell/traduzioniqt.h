#pragma once

#include <QString>

// Qt's own texts (the buttons of message boxes, the file dialogs) in the interface language
// `lingua` ("it", "en", ...), from the translations installed with Qt, or the program's own where
// Qt's are missing; the one loaded before goes. False when there is none for the language: its
// texts stay in English. Dates and numbers follow the language in any case.
bool CaricaTraduzioniQt(const QString& lingua);
