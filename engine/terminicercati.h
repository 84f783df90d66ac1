#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What the lexicon lookup gave each term searches have looked up. The word list is fixed while a
// translation is open, so a term (one of the thousands a prefix operator expands into) is looked up
// once. The terms are kept in the order they came, one after another in one string: a prefix asks
// for its words in the same order every time, so the term after the one found last is tried before
// the hash table, and memory is read in sequence. The table is emptied when it grows past a bound:
// it keeps what recent searches asked, not every term ever typed.
class TTerminiCercati {
public:
    // The number kept for `termine`, or what `cerca(termine)` gives, which is then kept.
    template <typename F>
    int Numero(std::string_view termine, F cerca)
    {
        const std::uint32_t h = Hash(termine);
        if (const int* numero = Trova(termine, h))
            return *numero;
        const int numero = cerca(termine);
        Aggiungi(termine, h, numero);
        return numero;
    }
    std::size_t size() const { return voci_.size(); }

    // The most terms and bytes of terms kept: several times a large lexicon.
    static constexpr std::size_t kMassimiTermini = 1u << 17;
    static constexpr std::size_t kMassimiByte = 4u << 20;

private:
    struct Voce {
        std::uint32_t hash;
        std::uint32_t inizio;
        std::uint32_t lunghezza;
        int numero;
    };

    static std::uint32_t Hash(std::string_view termine);
    bool Uguale(const Voce& voce, std::string_view termine, std::uint32_t h) const;
    const int* Trova(std::string_view termine, std::uint32_t h);
    void Aggiungi(std::string_view termine, std::uint32_t h, int numero);
    void Inserisci(std::uint32_t indice);

    std::vector<Voce> voci_;
    std::string testi_;
    // Each place of the hash table holds 1 + the index of a term in voci_, or 0.
    std::vector<std::uint32_t> posti_;
    // The term after the one found last.
    std::size_t prossima_ = 0;
};
