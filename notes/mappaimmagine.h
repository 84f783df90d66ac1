#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Picture maps (".qmb" beside the picture): the collection whose notes the picture's areas open,
// the width limit of the zoom, and rectangles in pixels of the picture at 100 %, each tied to a
// note key. Lines: "Larghezza=<anything>", "Collezione=<name>", "<key>=x1,y1,x2,y2".
namespace notes {

struct RettangoloMappa {
    std::string chiave;
    int x1 = -1, y1 = -1, x2 = -1, y2 = -1;  // -1: a value missing or not a number
};

struct MappaImmagine {
    bool limitaLarghezza = false;
    // "" for the default collection. A name that could lead out of the data folders is refused:
    // `nomeRifiutato` is then set and the map opens nothing.
    std::string collezione;
    bool nomeRifiutato = false;
    std::vector<RettangoloMappa> rettangoli;
};

// A map is read whole only up to this size: some hundred thousand areas.
inline constexpr std::size_t kMassimoFileMappa = std::size_t{4} << 20;

MappaImmagine LeggiMappa(std::string_view testo);
// The first rectangle in file order holding the point (bounds included), or -1.
int RettangoloColpito(const MappaImmagine& mappa, int x, int y);
// The map file of a picture: its name with the extension replaced by ".qmb" (added when it has
// none); the folders above it are never touched.
std::filesystem::path FileMappa(const std::filesystem::path& immagine);

// A point of the shown picture in pixels of the picture at 100 %: by the zoom in percent, or, for
// a zoom of -1 (stretched to the window), by the window's size.
struct Punto {
    int x = 0;
    int y = 0;
};
Punto PuntoImmagine(int x, int y, int zoom, int larghezza, int altezza, int larghezzaFinestra, int altezzaFinestra);

}  // namespace notes
