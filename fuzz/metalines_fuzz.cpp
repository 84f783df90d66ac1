// The version page of the program's site: lines of <META HTTP-EQUIV="name" CONTENT="value">. Any
// page gives one value a name, each a piece of one line of the page without its quotes.
#include "fuzz/controlla.h"
#include "platform/http/metalines.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view pagina(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> nomi = {"Versione", "Indirizzo", "LeggiMi", ""};
    const std::vector<std::string> valori = platform::readMetaLines(pagina, nomi);
    Controlla(valori.size() == nomi.size());
    Controlla(valori.back().empty());
    for (const std::string& valore : valori) {
        Controlla(valore.find_first_of("\"\r\n") == std::string::npos);
        Controlla(valore.empty() || pagina.find(valore) != std::string_view::npos);
    }
    return 0;
}
