/*
 * Tests for the output format object. They cover its defaults, setters that keep the old value
 * when given one out of range, and the font name, which is accepted only if the supplied font list
 * says it is installed. They also check copying and Assegna, and TFormatoTemporaneo, which
 * restores the format when its scope ends, including during exception unwinding. ElencoProva is a
 * font list the tests edit between calls, and Campi flattens every field so two formats can be
 * compared in one step.
 */
#include "engine/formato.h"

#include "platform/text/case1252.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <set>
#include <stdexcept>

namespace {

// Names match without regard to case, so "dejavu SERIF" counts as installed when "DejaVu Serif" is
// in the set. An empty set means no font is installed.
class ElencoProva : public TElencoFont {
public:
    std::set<std::string> nomi;
    bool Installato(const std::string& nome) const override
    {
        for (const auto& n : nomi) {
            if (platform::equalNoCase1252(n, nome))
                return true;
        }
        return false;
    }
};

// Every field, so that two objects can be compared at once.
std::vector<int> Campi(const TFormato& f)
{
    // The expected vector in Predefiniti follows this order, so adding a field here means adding
    // its default there too.
    return {f.Testo(),
            f.TitoliSezioni(),
            f.ACapoFineRiga(),
            f.RifFormato(),
            f.RifPosto(),
            f.RifTipo(),
            f.RifApice(),
            f.Note(),
            f.NomeAzione(),
            f.Contesto(),
            f.MultipleVolte(),
            f.EbraicoVocali(),
            f.FontDimensione(),
            f.ParoleRicercate.Grassetto,
            f.ParoleRicercate.Corsivo,
            f.ParoleRicercate.Sottolineato,
            f.ParoleSpeciali.Grassetto,
            f.ParoleSpeciali.Corsivo,
            f.ParoleSpeciali.Sottolineato,
            f.Riferimenti.Grassetto,
            f.Riferimenti.Corsivo,
            f.Riferimenti.Sottolineato};
}

TEST(TFormato, Predefiniti)
{
    ElencoProva font;
    font.nomi = {"times new roman"};
    const TFormato f(&font);
    // For example, FontDimensione defaults to 10, the thirteenth entry.
    EXPECT_EQ(Campi(f), (std::vector<int>{1, 1, 1, 1, 1, 1, 0, 1, 1, 0, 0, 1, 10, 0, 0, 1, 0, 1, 0, 1, 0, 0}));
    // The returned name keeps its own capitalisation; the list, in lower case, only confirms the
    // font is installed. With no list, or with the font absent from it, the name is empty.
    EXPECT_EQ(f.GetFontNome(), "Times New Roman");
    EXPECT_EQ(TFormato().GetFontNome(), "");
    font.nomi.clear();
    EXPECT_EQ(TFormato(&font).GetFontNome(), "");
}

TEST(TFormato, SetterControllati)
{
    using Setter = std::function<void(TFormato&, int)>;
    using Getter = std::function<int(const TFormato&)>;
    // A setter and getter pair: values that must be stored as given, and values that must leave
    // the previous value in place.
    struct Caso {
        const char* nome;
        Setter set;
        Getter get;
        std::vector<int> accettati, rifiutati;
    };
    const std::vector<int> daUnoATre = {1, 2, 3};
    // Values just outside 1..3, plus 255.
    const std::vector<int> fuori = {0, 4, 5, 255};
    // FontDimensione accepts 1 up to FontDimensioneMassima and refuses zero, negatives and the int
    // extremes. The other flags have no refused values, so whatever is set, even 255, must come
    // back unchanged.
    const Caso casi[] = {
        {"Testo", [](TFormato& f, int v) { f.SetTesto(v); }, [](const TFormato& f) { return f.Testo(); }, daUnoATre,
         fuori},
        {"RifFormato", [](TFormato& f, int v) { f.SetRifFormato(v); }, [](const TFormato& f) { return f.RifFormato(); },
         daUnoATre, fuori},
        {"RifPosto", [](TFormato& f, int v) { f.SetRifPosto(v); }, [](const TFormato& f) { return f.RifPosto(); },
         daUnoATre, fuori},
        {"RifTipo", [](TFormato& f, int v) { f.SetRifTipo(v); }, [](const TFormato& f) { return f.RifTipo(); },
         daUnoATre, fuori},
        {"Note", [](TFormato& f, int v) { f.SetNote(v); }, [](const TFormato& f) { return f.Note(); }, daUnoATre,
         fuori},
        {"FontDimensione",
         [](TFormato& f, int v) { f.SetFontDimensione(v); },
         [](const TFormato& f) { return f.FontDimensione(); },
         {1, 12, 400, TFormato::FontDimensioneMassima},
         {0, -5, TFormato::FontDimensioneMassima + 1, 1 << 30, std::numeric_limits<int>::max(),
          std::numeric_limits<int>::min()}},
        {"TitoliSezioni",
         [](TFormato& f, int v) { f.SetTitoliSezioni(v); },
         [](const TFormato& f) { return f.TitoliSezioni(); },
         {0, 2, 255},
         {}},
        {"ACapoFineRiga",
         [](TFormato& f, int v) { f.SetACapoFineRiga(v); },
         [](const TFormato& f) { return f.ACapoFineRiga(); },
         {0, 2},
         {}},
        {"RifApice",
         [](TFormato& f, int v) { f.SetRifApice(v); },
         [](const TFormato& f) { return f.RifApice(); },
         {2, 0},
         {}},
        {"NomeAzione",
         [](TFormato& f, int v) { f.SetNomeAzione(v); },
         [](const TFormato& f) { return f.NomeAzione(); },
         {0, 2},
         {}},
        {"Contesto",
         [](TFormato& f, int v) { f.SetContesto(v); },
         [](const TFormato& f) { return f.Contesto(); },
         {2, 0},
         {}},
        {"MultipleVolte",
         [](TFormato& f, int v) { f.SetMultipleVolte(v); },
         [](const TFormato& f) { return f.MultipleVolte(); },
         {2, 0},
         {}},
        {"EbraicoVocali",
         [](TFormato& f, int v) { f.SetEbraicoVocali(v); },
         [](const TFormato& f) { return f.EbraicoVocali(); },
         {0, 2},
         {}},
    };
    for (const Caso& c : casi) {
        // A fresh object for each case, so values left by one case cannot affect the next.
        TFormato f;
        for (int v : c.accettati) {
            c.set(f, v);
            EXPECT_EQ(c.get(f), v) << c.nome;
        }
        // The last accepted value, for example 3 for Testo, must survive every refused value.
        const int prima = c.get(f);
        for (int v : c.rifiutati) {
            c.set(f, v);
            EXPECT_EQ(c.get(f), prima) << c.nome << " " << v;
        }
    }
}

TEST(TFormato, FontInstallati)
{
    ElencoProva font;
    font.nomi = {"DejaVu Serif", "Liberation Serif"};
    TFormato f(&font);
    // A name that matches only without regard to case is accepted and kept as typed.
    f.SetFontNome("dejavu SERIF");
    EXPECT_EQ(f.GetFontNome(), "dejavu SERIF");
    // A name that is not installed is ignored, and the earlier name stays.
    f.SetFontNome("Comic Sans");
    EXPECT_EQ(f.GetFontNome(), "dejavu SERIF");

    font.nomi.erase("DejaVu Serif");
    const TFormato copia(f);
    // Once the font leaves the list, a copy reports an empty name.
    EXPECT_EQ(copia.GetFontNome(), "");
    f.SetFontNome("Liberation Serif");
    TFormato altro(&font);
    // Assegna carries over a name that is still installed.
    altro.Assegna(f);
    EXPECT_EQ(altro.GetFontNome(), "Liberation Serif");
}

TEST(TFormato, CopiaEAssegna)
{
    ElencoProva font;
    font.nomi = {"Times New Roman"};
    const TFormato predefinito(&font);
    const TFormato copia(predefinito);
    EXPECT_EQ(Campi(copia), Campi(predefinito));
    EXPECT_EQ(copia.GetFontNome(), predefinito.GetFontNome());

    TFormato cambiato(&font);
    cambiato.SetTesto(3);
    cambiato.SetRifTipo(2);
    cambiato.SetContesto(1);
    cambiato.SetFontDimensione(14);
    // The fields of the public groups are changed directly, with no setter.
    cambiato.ParoleSpeciali.Grassetto = 1;
    cambiato.Riferimenti.Grassetto = 0;
    TFormato f(&font);
    f.Assegna(cambiato);
    EXPECT_EQ(Campi(f), Campi(cambiato));
}

TEST(TFormatoTemporaneo, RipristinaAncheDopoUnaEccezione)
{
    TFormato f;
    f.SetMultipleVolte(1);
    const auto prima = Campi(f);
    try {
        // The saved state is restored when this object is destroyed. The throw below destroys it
        // during unwinding, so all three changes must be undone.
        TFormatoTemporaneo temporaneo(f);
        f.SetMultipleVolte(0);
        f.SetTesto(3);
        f.ParoleRicercate.Grassetto = 1;
        throw std::runtime_error("output non riuscito");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(Campi(f), prima);
}

}  // namespace
