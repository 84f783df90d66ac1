#include "platform/ui/testointerfaccia.h"

#include "platform/ui/interfacetexts.h"

namespace {
const platform::InterfaceTexts* testiCorrenti = nullptr;
}

QString TestoInterfaccia(int numero)
{
    return testiCorrenti ? testiCorrenti->text(numero) : QString();
}

void ImpostaLinguaInterfaccia(const platform::InterfaceTexts* testi)
{
    testiCorrenti = testi;
}
