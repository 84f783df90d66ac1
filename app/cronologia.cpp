/*
 * Keeps the history list and its index, and emits Cambiata on each change.
 */
#include "app/cronologia.h"

void TCronologia::ImpostaIndice(int indice)
{
    indice_ = indice;
    emit Cambiata();
}

void TCronologia::Aggiungi(const QString& voce)
{
    // With entries a, b, c at index 0, b and c are dropped, d follows a, and the index becomes 1.
    // During a jump (index -4, entry 2), nothing is dropped.
    if (indice_ >= 0) {
        while (voci_.size() > indice_ + 1)
            voci_.removeLast();
    } else if (indice_ <= -2) {
        indice_ = -indice_ - 2;
    }
    voci_.append(voce);
    ++indice_;
    emit Cambiata();
}

void TCronologia::RimuoviUltima()
{
    if (voci_.isEmpty())
        return;
    voci_.removeLast();
    emit Cambiata();
}

void TCronologia::Azzera()
{
    voci_.clear();
    indice_ = -1;
    emit Cambiata();
}
