/*
 * Measures how deeply a text nests and the most array or call elements it keeps waiting at once,
 * then compares both against the bounds. Script code is read token by token through
 * ScansioneJScript, and each regular expression's pattern adds its own depth. JSON is read by a
 * plain walk over its characters. A pattern yields only its depth.
 */
#include "automation/jscript/guardiajscript.h"

#include "automation/jscript/scansionejscript.h"

#include <algorithm>
#include <vector>

namespace {

// Each open bracket pushes how many elements it holds waiting, and each comma adds one to the
// innermost. For "f(a,b,[c,d])", the running sum goes 1, 2, 3, 4 (at "["), 5, then drops by 2 at
// "]" and by 3 at ")", so sospesi is 5.
MisuraJScript MisuraCodice(const QString& testo)
{
    MisuraJScript misura;
    // The elements each open bracket keeps waiting: an array's or a call's, or none.
    std::vector<qsizetype> aperte;
    qsizetype sospesi = 0;
    ScansioneJScript lettura(testo);
    while (lettura.Avanti()) {
        const SimboloJScript& s = lettura.Simbolo();
        // Closing comes before opening, so a token that does both leaves one level before entering
        // the next.
        if (s.chiude && !aperte.empty()) {
            sospesi -= aperte.back();
            aperte.pop_back();
        }
        if (s.apre) {
            // Only a sign's bracket, other than a block, object or class body, counts its
            // elements; any other opener pushes 0.
            const bool elementi = s.tipo == TipoSimbolo::Segno;
            aperte.push_back(elementi && s.aperta != TipoParentesi::Blocco && s.aperta != TipoParentesi::Oggetto &&
                                     s.aperta != TipoParentesi::Classe
                                 ? 1
                                 : 0);
            sospesi += aperte.back();
        }
        if (s.tipo == TipoSimbolo::Segno && s.fine - s.inizio == 1 && testo[s.inizio] == ',' && !aperte.empty() &&
            aperte.back() > 0) {
            ++aperte.back();
            ++sospesi;
        }
        if (s.tipo == TipoSimbolo::RegExp) {
            const QStringView regExp = QStringView(testo).mid(s.inizio, s.fine - s.inizio);
            // mid(1) drops the literal's opening slash before the pattern is measured.
            misura.profondita = std::max(misura.profondita, ProfonditaModelloJScript(regExp.mid(1)));
        }
        misura.profondita = std::max(misura.profondita, lettura.Profondita());
        misura.sospesi = std::max(misura.sospesi, sospesi);
    }
    return misura;
}

MisuraJScript MisuraJson(const QString& testo)
{
    MisuraJScript misura;
    std::vector<qsizetype> aperte;  // the elements of each open array, 0 for an object
    qsizetype sospesi = 0;
    for (qsizetype i = 0; i < testo.size(); ++i) {
        const QChar c = testo[i];
        if (c == '"') {
            // A backslash skips the character after it, so an escaped quote does not end the
            // string.
            for (++i; i < testo.size() && testo[i] != '"'; ++i)
                if (testo[i] == '\\')
                    ++i;
        } else if (c == '[' || c == '{') {
            aperte.push_back(c == '[' ? 1 : 0);
            sospesi += aperte.back();
            misura.profondita = std::max(misura.profondita, qsizetype(aperte.size()));
        } else if ((c == ']' || c == '}') && !aperte.empty()) {
            sospesi -= aperte.back();
            aperte.pop_back();
        } else if (c == ',' && !aperte.empty() && aperte.back() > 0) {
            ++aperte.back();
            ++sospesi;
        }
        misura.sospesi = std::max(misura.sospesi, sospesi);
    }
    return misura;
}

}  // namespace

MisuraJScript MisuraTestoJScript(const QString& testo, TestoJScript tipo)
{
    switch (tipo) {
    case TestoJScript::Codice:
        return MisuraCodice(testo);
    case TestoJScript::Json:
        return MisuraJson(testo);
    case TestoJScript::Modello:
        break;
    }
    return {ProfonditaModelloJScript(testo), 0};
}

bool TestoAmmessoJScript(const QString& testo, TestoJScript tipo)
{
    // A text nests no deeper, and keeps no more elements waiting, than it is long.
    if (testo.size() <= kProfonditaMassima)
        return true;
    const MisuraJScript misura = MisuraTestoJScript(testo, tipo);
    return misura.profondita <= kProfonditaMassima && misura.sospesi <= kElementiSospesiMassimi;
}
