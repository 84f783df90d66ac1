#include "automation/jscript/riscritturajscript.h"

#include "automation/jscript/scansionejscript.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace {

QStringView Testo(const QString& codice, const SimboloJScript& s)
{
    return QStringView(codice).mid(s.inizio, s.fine - s.inizio);
}

bool Segno(const QString& codice, const SimboloJScript& s, QLatin1String segno)
{
    return s.tipo == TipoSimbolo::Segno && Testo(codice, s) == segno;
}

// A name standing as a word of the code: no property's, no member's.
bool Parola(const QString& codice, const SimboloJScript& s, QLatin1String parola)
{
    return s.tipo == TipoSimbolo::Nome && !s.membro && Testo(codice, s) == parola;
}

// Reads on past the bracket the last piece opened, up to the one that closes it; false when the
// text ends first.
bool OltreGruppo(ScansioneJScript& lettura)
{
    int aperte = 1;
    while (lettura.Avanti()) {
        const SimboloJScript& s = lettura.Simbolo();
        if (s.chiude && --aperte == 0)
            return true;
        if (s.apre)
            ++aperte;
    }
    return false;
}

// The text with what goes in at each place, in the order given: `testo` before the character at
// `dove`.
QString Inserisci(const QString& codice, const std::vector<std::pair<qsizetype, QString>>& inserti)
{
    QString out;
    qsizetype aggiunti = 0;
    for (const auto& inserto : inserti)
        aggiunti += inserto.second.size();
    out.reserve(codice.size() + aggiunti);
    qsizetype copiato = 0;
    for (const auto& [dove, testo] : inserti) {
        out += QStringView(codice).mid(copiato, dove - copiato);
        out += testo;
        copiato = dove;
    }
    out += QStringView(codice).mid(copiato);
    return out;
}

// The line ends of the text from `da` to `a`.
QString FiniRiga(const QString& codice, qsizetype da, qsizetype a)
{
    QString fini;
    for (const QChar c : QStringView(codice).mid(da, a - da))
        if (c == '\n' || c == '\r')
            fini += c;
    return fini;
}

// The operand of typeof that starts after the piece `lettura` stands on, when it is a name (no
// keyword) or a bracketed group followed by members, indexes and calls: where it ends, and whether
// it is a name alone (also in brackets). `lettura` is left on its last piece.
struct OperandoTypeof {
    qsizetype inizio = 0, fine = 0;
    bool nome = false;
    QString soloNome;
};
std::optional<OperandoTypeof> Operando(const QString& codice, ScansioneJScript& lettura)
{
    static const char* parole[] = {"new", "function", "typeof", "void", "delete", "class", "in", "instanceof"};
    if (!lettura.Avanti())
        return std::nullopt;
    OperandoTypeof operando;
    SimboloJScript primo = lettura.Simbolo();
    operando.inizio = primo.inizio;
    if (primo.tipo == TipoSimbolo::Nome) {
        for (const char* parola : parole)
            if (Testo(codice, primo) == QLatin1String(parola))
                return std::nullopt;
        operando.nome = true;
        operando.soloNome = Testo(codice, primo).toString();
        operando.fine = primo.fine;
    } else if (Segno(codice, primo, QLatin1String("("))) {
        // "(name)" is the name.
        ScansioneJScript dentro = lettura;
        if (dentro.Avanti() && dentro.Simbolo().tipo == TipoSimbolo::Nome) {
            const SimboloJScript nome = dentro.Simbolo();
            if (dentro.Avanti() && Segno(codice, dentro.Simbolo(), QLatin1String(")"))) {
                operando.nome = true;
                operando.soloNome = Testo(codice, nome).toString();
            }
        }
        if (!OltreGruppo(lettura) || !Segno(codice, lettura.Simbolo(), QLatin1String(")")))
            return std::nullopt;
        operando.fine = lettura.Simbolo().fine;
    } else {
        return std::nullopt;
    }
    for (;;) {
        ScansioneJScript avanti = lettura;
        if (!avanti.Avanti())
            break;
        const SimboloJScript dopo = avanti.Simbolo();
        if (Segno(codice, dopo, QLatin1String("."))) {
            if (!avanti.Avanti() || avanti.Simbolo().tipo != TipoSimbolo::Nome)
                break;
        } else if (Segno(codice, dopo, QLatin1String("[")) || Segno(codice, dopo, QLatin1String("("))) {
            const QLatin1String atteso(Testo(codice, dopo) == QLatin1String("[") ? "]" : ")");
            if (!OltreGruppo(avanti) || !Segno(codice, avanti.Simbolo(), atteso))
                break;
        } else {
            if ((Segno(codice, dopo, QLatin1String("++")) || Segno(codice, dopo, QLatin1String("--"))) && !dopo.aCapo)
                return std::nullopt;
            break;
        }
        lettura = avanti;
        operando.fine = lettura.Simbolo().fine;
        operando.nome = false;
    }
    return operando;
}

}  // namespace

