/*
 * Turns verse keys into the text shown to the user: the book's name or abbreviation from TTesto,
 * then chapter and verse with separators chosen by the reference style.
 */
#include "notes/intestazione.h"

#include "engine/testo.h"
#include "notes/chiave.h"

std::string RiferimentoChiave(const TTesto& testo, int chiave, bool abbreviato)
{
    const ChiaveVersetto parti = PartiChiave(chiave);
    const int stile = testo.Formato.RifTipo();
    const char* s1 = stile == qrlRifTipoCitazione ? ", " : " ";
    const char* s2 = stile == qrlRifTipoCitazione ? ", " : stile == qrlRifTipoVirgola ? "," : ":";
    const std::string libro = abbreviato ? testo.Abbreviazione(parti.libro) : testo.Libro(parti.libro);
    return libro + s1 + std::to_string(parti.capitolo) + s2 + std::to_string(parti.versetto);
}

std::string IntestazioneVoce(const TTesto& testo, const std::string& voce)
{
    const std::optional<int> chiave = ChiaveIntera(voce);
    // Only a positive number whose book is at most 73 is taken as a verse; anything else is shown
    // as written.
    if (!chiave || *chiave <= 0 || PartiChiave(*chiave).libro > 73)
        return voce;
    return RiferimentoChiave(testo, *chiave, true);
}
