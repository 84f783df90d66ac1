/*
 * Supplies the floating preview of a link and places it. TestoAnteprima picks the text by link
 * type. Notes come straight from the note store. Verses, passages and searches go through an
 * engine session on the current translation, and anything unavailable gives "". TagliaAnteprima
 * caps the RTF's length. RiquadroAnteprima sizes and positions the box using the caller's
 * measuring function, which it may call up to three times at different widths.
 */
#include "editor/anteprimacollegamento.h"

#include "app/contesto.h"
#include "app/ipertesto.h"
#include "app/testomotore.h"
#include "engine/testo.h"
#include "notes/nota.h"

#include <algorithm>

namespace {

// The verse with the one before and the one after it; from the first verse of the translation
// the passage starts there.
std::string VersettoEIntorno(TTesto& testo, const QString& riferimento)
{
    const ElencoBrani brani = testo.ConverteRiferimento(AlMotore(riferimento));
    // The first three elements of the converted reference stand for its first verse. A reference
    // that converts to fewer than three gives n = 0, and the preview is "".
    const int n = brani.size() >= 3 ? testo.Versetto(brani.substr(0, 3)) : 0;
    if (n < 1)
        return {};
    // Clamping at 1 makes verse 1 yield verses 1 to 2. If either lookup does not give three
    // elements, for example past the last verse, the total is not 6 and nothing is shown.
    const ElencoBrani intorno = testo.TrovaVersetto(std::max(n - 1, 1)) + testo.TrovaVersetto(n + 1);
    if (intorno.size() != 6)
        return {};
    return testo.BranoDiBrani(intorno, false, {}, nullptr, {});
}

}  // namespace

std::string TestoAnteprima(ContestoApplicazione& contesto, const Ipertesto& link)
{
    switch (link.tipo) {
    case TipoIpertesto::Nota:
    case TipoIpertesto::NotaIpertesto:
        // Notes need no engine session, so they return before one is opened.
        return contesto.Nota().Nota(AlMotore(link.fonte), AlMotore(link.destinazione));
    case TipoIpertesto::Versetto:
    case TipoIpertesto::Brani:
    case TipoIpertesto::Ricerca:
        break;
    default:
        return {};
    }
    SessioneMotore sessione = contesto.Sessione(contesto.TraduzioneCorrente());
    // If the current translation cannot be opened, there is no preview.
    if (!sessione.Aperta())
        return {};
    TTesto& testo = sessione.Testo();
    if (link.tipo == TipoIpertesto::Versetto)
        return VersettoEIntorno(testo, link.testo);
    if (link.tipo == TipoIpertesto::Brani)
        return testo.Brano(AlMotore(link.testo));
    EsitoRicerca stato;
    std::string risultato = testo.Ricerca(AlMotore(link.destinazione), "", {}, stato);
    // A search that does not succeed shows nothing rather than a partial document.
    return stato.ok() ? risultato : std::string();
}

std::string TagliaAnteprima(std::string rtf)
{
    if (rtf.size() <= kMassimoAnteprima)
        return rtf;
    const std::size_t spazio = rtf.find(' ', kMassimoAnteprima);
    // The cut falls at the first blank at or after the limit; with no blank it falls exactly at
    // the limit. The added "..." makes the result longer than the limit.
    rtf.resize(spazio == std::string::npos ? kMassimoAnteprima : spazio);
    return rtf + "...";
}

QRect RiquadroAnteprima(QSize area, QPoint mouse, const std::function<MisuraTesto(int larghezza)>& misura,
                        int larghezzaTesto)
{
    const auto altezza = [&](int larghezza) { return std::min(misura(larghezza).altezza, area.height() - 10); };
    int larghezza = area.width() / 3;
    int h = altezza(larghezza);
    // A long text in a narrow column: wider, up to the editor's width.
    if (larghezza * 10 < h * 8)
        larghezza = std::min(h * 8 / 10, std::max(20, area.width() - 20));
    h = std::max(0, altezza(larghezza));
    int y = mouse.y();
    if (y + h > area.height() - 5)
        y = area.height() - 5 - h;
    if (misura(larghezza).righe < 3)
        larghezza = std::min(larghezzaTesto + 10, std::max(20, area.width() - 10));
    int x = mouse.x();
    if (x + larghezza > area.width() - 5)
        x = area.width() - 5 - larghezza;
    // Both coordinates are clamped to 0 when the box is bigger than the area.
    return {std::max(0, x), std::max(0, y), larghezza, h};
}