QString RiscriviTypeof(const QString& codice)
{
    const QString tipo = QString::fromLatin1(kTipoJScript);
    QString out;
    out.reserve(codice.size());
    qsizetype copiato = 0;
    ScansioneJScript lettura(codice);
    while (lettura.Avanti()) {
        const SimboloJScript parola = lettura.Simbolo();
        if (!Parola(codice, parola, QLatin1String("typeof")))
            continue;
        ScansioneJScript avanti = lettura;
        const std::optional<OperandoTypeof> operando = Operando(codice, avanti);
        if (!operando)
            continue;
        out += QStringView(codice).mid(copiato, parola.inizio - copiato);
        // A name the script never declared is "undefined" to typeof, and an error anywhere else.
        // The line ends around the name go after it: the lines keep their numbers.
        if (operando->nome) {
            out += QStringLiteral("(typeof %1 === \"object\" ? %2(%1) : typeof %1)").arg(operando->soloNome, tipo);
            out += FiniRiga(codice, parola.fine, operando->fine);
        } else {
            out += tipo + '(';
            out += QStringView(codice).mid(operando->inizio, operando->fine - operando->inizio);
            out += ')';
            out += FiniRiga(codice, parola.fine, operando->inizio);
        }
        copiato = operando->fine;
        lettura = avanti;
    }
    out += QStringView(codice).mid(copiato);
    return out;
}

QString RiscriviAssegnazioniItem(const QString& codice)
{
    QString out;
    out.reserve(codice.size());
    qsizetype copiato = 0;
    ScansioneJScript lettura(codice);
    while (lettura.Avanti()) {
        const SimboloJScript punto = lettura.Simbolo();
        if (!Segno(codice, punto, QLatin1String(".")))
            continue;
        // .item( arguments ) = value
        ScansioneJScript avanti = lettura;
        if (!avanti.Avanti() || avanti.Simbolo().tipo != TipoSimbolo::Nome ||
            Testo(codice, avanti.Simbolo()).compare(QLatin1String("item"), Qt::CaseInsensitive) != 0 ||
            !avanti.Avanti() || !Segno(codice, avanti.Simbolo(), QLatin1String("(")))
            continue;
        const qsizetype apertura = avanti.Simbolo().fine;
        if (!OltreGruppo(avanti) || !Segno(codice, avanti.Simbolo(), QLatin1String(")")))
            continue;
        const qsizetype chiusura = avanti.Simbolo().inizio;
        if (!avanti.Avanti() || !avanti.Assegna() || avanti.Simbolo().aCapo)
            continue;
        const qsizetype uguale = avanti.Simbolo().fine;
        // The value: its pieces up to ';', ',' or a line end outside brackets of its own, or a
        // bracket closing one around it.
        qsizetype fine = uguale;
        int aperte = 0;
        for (ScansioneJScript valore = avanti; valore.Avanti();) {
            const SimboloJScript& s = valore.Simbolo();
            if (aperte == 0 &&
                (s.aCapo || s.chiude || Segno(codice, s, QLatin1String(";")) || Segno(codice, s, QLatin1String(","))))
                break;
            aperte += (s.apre ? 1 : 0) - (s.chiude ? 1 : 0);
            fine = s.fine;
            avanti = valore;
        }
        out += QStringView(codice).mid(copiato, apertura - copiato);
        out += QStringView(codice).mid(apertura, chiusura - apertura);
        // The blanks at the value's end (an unclosed template's line ends among them) go after
        // the call.
        const QStringView valore = QStringView(codice).mid(uguale, fine - uguale);
        qsizetype fineValore = valore.size();
        while (fineValore > 0 && valore[fineValore - 1].isSpace())
            --fineValore;
        out += QStringLiteral(", ");
        out += valore.left(fineValore).trimmed();
        out += ')';
        out += valore.mid(fineValore);
        copiato = fine;
        lettura = avanti;
    }
    out += QStringView(codice).mid(copiato);
    return out;
}

