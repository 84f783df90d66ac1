/*
 * Every lookup reads through one pointer that ImpostaLinguaInterfaccia sets; while it is null,
 * each text is empty, so the interface never counts as Romanian.
 */
#include "platform/ui/testointerfaccia.h"

#include "platform/text/cp1252.h"
#include "platform/text/programfonts.h"
#include "platform/ui/interfacetexts.h"

namespace {
const platform::InterfaceTexts* testiCorrenti = nullptr;
}

QString TestoInterfaccia(int numero)
{
    return testiCorrenti ? testiCorrenti->text(numero) : QString();
}

bool InterfacciaRomena()
{
    return TestoInterfaccia(10) == QString::fromStdString(platform::cp1252ToUtf8(platform::romanianLanguageName));
}

void ImpostaLinguaInterfaccia(const platform::InterfaceTexts* testi)
{
    testiCorrenti = testi;
}
