#include "engine/salvatesto.h"

#include "platform/disk/durablewrite.h"

bool SalvaTesto(std::string& testo, const std::filesystem::path& percorso)
{
    const bool scritto = platform::writeFileDurably(percorso, testo);
    std::string().swap(testo);
    return scritto;
}
