/*
 * Reads an image map, lines of "name=value", into a MappaImmagine: "Larghezza" and "Collezione"
 * lines, matched without case, set options, and every other line is a named rectangle.
 * PuntoImmagine turns a window point into an image point, RettangoloColpito finds the rectangle it
 * falls in, and FileMappa names the map file beside an image.
 */
#include "notes/mappaimmagine.h"

#include "notes/chiave.h"
#include "notes/nomecollezione.h"
#include "notes/righe.h"
#include "platform/text/case1252.h"

namespace notes {

namespace {

int Valore(std::string_view testo)
{
    const std::optional<int> valore = ChiaveIntera(testo);
    return valore ? *valore : -1;
}

// The first three values each run to the next comma, which goes with them; without a comma the
// value is -1 and nothing is taken. The fourth runs to the next comma or to the end.
RettangoloMappa Rettangolo(std::string chiave, std::string_view resto)
{
    RettangoloMappa r{std::move(chiave)};
    // "10,20,30,40" gives 10, 20, 30 and 40; "10,20" sets x1 to 10, leaves y1 and x2 as
    // initialized, and takes 20 as y2; a fifth value is ignored.
    int* valori[] = {&r.x1, &r.y1, &r.x2};
    for (int* valore : valori) {
        const size_t virgola = resto.find(',');
        if (virgola == std::string_view::npos)
            continue;
        *valore = Valore(resto.substr(0, virgola));
        resto.remove_prefix(virgola + 1);
    }
    r.y2 = Valore(resto.substr(0, resto.find(',')));
    return r;
}

}  // namespace

MappaImmagine LeggiMappa(std::string_view testo)
{
    MappaImmagine mappa;
    bool collezioneLetta = false;
    bool larghezzaLetta = false;
    for (const std::string& riga : splitLines(testo)) {
        const size_t uguale = riga.find('=');
        if (uguale == std::string::npos)
            continue;
        const std::string_view nome = std::string_view(riga).substr(0, uguale);
        const std::string_view valore = std::string_view(riga).substr(uguale + 1);
        // Only the first Larghezza line counts; any non-empty value, even "0", limits the width.
        if (platform::equalNoCase1252(nome, "Larghezza")) {
            if (!larghezzaLetta)
                mappa.limitaLarghezza = !valore.empty();
            larghezzaLetta = true;
            continue;
        }
        if (platform::equalNoCase1252(nome, "Collezione")) {
            // An empty first Collezione value is not taken but still blocks later lines.
            if (!collezioneLetta && !valore.empty()) {
                mappa.collezione = std::string(valore);
                mappa.nomeRifiutato = !NomeCollezioneValido(valore);
            }
            collezioneLetta = true;
            continue;
        }
        mappa.rettangoli.push_back(Rettangolo(std::string(nome), valore));
    }
    return mappa;
}

int RettangoloColpito(const MappaImmagine& mappa, int x, int y)
{
    for (size_t i = 0; i < mappa.rettangoli.size(); ++i) {
        const RettangoloMappa& r = mappa.rettangoli[i];
        // Edges count as inside; where rectangles overlap, the first in file order wins.
        if (r.x1 <= x && x <= r.x2 && r.y1 <= y && y <= r.y2)
            return static_cast<int>(i);
    }
    return -1;
}

std::filesystem::path FileMappa(const std::filesystem::path& immagine)
{
    std::filesystem::path mappa = immagine;
    mappa.replace_extension(".qmb");
    return mappa;
}

Punto PuntoImmagine(int x, int y, int zoom, int larghezza, int altezza, int larghezzaFinestra, int altezzaFinestra)
{
    // -1 fits the image to the window: x 200 in a 500-wide window over a 1000-wide image gives
    // 400, with the product taken in 64 bits.
    if (zoom == -1) {
        if (larghezzaFinestra <= 0 || altezzaFinestra <= 0)
            return {-1, -1};
        return {static_cast<int>(static_cast<long long>(x) * larghezza / larghezzaFinestra),
                static_cast<int>(static_cast<long long>(y) * altezza / altezzaFinestra)};
    }
    if (zoom <= 0)
        return {-1, -1};
    // Otherwise zoom is a percentage: x 150 at zoom 200 gives 75.
    return {x * 100 / zoom, y * 100 / zoom};
}

}  // namespace notes
