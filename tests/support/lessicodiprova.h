#pragma once

#include "engine/espressione.h"
#include "platform/text/case1252.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A plain-language lexicon: lower-case words in byte order, roots given word by word. Hebrew words
// are not normalised.
class LessicoDiProva : public TLessicoEspressione {
public:
    explicit LessicoDiProva(std::vector<std::string> parole,
                            std::vector<std::pair<std::string, std::string>> radici = {})
        : parole_(std::move(parole)), radici_(std::move(radici))
    {
        // Sorting makes numbers 1 to n follow byte order; duplicates are kept.
        std::sort(parole_.begin(), parole_.end());
    }
    int lingua = LinguaItaliano;
    std::string NormalizzaVoce(const std::string& voce) override
    {
        return lingua == LinguaEbraico ? voce : platform::lower1252(voce);
    }
    int nParole() override { return static_cast<int>(parole_.size()); }
    std::string_view Vocaro(int n) override
    {
        // Words {"b","a"}: Vocaro(1) is "a", and Vocaro(3) is an empty view.
        return n >= 1 && n <= nParole() ? std::string_view(parole_[n - 1]) : std::string_view();
    }
    // The results are -2, 0 and 2, not -1 and 1.
    int ConfrontaVoci(const std::string& a, const std::string& b) override { return a < b ? -2 : a > b ? 2 : 0; }
    std::string RadiceDiVocaro(const std::string& parola) override
    {
        // The first pair for a word wins; an unknown word gives "".
        for (const auto& [p, r] : radici_)
            if (p == parola)
                return r;
        return "";
    }
    std::string ParoleDiRadice(const std::string& radice) override
    {
        std::string elenco;
        // Pairs ("amo","am") and ("ami","am") give "amo ami" for root "am".
        for (const auto& [p, r] : radici_)
            if (r == radice)
                elenco += (elenco.empty() ? "" : " ") + p;
        return elenco;
    }

private:
    std::vector<std::string> parole_;
    std::vector<std::pair<std::string, std::string>> radici_;
};
