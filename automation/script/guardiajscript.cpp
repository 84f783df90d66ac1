#include "automation/script/guardiajscript.h"

#include "automation/script/riscritturajscript.h"

#include <algorithm>
#include <vector>

namespace {

// Where the JSON string that opens at `i` ends.
qsizetype OltreStringaJson(const QString& s, qsizetype i)
{
    for (qsizetype j = i + 1; j < s.size(); ++j) {
        if (s[j] == '\\')
            ++j;
        else if (s[j] == '"')
            return j + 1;
    }
    return s.size();
}

}  // namespace

qsizetype ElementiSospesiJScript(const QString& testo, bool json)
{
    // Each open bracket: an array's or a call's, whose elements wait on the stack, a brace, or the
    // substitution of a template ("${"), after which the template's text goes on.
    enum class Tipo { Elementi, Graffa, Sostituzione };
    struct Aperta {
        Tipo tipo;
        qsizetype elementi;
    };
    std::vector<Aperta> aperte;
    qsizetype sospesi = 0, massimo = 0;
    bool modello = false;  // inside the text of a template
    qsizetype i = 0;
    while (i < testo.size()) {
        const QChar c = testo[i];
        if (modello) {
            if (c == '\\') {
                i += 2;
            } else if (c == '`') {
                modello = false;
                ++i;
            } else if (c == '$' && i + 1 < testo.size() && testo[i + 1] == '{') {
                aperte.push_back({Tipo::Sostituzione, 0});
                modello = false;
                i += 2;
            } else {
                ++i;
            }
            continue;
        }
        if (!json && c == '`') {
            modello = true;
            ++i;
            continue;
        }
        const qsizetype oltre = json ? (c == '"' ? OltreStringaJson(testo, i) : i) : OltreLetteraleJScript(testo, i);
        if (oltre != i) {
            i = oltre;
            continue;
        }
        if (c == '[' || c == '(') {
            aperte.push_back({Tipo::Elementi, 1});
            ++sospesi;
        } else if (c == '{') {
            aperte.push_back({Tipo::Graffa, 0});
        } else if ((c == ']' || c == ')' || c == '}') && !aperte.empty()) {
            sospesi -= aperte.back().elementi;
            modello = aperte.back().tipo == Tipo::Sostituzione;
            aperte.pop_back();
        } else if (c == ',' && !aperte.empty() && aperte.back().tipo == Tipo::Elementi) {
            ++aperte.back().elementi;
            ++sospesi;
        }
        massimo = std::max(massimo, sospesi);
        ++i;
    }
    return massimo;
}
