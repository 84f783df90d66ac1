#include "automation/script/riscritturajscript.h"

namespace {

// The place after the string, template or comment that opens at `i`, or `i` when none does.
qsizetype OltreLetterale(const QString& s, qsizetype i)
{
    const QChar c = s[i];
    if (c == '"' || c == '\'' || c == '`') {
        for (qsizetype j = i + 1; j < s.size(); ++j) {
            if (s[j] == '\\')
                ++j;
            else if (s[j] == c || (c != '`' && s[j] == '\n'))
                return j + 1;
        }
        return s.size();
    }
    if (c == '/' && i + 1 < s.size() && s[i + 1] == '/') {
        const qsizetype fine = s.indexOf('\n', i);
        return fine < 0 ? s.size() : fine;
    }
    if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
        const qsizetype fine = s.indexOf(QLatin1String("*/"), i + 2);
        return fine < 0 ? s.size() : fine + 2;
    }
    return i;
}

// Where the bracket group or the value that starts at `i` ends: at the bracket closing it
// (`chiusura`), or, for a value, at the first end of statement outside brackets.
qsizetype FineGruppo(const QString& s, qsizetype i, bool valore)
{
    int profondita = 0;
    while (i < s.size()) {
        const qsizetype oltre = OltreLetterale(s, i);
        if (oltre != i) {
            if (valore && profondita == 0 && s[i] == '/' && s[i + 1] == '/')
                return i;
            i = oltre;
            continue;
        }
        const QChar c = s[i];
        if (c == '(' || c == '[' || c == '{') {
            ++profondita;
        } else if (c == ')' || c == ']' || c == '}') {
            if (profondita == 0)
                return i;
            --profondita;
        } else if (valore && profondita == 0 && (c == ';' || c == ',' || c == '\n' || c == '\r')) {
            return i;
        }
        ++i;
    }
    return i;
}

}  // namespace

QString RiscriviAssegnazioniItem(const QString& codice)
{
    QString out;
    out.reserve(codice.size());
    qsizetype i = 0;
    while (i < codice.size()) {
        const qsizetype oltre = OltreLetterale(codice, i);
        if (oltre != i) {
            out += QStringView(codice).mid(i, oltre - i);
            i = oltre;
            continue;
        }
        if (codice[i] == '.' && QStringView(codice).mid(i + 1, 5).compare(QLatin1String("item("), Qt::CaseInsensitive) == 0) {
            const qsizetype apertura = i + 5;
            const qsizetype chiusura = FineGruppo(codice, apertura + 1, false);
            qsizetype uguale = chiusura + 1;
            while (uguale < codice.size() && (codice[uguale] == ' ' || codice[uguale] == '\t'))
                ++uguale;
            if (chiusura < codice.size() && uguale < codice.size() && codice[uguale] == '='
                && (uguale + 1 >= codice.size() || codice[uguale + 1] != '=')) {
                const qsizetype fine = FineGruppo(codice, uguale + 1, true);
                const QString argomenti = codice.mid(apertura + 1, chiusura - apertura - 1);
                out += QStringView(codice).mid(i, 6);
                out += argomenti + QStringLiteral(", ") + codice.mid(uguale + 1, fine - uguale - 1).trimmed() + ')';
                i = fine;
                continue;
            }
        }
        out += codice[i];
        ++i;
    }
    return out;
}
