#include "automation/script/riscritturajscript.h"

#include <QStringList>

#include <algorithm>
#include <vector>

namespace {

// Where the bracket group or the value that starts at `i` ends: at the bracket closing it
// (`chiusura`), or, for a value, at the first end of statement outside brackets.
qsizetype FineGruppo(const QString& s, qsizetype i, bool valore)
{
    int profondita = 0;
    while (i < s.size()) {
        const qsizetype oltre = OltreLetteraleJScript(s, i);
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

// Where a name that starts at `i` ends; `i` when none does.
qsizetype FineNome(const QString& s, qsizetype i)
{
    if (i >= s.size() || s[i].isDigit())
        return i;
    while (i < s.size() && LetteraNomeJScript(s[i]))
        ++i;
    return i;
}

// Where the operand of typeof that starts at `i` ends, when it is a name (no keyword) or a
// bracketed group followed by members, indexes and calls; `i` for any other operand.
qsizetype FineOperando(const QString& s, qsizetype i)
{
    static const QStringList parole = {"new", "function", "typeof", "void", "delete", "class", "in", "instanceof"};
    qsizetype j = FineNome(s, i);
    // Past the bracket group that opens at `k`, when the bracket that closes it is its own.
    auto oltreGruppo = [&](qsizetype k) {
        const qsizetype chiusa = FineGruppo(s, k + 1, false);
        const QChar atteso = s[k] == '(' ? ')' : ']';
        return chiusa < s.size() && s[chiusa] == atteso ? chiusa + 1 : qsizetype(-1);
    };
    if (j == i && i < s.size() && s[i] == '(') {
        j = oltreGruppo(i);
        if (j < 0)
            return i;
    } else if (j == i || parole.contains(s.mid(i, j - i))) {
        return i;
    }
    for (;;) {
        if (j + 1 < s.size() && s[j] == '.' && FineNome(s, j + 1) > j + 1) {
            j = FineNome(s, j + 1);
        } else if (j < s.size() && (s[j] == '[' || s[j] == '(')) {
            j = oltreGruppo(j);
            if (j < 0)
                return i;
        } else {
            break;
        }
    }
    const QStringView dopo = QStringView(s).mid(j, 2);
    return dopo == QLatin1String("++") || dopo == QLatin1String("--") ? i : j;
}

// Whether a '/' at `i` starts a regular expression rather than dividing: it does where a value
// is wanted, after an operator, an opening bracket, a separator, a keyword that takes a value, or
// at the start.
bool InizioRegExp(const QString& s, qsizetype i)
{
    static const QStringList parole = {"return", "typeof", "case", "do",    "else",  "in",    "instanceof",
                                       "new",    "delete", "void", "throw", "yield", "await", "of"};
    qsizetype j = i;
    while (j > 0 && s[j - 1].isSpace())
        --j;
    if (j == 0)
        return true;
    const QChar c = s[j - 1];
    if (LetteraNomeJScript(c)) {
        qsizetype k = j - 1;
        while (k > 0 && LetteraNomeJScript(s[k - 1]))
            --k;
        return (k == 0 || s[k - 1] != '.') && parole.contains(s.mid(k, j - k));
    }
    return QStringLiteral("(,=:[!&|?{};+-*%<>~^").contains(c);
}

// The place after the regular expression that opens at `i`, or `i` when none does: a '/' that
// divides, or one whose expression does not end on its line.
qsizetype OltreRegExp(const QString& s, qsizetype i)
{
    if (!InizioRegExp(s, i))
        return i;
    bool classe = false;
    for (qsizetype j = i + 1; j < s.size(); ++j) {
        const QChar c = s[j];
        if (c == '\n' || c == '\r')
            return i;
        if (c == '\\') {
            ++j;
            if (j < s.size() && (s[j] == '\n' || s[j] == '\r'))
                return i;
        } else if (c == '[') {
            classe = true;
        } else if (c == ']') {
            classe = false;
        } else if (c == '/' && !classe) {
            ++j;
            while (j < s.size() && LetteraNomeJScript(s[j]))
                ++j;
            return j;
        }
    }
    return i;
}

}  // namespace

qsizetype OltreLetteraleJScript(const QString& s, qsizetype i)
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
    if (c == '/')
        return OltreRegExp(s, i);
    return i;
}

bool LetteraNomeJScript(QChar c)
{
    return c.isLetterOrNumber() || c == '_' || c == '$';
}

namespace {

// Whether `parola` stands at `i` as a word of its own and not as a member.
bool ParolaA(const QString& codice, qsizetype i, QLatin1String parola)
{
    const qsizetype dopo = i + parola.size();
    return QStringView(codice).mid(i, parola.size()) == parola &&
        !(i > 0 && (LetteraNomeJScript(codice[i - 1]) || codice[i - 1] == '.')) &&
        !(dopo < codice.size() && LetteraNomeJScript(codice[dopo]));
}

// Copies `codice` from `i` into `out` up to where `parola` next stands as a word of its own, outside
// literals and comments and not as a member; returns that place, or the end.
qsizetype CopiaFinoAParolaJScript(const QString& codice, qsizetype i, QLatin1String parola, QString& out)
{
    while (i < codice.size()) {
        const qsizetype oltre = OltreLetteraleJScript(codice, i);
        if (oltre != i) {
            out += QStringView(codice).mid(i, oltre - i);
            i = oltre;
            continue;
        }
        if (ParolaA(codice, i, parola))
            return i;
        out += codice[i];
        ++i;
    }
    return i;
}

}  // namespace

QString RiscriviTypeof(const QString& codice)
{
    const QLatin1String parola("typeof");
    const QString tipo = QString::fromLatin1(kTipoJScript);
    QString out;
    out.reserve(codice.size());
    qsizetype i = 0;
    while ((i = CopiaFinoAParolaJScript(codice, i, parola, out)) < codice.size()) {
        const qsizetype dopo = i + parola.size();
        qsizetype inizio = dopo;
        while (inizio < codice.size() && (codice[inizio] == ' ' || codice[inizio] == '\t'))
            ++inizio;
        const qsizetype fine = FineOperando(codice, inizio);
        if (fine == inizio) {
            out += parola;
            i = dopo;
            continue;
        }
        QString operando = codice.mid(inizio, fine - inizio);
        if (operando.startsWith('(') && FineGruppo(operando, 1, false) == operando.size() - 1) {
            const QString dentro = operando.mid(1, operando.size() - 2).trimmed();
            if (!dentro.isEmpty() && FineNome(dentro, 0) == dentro.size())
                operando = dentro;
        }
        // A name the script never declared is "undefined" to typeof, and an error anywhere else.
        // The line ends the brackets around the name held go after it: the lines keep their
        // numbers.
        if (FineNome(operando, 0) == operando.size()) {
            out += QStringLiteral("(typeof %1 === \"object\" ? %2(%1) : typeof %1)").arg(operando, tipo);
            for (const QChar c : QStringView(codice).mid(inizio, fine - inizio))
                if (c == '\n' || c == '\r')
                    out += c;
        } else
            out += tipo + '(' + operando + ')';
        i = fine;
    }
    return out;
}

QString RiscriviAssegnazioniItem(const QString& codice)
{
    QString out;
    out.reserve(codice.size());
    qsizetype i = 0;
    while (i < codice.size()) {
        const qsizetype oltre = OltreLetteraleJScript(codice, i);
        if (oltre != i) {
            out += QStringView(codice).mid(i, oltre - i);
            i = oltre;
            continue;
        }
        if (codice[i] == '.' &&
            QStringView(codice).mid(i + 1, 5).compare(QLatin1String("item("), Qt::CaseInsensitive) == 0) {
            const qsizetype apertura = i + 5;
            const qsizetype chiusura = FineGruppo(codice, apertura + 1, false);
            qsizetype uguale = chiusura + 1;
            while (uguale < codice.size() && (codice[uguale] == ' ' || codice[uguale] == '\t'))
                ++uguale;
            if (chiusura < codice.size() && uguale < codice.size() && codice[uguale] == '=' &&
                (uguale + 1 >= codice.size() || codice[uguale + 1] != '=')) {
                const qsizetype fine = FineGruppo(codice, uguale + 1, true);
                const QString argomenti = codice.mid(apertura + 1, chiusura - apertura - 1);
                out += QStringView(codice).mid(i, 6);
                // The blanks after the value go after the call: a line end among them stays.
                const QString valore = codice.mid(uguale + 1, fine - uguale - 1);
                qsizetype fineValore = valore.size();
                while (fineValore > 0 && valore[fineValore - 1].isSpace())
                    --fineValore;
                out +=
                    argomenti + QStringLiteral(", ") + valore.left(fineValore).trimmed() + ')' + valore.mid(fineValore);
                i = fine;
                continue;
            }
        }
        out += codice[i];
        ++i;
    }
    return out;
}

QString RiscriviCatch(const QString& codice)
{
    const QLatin1String parola("catch");
    const QString classico = QString::fromLatin1(kErroreClassicoJScript);
    auto blanchi = [&](qsizetype j) {
        while (j < codice.size() && codice[j].isSpace())
            ++j;
        return j;
    };
    QString out;
    out.reserve(codice.size());
    qsizetype i = 0;
    while ((i = CopiaFinoAParolaJScript(codice, i, parola, out)) < codice.size()) {
        const qsizetype dopo = i + parola.size();
        // catch ( name ) {
        auto segno = [&](qsizetype j, char c) { return j < codice.size() && codice[j] == QLatin1Char(c); };
        const qsizetype aperta = blanchi(dopo);
        const qsizetype inizioNome = blanchi(aperta + 1);
        const qsizetype fineNome = FineNome(codice, inizioNome);
        const qsizetype chiusa = blanchi(fineNome);
        const qsizetype graffa = blanchi(chiusa + 1);
        if (!segno(aperta, '(') || fineNome == inizioNome || !segno(chiusa, ')') || !segno(graffa, '{')) {
            out += parola;
            i = dopo;
            continue;
        }
        const QString nome = codice.mid(inizioNome, fineNome - inizioNome);
        out += QStringView(codice).mid(i, graffa + 1 - i);
        out += QStringLiteral("%1 = %2(%1);").arg(nome, classico);
        i = graffa + 1;
    }
    return out;
}

QString ModelloPcreJScript(const QString& modello)
{
    // The escapes JScript gives a meaning to; \x and \u without their digits are letters in both.
    const QLatin1String significative("bBcdDfknrsStuvwWx");
    QString out;
    out.reserve(modello.size());
    bool classe = false;
    for (qsizetype i = 0; i < modello.size(); ++i) {
        const QChar c = modello[i];
        if (c == '\\' && i + 1 < modello.size()) {
            const QChar dopo = modello[++i];
            const bool lettera = (dopo >= 'a' && dopo <= 'z') || (dopo >= 'A' && dopo <= 'Z');
            if (!lettera || significative.contains(dopo))
                out += c;
            out += dopo;
            continue;
        }
        if (c == '[')
            classe = true;
        else if (c == ']')
            classe = false;
        if (c == '.' && !classe)
            out += QLatin1String("[^\\n\\r\\u2028\\u2029]");
        else
            out += c;
    }
    return out;
}

namespace {

// Whether the word before `i` is `new`.
bool DopoNew(const QString& codice, qsizetype i)
{
    while (i > 0 && codice[i - 1].isSpace())
        --i;
    return i >= 3 && ParolaA(codice, i - 3, QLatin1String("new"));
}

}  // namespace

QString RiscriviEval(const QString& codice)
{
    const QLatin1String parola("eval");
    const QString controllo = QString::fromLatin1(kCodiceEvalJScript) + '(';
    QString out;
    out.reserve(codice.size());
    // Where the calls met so far close, the innermost last: an extra ')' goes before each.
    std::vector<qsizetype> chiusure;
    qsizetype i = 0;
    while (i < codice.size()) {
        while (!chiusure.empty() && chiusure.back() == i) {
            out += ')';
            chiusure.pop_back();
        }
        const qsizetype oltre = OltreLetteraleJScript(codice, i);
        if (oltre != i) {
            out += QStringView(codice).mid(i, oltre - i);
            i = oltre;
            continue;
        }
        if (ParolaA(codice, i, parola) && !DopoNew(codice, i)) {
            qsizetype aperta = i + parola.size();
            while (aperta < codice.size() && (codice[aperta] == ' ' || codice[aperta] == '\t'))
                ++aperta;
            if (aperta < codice.size() && codice[aperta] == '(') {
                const qsizetype chiusa = FineGruppo(codice, aperta + 1, false);
                if (chiusa < codice.size() && codice[chiusa] == ')') {
                    out += QStringView(codice).mid(i, aperta + 1 - i);
                    out += controllo;
                    chiusure.push_back(chiusa);
                    i = aperta + 1;
                    continue;
                }
            }
        }
        out += codice[i];
        ++i;
    }
    return out;
}

namespace {

// Whether the bracket group that closed just before `i` is a list of parameters: a function's, a
// method's or an arrow's, whose body follows.
bool Parametri(const QString& s, qsizetype i)
{
    for (;;) {
        while (i < s.size() && s[i].isSpace())
            ++i;
        if (i + 1 < s.size() && s[i] == '/' && (s[i + 1] == '/' || s[i + 1] == '*'))
            i = OltreLetteraleJScript(s, i);
        else
            break;
    }
    return i < s.size() && (s[i] == '{' || QStringView(s).mid(i, 2) == QLatin1String("=>"));
}

}  // namespace

QString RiscriviEspansioni(const QString& codice)
{
    // Each open bracket: '(', '[', '{', or '$' for the substitution of a template ("${"), after
    // which the template's text goes on. A parenthesis keeps where its spreads' arguments start
    // and where its own commas stand.
    struct Aperta {
        QChar tipo;
        std::vector<qsizetype> espansioni;
        std::vector<qsizetype> virgole;
    };
    std::vector<Aperta> aperte;
    // What goes in where: the start of a guarded argument, or its end.
    std::vector<std::pair<qsizetype, bool>> inserti;
    bool modello = false;
    qsizetype i = 0;
    while (i < codice.size()) {
        const QChar c = codice[i];
        if (modello) {
            if (c == '\\') {
                i += 2;
            } else if (c == '`') {
                modello = false;
                ++i;
            } else if (c == '$' && i + 1 < codice.size() && codice[i + 1] == '{') {
                aperte.push_back({'$', {}, {}});
                modello = false;
                i += 2;
            } else {
                ++i;
            }
            continue;
        }
        if (c == '`') {
            modello = true;
            ++i;
            continue;
        }
        const qsizetype oltre = OltreLetteraleJScript(codice, i);
        if (oltre != i) {
            i = oltre;
            continue;
        }
        if (c == '.' && QStringView(codice).mid(i, 3) == QLatin1String("...")) {
            i += 3;
            if (!aperte.empty() && aperte.back().tipo == '(')
                aperte.back().espansioni.push_back(i);
            continue;
        }
        if (c == '(' || c == '[' || c == '{') {
            aperte.push_back({c, {}, {}});
        } else if (c == ',' && !aperte.empty() && aperte.back().tipo == '(') {
            aperte.back().virgole.push_back(i);
        } else if ((c == ')' || c == ']' || c == '}') && !aperte.empty()) {
            const Aperta chiusa = std::move(aperte.back());
            aperte.pop_back();
            modello = chiusa.tipo == '$';
            if (chiusa.tipo == '(' && !chiusa.espansioni.empty() && !Parametri(codice, i + 1)) {
                auto virgola = chiusa.virgole.begin();
                for (const qsizetype inizio : chiusa.espansioni) {
                    while (virgola != chiusa.virgole.end() && *virgola < inizio)
                        ++virgola;
                    inserti.push_back({inizio, true});
                    inserti.push_back({virgola != chiusa.virgole.end() ? *virgola : i, false});
                }
            }
        }
        ++i;
    }
    std::sort(inserti.begin(), inserti.end());
    const QString apertura = QString::fromLatin1(kEspansioneJScript) + '(';
    QString out;
    out.reserve(codice.size() + inserti.size() * apertura.size());
    qsizetype copiato = 0;
    for (const auto& [dove, inizio] : inserti) {
        out += QStringView(codice).mid(copiato, dove - copiato);
        out += inizio ? apertura : QStringLiteral(")");
        copiato = dove;
    }
    out += QStringView(codice).mid(copiato);
    return out;
}

QString RiscriviGuardieJScript(const QString& codice)
{
    return RiscriviEspansioni(RiscriviEval(codice));
}
