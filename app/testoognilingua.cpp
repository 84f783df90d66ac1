#include "app/testoognilingua.h"

#include "app/contesto.h"
#include "platform/ui/interfacetexts.h"
#include "platform/ui/testointerfaccia.h"

#include <QDir>

bool TestoInQualcheLingua(const ContestoApplicazione& contesto, int numero, const QString& testo)
{
    if (testo == TestoInterfaccia(numero))
        return true;
    if (testo.isEmpty())
        return false;
    // Read only when the language in use does not know it: rare, and a few files of some KB.
    const QDir cartella(contesto.CartellaProgramma() + "lang");
    for (const QString& file : cartella.entryList({"qrlint*.txt"}, QDir::Files)) {
        platform::InterfaceTexts testi;
        if (testi.load(cartella.filePath(file)) && testi.text(numero) == testo)
            return true;
    }
    return false;
}
