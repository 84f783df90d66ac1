/*
 * Sorts a span of a string vector case-insensitively, through a helper that keeps a lower-case
 * copy of each string in a parallel vector. Chiavi must run before Ordina, because Chiave indexes
 * that vector from primo_. Each exchange moves the string and its key together and reports both
 * indexes to the optional callback.
 */
#include "engine/ordinastringhe.h"

#include "platform/text/case1252.h"

#include <utility>

namespace {

class Ordinamento {
public:
    Ordinamento(std::vector<std::string>& lista, int primo, const std::function<void(int, int)>& scambia)
        : lista_(lista), primo_(primo), scambia_(scambia)
    {
    }

    void Chiavi(int ultimo)
    {
        // Each string is lowered once here rather than at every comparison.
        for (int i = primo_; i <= ultimo; ++i)
            chiavi_.push_back(platform::lower1252(lista_[i]));
    }

    // Quicksort with the middle element as pivot; the smaller part is sorted by recursion and the
    // larger one by the loop, so that the depth stays logarithmic.
    void Ordina(int primo, int ultimo)
    {
        while (primo < ultimo) {
            // The pivot is copied because exchanges move the key stored at the middle index.
            const std::string pivot = Chiave((primo + ultimo) / 2);
            int i = primo;
            int j = ultimo;
            while (i <= j) {
                while (Chiave(i) < pivot)
                    ++i;
                while (Chiave(j) > pivot)
                    --j;
                if (i <= j)
                    Scambia(i++, j--);
            }
            // Recursing into the shorter part halves the span at each level, so the depth stays
            // logarithmic.
            if (j - primo < ultimo - i) {
                Ordina(primo, j);
                primo = i;
            } else {
                Ordina(i, ultimo);
                ultimo = j;
            }
        }
    }

private:
    // std::string compares its bytes as unsigned char, a prefix first.
    const std::string& Chiave(int i) const { return chiavi_[i - primo_]; }

    void Scambia(int i, int j)
    {
        std::swap(lista_[i], lista_[j]);
        std::swap(chiavi_[i - primo_], chiavi_[j - primo_]);
        if (scambia_)
            scambia_(i, j);
    }

    std::vector<std::string>& lista_;
    int primo_;
    // The reference to the caller's function is valid because the object lives only inside
    // OrdinaStringhe.
    const std::function<void(int, int)>& scambia_;
    std::vector<std::string> chiavi_;
};

}  // namespace

void OrdinaStringhe(std::vector<std::string>& lista, int primo, int ultimo,
                    const std::function<void(int, int)>& scambia)
{
    // A span of one element or none, or one reaching outside the vector, is left as it is.
    if (primo < 0 || ultimo >= static_cast<int>(lista.size()) || primo >= ultimo)
        return;
    Ordinamento ordinamento(lista, primo, scambia);
    ordinamento.Chiavi(ultimo);
    ordinamento.Ordina(primo, ultimo);
}
