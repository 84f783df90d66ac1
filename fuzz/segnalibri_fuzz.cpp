// A bookmark file (and an ordered index, which is the same tree text) of any bytes reads as a tree
// within the reader's bounds (depth, caption and passage), and what the writer makes of that tree
// reads back to the same tree, undamaged.
//
// Input: a byte whose lowest bit tells whether leading blanks count as levels, then the file.
#include "fuzz/controlla.h"
#include "notes/segnalibri.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

bool Uguali(const std::vector<notes::Segnalibro>& a, const std::vector<notes::Segnalibro>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].didascalia != b[i].didascalia || a[i].brano != b[i].brano || !Uguali(a[i].figli, b[i].figli))
            return false;
    }
    return true;
}

// Within the bounds: no deeper than the deepest level, no caption or passage longer than allowed.
bool EntroLimiti(const std::vector<notes::Segnalibro>& segnalibri, std::size_t profondita)
{
    for (const notes::Segnalibro& s : segnalibri) {
        if (profondita > notes::kMassimaProfondita || s.didascalia.size() > notes::kMassimoTestoSegnalibro ||
            s.brano.size() > notes::kMassimoTestoSegnalibro || !EntroLimiti(s.figli, profondita + 1))
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const bool spaziComeLivelli = (data[0] & 1) != 0;
    const std::string_view testo(reinterpret_cast<const char*>(data) + 1, size - 1);

    const notes::AlberoSegnalibri albero = notes::LeggiAlbero(testo, spaziComeLivelli);
    Controlla(EntroLimiti(albero.radici, 0));
    const std::string scritto = notes::ScriviAlbero(albero.radici);
    const notes::AlberoSegnalibri riletto = notes::LeggiAlbero(scritto, false);
    Controlla(!riletto.danneggiato);
    Controlla(Uguali(albero.radici, riletto.radici));
    Controlla(notes::ContaSegnalibri(riletto.radici) == notes::ContaSegnalibri(albero.radici));
    Controlla(notes::ScriviAlbero(riletto.radici) == scritto);
    return 0;
}
