#pragma once

#include <QString>

namespace platform {
class InterfaceTexts;
}

// The interface text of `numero` in the language loaded by the main window; "" when there is none
// or no language is loaded yet.
QString TestoInterfaccia(int numero);

// The interface texts are the Romanian ones, which the windows show in the program's Romanian font.
bool InterfacciaRomena();

// The language that TestoInterfaccia reads from; the main window sets it when it loads one and
// clears it (nullptr) before the texts go away.
void ImpostaLinguaInterfaccia(const platform::InterfaceTexts* testi);
