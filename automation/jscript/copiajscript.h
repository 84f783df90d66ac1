#pragma once

#include <QJSValue>
#include <QVariant>

// The program's copy of a value a script hands it (a member's arguments, a property's new value):
// arrays as lists, objects as maps, the rest as the engine gives them. It walks the value with a
// list of its own, not by recursion; an object met again inside itself is copied empty there, as
// the engine's own copy does.
//
// A value shared by many places is copied at each, so a few objects may stand for very many
// copies. The budget is what the copies of one call may still spend: values copied, and steps
// looking for each array or object among those it lies inside. A value nested deeper than
// kLivelliCopia stops the copy with Pila, one that would spend more than the budget with Memoria.
struct BudgetCopia {
    qsizetype copie = qsizetype(1) << 20;
    qsizetype confronti = qsizetype(1) << 24;
};
enum class EsitoCopia { Fatta, Pila, Memoria };
EsitoCopia CopiaPerProgramma(const QJSValue& valore, QVariant& copia, BudgetCopia& budget);

inline constexpr int kLivelliCopia = 1000;