QString RiscriviCatch(const QString& codice)
{
    const QString classico = QString::fromLatin1(kErroreClassicoJScript);
    std::vector<std::pair<qsizetype, QString>> inserti;
    ScansioneJScript lettura(codice);
    while (lettura.Avanti()) {
        if (!Parola(codice, lettura.Simbolo(), QLatin1String("catch")))
            continue;
        // catch ( name ) {
        ScansioneJScript avanti = lettura;
        if (!avanti.Avanti() || !Segno(codice, avanti.Simbolo(), QLatin1String("(")) || !avanti.Avanti() ||
            avanti.Simbolo().tipo != TipoSimbolo::Nome)
            continue;
        const QString nome = Testo(codice, avanti.Simbolo()).toString();
        if (!avanti.Avanti() || !Segno(codice, avanti.Simbolo(), QLatin1String(")")) || !avanti.Avanti() ||
            !Segno(codice, avanti.Simbolo(), QLatin1String("{")))
            continue;
        inserti.push_back({avanti.Simbolo().fine, QStringLiteral("%1 = %2(%1);").arg(nome, classico)});
        lettura = avanti;
    }
    return Inserisci(codice, inserti);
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

QString RiscriviEval(const QString& codice)
{
    if (!codice.contains(QLatin1String("eval")))
        return codice;
    const QString controllo = QString::fromLatin1(kCodiceEvalJScript) + '(';
    std::vector<std::pair<qsizetype, QString>> inserti;
    // Each open bracket: whether it holds the argument of a direct eval, and its ")" one more.
    std::vector<bool> aperte;
    bool eval = false, nuovo = false;  // the last piece is the name eval, new
    ScansioneJScript lettura(codice);
    while (lettura.Avanti()) {
        const SimboloJScript& s = lettura.Simbolo();
        if (s.chiude && !aperte.empty()) {
            if (aperte.back())
                inserti.push_back({s.inizio, QStringLiteral(")")});
            aperte.pop_back();
        }
        if (s.apre) {
            const bool chiamata = eval && s.aperta == TipoParentesi::Chiamata;
            aperte.push_back(chiamata);
            if (chiamata)
                inserti.push_back({s.fine, controllo});
        }
        // new eval(x) calls no eval.
        eval = Parola(codice, s, QLatin1String("eval")) && !nuovo;
        nuovo = Parola(codice, s, QLatin1String("new"));
    }
    return Inserisci(codice, inserti);
}

QString RiscriviEspansioni(const QString& codice)
{
    if (!codice.contains(QLatin1String("...")))
        return codice;
    // Each open bracket: for a "(", where its spreads' arguments start and where its own commas
    // stand.
    struct Aperta {
        bool tonda = false;
        std::vector<qsizetype> espansioni;
        std::vector<qsizetype> virgole;
    };
    std::vector<Aperta> aperte;
    // What goes in where: the start of a guarded argument, or its end.
    std::vector<std::pair<qsizetype, bool>> inserti;
    ScansioneJScript lettura(codice);
    while (lettura.Avanti()) {
        const SimboloJScript& s = lettura.Simbolo();
        if (s.chiude && !aperte.empty()) {
            const Aperta chiusa = std::move(aperte.back());
            aperte.pop_back();
            // A function's parameters rest; anything else in round brackets is a call's arguments
            // or an error the engine reports.
            if (chiusa.tonda && s.chiusa != TipoParentesi::Parametri) {
                auto virgola = chiusa.virgole.begin();
                for (const qsizetype inizio : chiusa.espansioni) {
                    while (virgola != chiusa.virgole.end() && *virgola < inizio)
                        ++virgola;
                    inserti.push_back({inizio, true});
                    inserti.push_back({virgola != chiusa.virgole.end() ? *virgola : s.inizio, false});
                }
            }
        }
        if (s.apre) {
            const bool tonda = s.aperta == TipoParentesi::Chiamata || s.aperta == TipoParentesi::Parametri ||
                s.aperta == TipoParentesi::Testa || s.aperta == TipoParentesi::Gruppo;
            aperte.push_back({tonda, {}, {}});
        }
        if (!aperte.empty() && aperte.back().tonda && s.tipo == TipoSimbolo::Segno) {
            if (Segno(codice, s, QLatin1String("...")))
                aperte.back().espansioni.push_back(s.fine);
            else if (Segno(codice, s, QLatin1String(",")))
                aperte.back().virgole.push_back(s.inizio);
        }
    }
    std::sort(inserti.begin(), inserti.end());
    const QString apertura = QString::fromLatin1(kEspansioneJScript) + '(';
    std::vector<std::pair<qsizetype, QString>> testi;
    testi.reserve(inserti.size());
    for (const auto& [dove, inizio] : inserti)
        testi.push_back({dove, inizio ? apertura : QStringLiteral(")")});
    return Inserisci(codice, testi);
}

QString RiscriviGuardieJScript(const QString& codice)
{
    return RiscriviEspansioni(RiscriviEval(codice));
}
