#include "automation/jscript/copiajscript.h"

#include <QJSValueIterator>
#include <QStringList>

#include <vector>

namespace {

// An array or object being copied: the next of its elements to copy, and its copy so far.
struct Livello {
    QJSValue valore;
    bool array = false;
    quint32 lunghezza = 0;  // of an array
    quint32 prossimo = 0;
    QStringList chiavi;  // of an object, and the values they held
    QJSValueList valori;
    QVariantList lista;
    QVariantMap mappa;
};

// No Symbol is a number, text, truth value, object, null or undefined; the engine's own copy of
// one ends the process, so it is copied as undefined.
bool Simbolo(const QJSValue& v)
{
    return !(v.isObject() || v.isNumber() || v.isString() || v.isBool() || v.isNull() || v.isUndefined());
}

// A value the engine copies itself, whole: no object, or an object it copies as something other
// than a map (a date, a function, a regular expression, a program's object).
bool Foglia(const QJSValue& v)
{
    return !v.isObject() || v.isCallable() || v.isDate() || v.isRegExp() || v.isQObject() || v.isVariant() ||
        v.isQMetaObject();
}

// The own enumerable names of an object and their values; whether one of them is an object or a
// Symbol, which the engine's copy of the whole object would copy by recursion, or not at all.
bool Chiavi(Livello& livello)
{
    bool annidato = false;
    QJSValueIterator it(livello.valore);
    while (it.hasNext()) {
        it.next();
        livello.chiavi.append(it.name());
        livello.valori.append(it.value());
        annidato = annidato || livello.valori.last().isObject() || Simbolo(livello.valori.last());
    }
    return annidato;
}

}  // namespace

EsitoCopia CopiaPerProgramma(const QJSValue& valore, QVariant& copia, BudgetCopia& budget)
{
    std::vector<Livello> pila;
    // Copies `v`: a leaf at once, into `fatta`; an array or object is put on the stack.
    auto copiaUno = [&](const QJSValue& v, QVariant& fatta) {
        if (Simbolo(v)) {
            fatta = QVariant();
            return EsitoCopia::Fatta;
        }
        if (Foglia(v)) {
            fatta = v.toVariant();
            return EsitoCopia::Fatta;
        }
        const qsizetype profondita = static_cast<qsizetype>(pila.size()) + 1;
        if (profondita > kLivelliCopia)
            return EsitoCopia::Pila;
        budget.confronti -= profondita;
        if (budget.confronti < 0)
            return EsitoCopia::Memoria;
        Livello livello;
        livello.valore = v;
        livello.array = v.isArray();
        for (const Livello& sopra : pila) {
            if (sopra.valore.strictlyEquals(v)) {
                fatta = livello.array ? QVariant(QVariantList()) : QVariant(QVariantMap());
                return EsitoCopia::Fatta;
            }
        }
        if (livello.array) {
            livello.lunghezza = v.property(QStringLiteral("length")).toUInt();
        } else if (!Chiavi(livello)) {
            budget.copie -= livello.chiavi.size();
            if (budget.copie < 0)
                return EsitoCopia::Memoria;
            fatta = v.toVariant();
            return EsitoCopia::Fatta;
        }
        pila.push_back(std::move(livello));
        return EsitoCopia::Fatta;
    };

    EsitoCopia esito = copiaUno(valore, copia);
    while (esito == EsitoCopia::Fatta && !pila.empty()) {
        Livello& cima = pila.back();
        const qsizetype quanti = cima.array ? qsizetype(cima.lunghezza) : cima.chiavi.size();
        if (qsizetype(cima.prossimo) == quanti) {
            QVariant fatta = cima.array ? QVariant(std::move(cima.lista)) : QVariant(std::move(cima.mappa));
            pila.pop_back();
            if (pila.empty()) {
                copia = std::move(fatta);
                break;
            }
            Livello& sotto = pila.back();
            if (sotto.array)
                sotto.lista.append(std::move(fatta));
            else
                sotto.mappa.insert(sotto.chiavi[sotto.prossimo], std::move(fatta));
            ++sotto.prossimo;
            continue;
        }
        if (--budget.copie < 0)
            return EsitoCopia::Memoria;
        const QJSValue dentro = cima.array ? cima.valore.property(cima.prossimo) : cima.valori[cima.prossimo];
        const size_t prima = pila.size();
        QVariant fatta;
        esito = copiaUno(dentro, fatta);
        if (pila.size() == prima && esito == EsitoCopia::Fatta) {
            Livello& stesso = pila.back();
            if (stesso.array)
                stesso.lista.append(std::move(fatta));
            else
                stesso.mappa.insert(stesso.chiavi[stesso.prossimo], std::move(fatta));
            ++stesso.prossimo;
        }
    }
    return esito;
}
