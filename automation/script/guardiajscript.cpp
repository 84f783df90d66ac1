/*
 * Finds the peak number of elements a JScript text keeps waiting at once. Both scans use a stack
 * with one level per open bracket: 1 for an array or a call, 0 for a block or an object. Each
 * comma at a counting level adds one, and closing the level subtracts its count. Code goes through
 * the JScript scanner, which leaves out strings, comments and regular expressions. JSON gets a
 * plain character scan that only skips quoted strings.
 */
#include "automation/script/guardiajscript.h"

#include "automation/script/scansionejscript.h"

#include <algorithm>
#include <vector>

namespace {

// For "f([1,2],3)" the running sum is 1, 2, 3, 1, 2, 0, so the result is 3.
qsizetype SospesiCodice(const QString& testo)
{
    // The elements each open bracket keeps waiting: an array's or a call's, or none.
    std::vector<qsizetype> aperte;
    qsizetype sospesi = 0, massimo = 0;
    ScansioneJScript lettura(testo);
    while (lettura.Avanti()) {
        const SimboloJScript& s = lettura.Simbolo();
        // Closing is handled before opening, so a symbol marked as both replaces the top level. A
        // closer with nothing open is ignored.
        if (s.chiude && !aperte.empty()) {
            sospesi -= aperte.back();
            aperte.pop_back();
        }
        if (s.apre) {
            const bool elementi = s.tipo == TipoSimbolo::Segno && s.aperta != TipoParentesi::Blocco &&
                s.aperta != TipoParentesi::Oggetto && s.aperta != TipoParentesi::Classe;
            aperte.push_back(elementi ? 1 : 0);
            sospesi += aperte.back();
        }
        if (s.tipo == TipoSimbolo::Segno && s.fine - s.inizio == 1 && testo[s.inizio] == ',' && !aperte.empty() &&
            aperte.back() > 0) {
            ++aperte.back();
            ++sospesi;
        }
        massimo = std::max(massimo, sospesi);
    }
    return massimo;
}

qsizetype SospesiJson(const QString& testo)
{
    std::vector<qsizetype> aperte;  // the elements of each open array, 0 for an object
    qsizetype sospesi = 0, massimo = 0;
    for (qsizetype i = 0; i < testo.size(); ++i) {
        const QChar c = testo[i];
        if (c == '"') {
            // A backslash skips the character after it. An unclosed string runs to the end of the
            // text.
            for (++i; i < testo.size() && testo[i] != '"'; ++i)
                if (testo[i] == '\\')
                    ++i;
        } else if (c == '[' || c == '{') {
            aperte.push_back(c == '[' ? 1 : 0);
            sospesi += aperte.back();
        } else if ((c == ']' || c == '}') && !aperte.empty()) {
            sospesi -= aperte.back();
            aperte.pop_back();
        } else if (c == ',' && !aperte.empty() && aperte.back() > 0) {
            ++aperte.back();
            ++sospesi;
        }
        massimo = std::max(massimo, sospesi);
    }
    return massimo;
}

}  // namespace

qsizetype ElementiSospesiJScript(const QString& testo, bool json)
{
    return json ? SospesiJson(testo) : SospesiCodice(testo);
}
