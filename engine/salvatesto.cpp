/*
 * Writes the text durably, then releases its buffer by swapping with an empty string, whatever the
 * result.
 */
#include "engine/salvatesto.h"

#include "platform/disk/durablewrite.h"

bool SalvaTesto(std::string& testo, const std::filesystem::path& percorso, std::error_code* motivo)
{
    const bool scritto = platform::writeFileDurably(percorso, testo, motivo);
    std::string().swap(testo);
    return scritto;
}
