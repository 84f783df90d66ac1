// Hit lists recorded once and compared on every run: the ways of evaluating a search may change,
// the verses it finds (with their repeats), its status and its normalised form may not. A row that
// differs prints itself as it now is.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/espressione.h"
#include "engine/testo.h"
#include "tests/support/fixturetraduzione.h"
#include "tests/support/importazione.h"
#include "tests/support/tempdir.h"

namespace {

// One recorded row: the search and its scope, the status number (0 on success), the number of
// verses hit, and two hashes that let the full hit list and the normalised form be compared
// without storing them.
struct Registrato {
    std::string espressione, ambito;
    int stato;
    std::size_t colpi;
    std::uint64_t impronta;  // of the hit list, repeats included
    std::uint64_t normale;   // of the normalised form
};

// Each byte is XORed into the 64-bit value, which is then multiplied, wrapping modulo 2^64. An
// empty string leaves the starting value, which is why every row with no hits records
// 14695981039346656037 as its hit-list hash, and "   " records it as its normalised form too.
std::uint64_t Impronta(const std::string& s)
{
    std::uint64_t h = 14695981039346656037ull;
    for (const unsigned char c : s)
        h = (h ^ c) * 1099511628211ull;
    return h;
}

// Quotes a string as a C++ literal, escaping only quotes and backslashes, so a failing row can be
// pasted back into the table; other bytes pass through unchanged.
std::string Cpp(const std::string& s)
{
    std::string r;
    for (const char c : s) {
        if (c == '"' || c == '\\')
            r += '\\';
        r += c;
    }
    return '"' + r + '"';
}

// Runs every row against the current translation and flags each one whose status, count or either
// hash differs from the recorded values.
void Confronta(TTesto& testo, const std::vector<Registrato>& tabella)
{
    // Set once for the whole table, so every row is searched under the same setting on every run.
    testo.Formato.SetMultipleVolte(1);
    for (const Registrato& r : tabella) {
        EsitoRicerca stato = RicercaErrore::Sintassi;
        const ElencoVersetti colpi = testo.RicercaElenco(r.espressione, r.ambito, {}, stato);
        std::string normale = r.espressione;
        // ControllaEspressione rewrites the expression in place into its normalised form, hashed
        // apart from the hits.
        testo.ControllaEspressione(normale);
        // Each hit takes three bytes of the list, so the count is its size over three; the hash
        // covers the raw bytes, so order and repeats both count.
        const Registrato ora{r.espressione,    r.ambito,        NumeroErrore(stato),
                             colpi.size() / 3, Impronta(colpi), Impronta(normale)};
        const bool uguale =
            ora.stato == r.stato && ora.colpi == r.colpi && ora.impronta == r.impronta && ora.normale == r.normale;
        // The message writes the current row in the table's own initializer syntax, "u" suffixes
        // included, ready to replace the old one.
        EXPECT_TRUE(uguale) << "now: {" << Cpp(ora.espressione) << ", " << Cpp(ora.ambito) << ", " << ora.stato << ", "
                            << ora.colpi << ", " << ora.impronta << "u, " << ora.normale << "u},";
    }
}

// A translation with words that share beginnings and middles, drawn with a skewed frequency so
// that some verses repeat a word and others hold none of the common ones; some verses are empty.
testsupport::FixtureTranslation Miscuglio()
{
    // 45 words: six short common ones first, then families that share beginnings (amore, amare,
    // amato, amico; serpente, servo, seme) or endings, so prefix, ending and root searches hit
    // overlapping sets.
    const std::vector<std::string> parole = {
        "e",      "il",      "la",      "di",       "che",     "non",    "dio",    "signore", "terra",
        "cielo",  "amore",   "amare",   "amato",    "amico",   "pace",   "padre",  "parola",  "parte",
        "ecco",   "eccelso", "sera",    "serpente", "servo",   "seme",   "re",     "regno",   "regnare",
        "fede",   "fedele",  "luce",    "lucerna",  "tenebre", "acqua",  "acque",  "pietra",  "pietre",
        "giorno", "notte",   "mattino", "sole",     "luna",    "stella", "stelle", "uomo",    "donna"};
    // Fixed seed and a linear congruential step in 32-bit unsigned arithmetic: the same
    // translation is built on every run, which the recorded hashes depend on.
    std::uint32_t seme = 7;
    auto caso = [&seme](std::uint32_t n) {
        seme = seme * 1664525u + 1013904223u;
        // The low 8 bits are dropped before the modulo, since the low bits of such a step repeat
        // with short periods.
        return (seme >> 8) % n;
    };
    testsupport::FixtureTranslation t{.name = "Miscuglio"};
    for (int b = 0; b < 4; ++b) {
        testsupport::FixtureBook libro;
        for (int c = 0; c < 5; ++c) {
            testsupport::FixtureChapter capitolo;
            for (int v = 0; v < 20; ++v) {
                testsupport::FixtureVerse versetto;
                // About one verse in seven is empty; the rest hold 2 to 13 words.
                const std::uint32_t quante = caso(7) == 0 ? 0 : 2 + caso(12);
                for (std::uint32_t w = 0; w < quante; ++w) {
                    const std::uint32_t r = caso(1000);
                    // Skewed pick: r under 400 (40%) takes one of the first six words, 400 to 699
                    // (30%) one of the next twelve, 700 to 999 (30%) one of the last 27; for
                    // example r = 712 gives k = 18 + 712 % 27 = 28, "fedele".
                    const std::uint32_t k = r < 400 ? r % 6 : r < 700 ? 6 + r % 12 : 18 + r % 27;
                    // The last word ends with a period; any other is followed by ", " one time in
                    // five, else by a space.
                    versetto.tokens.push_back({parole[k], w + 1 == quante ? "." : caso(5) == 0 ? ", " : " "});
                }
                capitolo.push_back(versetto);
            }
            libro.push_back(capitolo);
        }
        t.books.push_back(libro);
    }
    // Each root is the word's first three letters, or the whole word when shorter: "amare" and
    // "amato" share "ama", "parola" and "parte" share "par", while "e" is its own root.
    for (const std::string& p : parole)
        t.roots[p] = p.substr(0, 3);
    return t;
}

// 4 books of 5 chapters of 20 verses, 400 verses in all.
TEST(ColpiRegistrati, Miscuglio)
{
    testsupport::TempDir dir;
    testsupport::writeTranslation(dir / "datiMiscuglio", Miscuglio());
    TTesto testo{QUOREL_INSTALL_DIR, {dir.path()}, nullptr, 0};
    ASSERT_TRUE(testo.CambiaVersione("Miscuglio"));
    // Equal hit hashes show equal hit lists: "*am" and the four-way alternative of the am- words
    // record the same count and hash, as do "amore" and "\\amore", and they differ only in their
    // normalised form; rows with a nonzero status record no hits.
    Confronta(testo,
              {
                  {"e", "", 0, 159, 12491002283156695534u, 12638182802509129152u},
                  {"dio", "", 0, 69, 4197588868977275296u, 14602960381835882867u},
                  {"Signore", "", 0, 70, 18431886349023197256u, 5574203777072732660u},
                  {"assente", "", 0, 0, 14695981039346656037u, 13806562393496546678u},
                  {"amore", "", 0, 54, 7000428459991228782u, 14084221419639286101u},
                  {"dio|signore", "", 0, 139, 9306356088284923177u, 7703226868962559148u},
                  {"amore|amare|amato|amico", "", 0, 256, 11214485707452440861u, 5298622867097502714u},
                  {"e|il|la|di|che|non", "", 0, 991, 16305204745657810873u, 11615232822764986806u},
                  {"dio!padre", "", 0, 138, 12185248001938497928u, 17141517341408524031u},
                  {"dio ~signore", "", 0, 49, 1694711365423065322u, 12948977707069897236u},
                  {"dio 2~padre", "", 0, 33, 10658940714804026760u, 12542384637440792833u},
                  {"e 0~il", "", 0, 93, 18071081131441742561u, 1441436533475744783u},
                  {"(dio|padre) 1~luce", "", 0, 101, 8276822839568641845u, 17607769150874551052u},
                  {"dio ^re", "", 0, 67, 12024432747036205945u, 11310899415079536048u},
                  {"dio 3 padre", "", 0, 48, 4181810107735218164u, 3054684039260607728u},
                  {"dio padre", "", 0, 7, 15588534645023927260u, 8747795962623648387u},
                  {"amore 9 pace", "", 0, 52, 3128553647032438590u, 1165471199111325355u},
                  {"(dio padre) 1 terra", "", 0, 2, 12275598842299895530u, 7281349293206551007u},
                  {"dio padre 0 luce", "", 0, 0, 14695981039346656037u, 9884135822727902982u},
                  {"e (il|la) 2 di", "", 0, 83, 12289340616403982086u, 2071747698009654344u},
                  {"[e il]", "", 0, 10, 13456017686940310406u, 9567851232215997373u},
                  {"[dio:padre]", "", 0, 2, 3683368509237687755u, 12425695692744535551u},
                  {"[e 2 la]", "", 0, 26, 985324875612110944u, 5495789103367719249u},
                  {"[il ~dio]", "", 0, 157, 12959846768869907397u, 196959992950920975u},
                  {"[e e]", "", 0, 9, 11928518841239680281u, 711234393545843393u},
                  {"[e e e]", "", 0, 0, 14695981039346656037u, 15084999298618421736u},
                  {"[dio|signore e]", "", 0, 5, 425911441187684525u, 12582794150384395824u},
                  {"[e dio|padre|re la]", "", 0, 1, 16902674711112286240u, 6988464804095991766u},
                  {"[e ~il 1 la]", "", 0, 117, 5129140679744894503u, 10162923049303694420u},
                  {"[*am e]", "", 0, 14, 2640786628780380559u, 1820035495347361040u},
                  {"[#e #a]", "", 0, 496, 9422026365500658961u, 10276573797747385690u},
                  {"[e:il ~la]", "", 0, 29, 4803494732590546009u, 12616702953318339691u},
                  {"[il la|di|che|non 2 e]", "", 0, 8, 15059206649863690110u, 5221707914505767889u},
                  {"[la (dio|re)]", "", 0, 3, 13232970997140881422u, 14454737850844600891u},
                  {"[*se :*re]", "", 0, 13, 9699310621584739681u, 125623088273377969u},
                  {"[e 9 e:e]", "", 0, 6, 3029856671101650046u, 6524696353216139757u},
                  {"[#o ~#a]", "", 0, 596, 1223640316886592434u, 4800378275856110190u},
                  {"dio [e il]", "", 0, 5, 15260366010911337821u, 1275070833221530553u},
                  {"[e il] 2 [la di]", "", 0, 2, 10426433266247765610u, 15543440149535109883u},
                  {"*am", "", 0, 256, 11214485707452440861u, 13454853324256466787u},
                  {"*s", "", 0, 246, 4059206793717067973u, 9474330617302713380u},
                  {"*ecc", "", 0, 71, 8771915229260766123u, 16842284446227536330u},
                  {"*zz", "", 0, 0, 14695981039346656037u, 567769145981429338u},
                  {"#e", "", 0, 1421, 10562754466823609755u, 11859244975122331824u},
                  {"#er", "", 0, 164, 2077598479562997224u, 5526244590150279424u},
                  {"#a #o", "", 0, 950, 3523592914949705833u, 6647564389249620691u},
                  {"*re|*pa", "", 0, 340, 1300068432621318093u, 11711405070326800229u},
                  {"/ama", "", 0, 141, 8569274804954348045u, 15387580819415533128u},
                  {"\\amore", "", 0, 54, 7000428459991228782u, 15190970157909953318u},
                  {"/zzz", "", 0, 0, 14695981039346656037u, 567769145981429338u},
                  {"*a 1~#o", "", 0, 1, 16907488373019647873u, 18166076506840451808u},
                  {"dio:padre", "", 104, 0, 14695981039346656037u, 15621781948718487629u},
                  {"(dio", "", 1, 0, 14695981039346656037u, 7577626027249466525u},
                  {"[dio", "", 2, 0, 14695981039346656037u, 5669297901656632882u},
                  {"[[dio] e]", "", 2, 0, 14695981039346656037u, 11355581721758518670u},
                  {"dio 12 padre", "", 105, 0, 14695981039346656037u, 10620777178228453316u},
                  {"~dio", "", 101, 0, 14695981039346656037u, 4911563806834318423u},
                  {"dio|", "", 104, 0, 14695981039346656037u, 14547948853228559485u},
                  {"   ", "", 3, 0, 14695981039346656037u, 14695981039346656037u},
                  {"(dio padre))", "", 1, 0, 14695981039346656037u, 14879938593507785731u},
                  {"[dio (e)]", "", 0, 1, 16901742325251752537u, 10833056999217363123u},
                  {"dell'uomo", "", 0, 0, 14695981039346656037u, 13982510452737166005u},
                  {"dio", "Gn 2", 0, 2, 12395134485905933749u, 14602960381835882867u},
                  {"*a", "Gn 1:3-2:5; Es 4", 0, 31, 12982848149281304438u, 11111240763077056267u},
                  {"dio 1 padre", "Lv 1-3", 0, 3, 16103838727039891168u, 13473050312318750718u},
                  {"#e", "Gn 5:20; Nm 1:1", 0, 5, 1190251620232952333u, 11859244975122331824u},
                  {"[e il]", "Es", 0, 5, 17738067858764896723u, 9567851232215997373u},
                  {"e", "Xyz 3", 4, 0, 14695981039346656037u, 12638182802509129152u},
              });
}

// The King James Version of Debian's sword-text-kjv, exported by mod2osis.
TEST(ColpiRegistrati, KingJamesVersion)
{
    // Skipped unless QUOREL_KJV_OSIS names an OSIS export; an empty value counts as unset.
    const char* osis = std::getenv("QUOREL_KJV_OSIS");
    if (osis == nullptr || *osis == '\0')
        GTEST_SKIP() << "QUOREL_KJV_OSIS is not set";
    testsupport::TempDir dir;
    // cartellaKjv builds a data folder from the OSIS file under the temp dir; an empty path means
    // it failed, and the test stops there.
    const std::filesystem::path kjv = testsupport::cartellaKjv(osis, dir.path());
    ASSERT_FALSE(kjv.empty());
    // The data folder is passed straight to the constructor, so no scan is needed before switching
    // to the version.
    TTesto testo{QUOREL_INSTALL_DIR, {kjv}, nullptr, 0};
    ASSERT_TRUE(testo.CambiaVersione("King James Version"));
    // Scopes use the same Italian book abbreviations as the first table; "*a" and "[*a]" share
    // count and hit hash but not their normalised form.
    Confronta(testo,
              {
                  {"and", "", 0, 51695, 7374102713639586933u, 16642937081686913670u},
                  {"love", "", 0, 310, 12471911702608061325u, 14860431458435567601u},
                  {"Melchisedec", "", 0, 9, 13788665088397048092u, 505512500377767431u},
                  {"LORD", "", 0, 7830, 14317628519640849433u, 14864124717993971450u},
                  {"faith|hope|charity", "", 0, 404, 15704983026659002883u, 7494681974068053867u},
                  {"love 2~hate", "", 0, 275, 1192352747292097268u, 2963044593373992421u},
                  {"god ~lord", "", 0, 2608, 17328282592174195589u, 15422597646375271264u},
                  {"faith 3 love", "", 0, 39, 3122745326737559528u, 15060893647220892700u},
                  {"jesus christ", "", 0, 269, 10268153250343941473u, 15725071243781986814u},
                  {"[love one another]", "", 0, 13, 16970541041376158693u, 890316704129464880u},
                  {"[the the]", "", 0, 0, 14695981039346656037u, 11259775523265776745u},
                  {"[the ~lord]", "", 0, 57030, 7406332367473471695u, 13224554996124238780u},
                  {"[and 2 god]", "", 0, 334, 11748566159468916027u, 10662451696096403126u},
                  {"[lord|god ~of]", "", 111, 0, 14695981039346656037u, 1978934968602810976u},
                  {"[in the beginning]", "", 0, 17, 14147956491763875324u, 4778001102976112228u},
                  {"[god:love]", "", 0, 35, 4635337643753626941u, 18389004129367073309u},
                  {"[*ab :*lo]", "", 0, 290, 18171356481267670335u, 893159866640506908u},
                  {"*lov", "", 0, 554, 10777404800405664045u, 1025643650216344078u},
                  {"*a", "", 0, 98003, 11416404874828240836u, 15532149677974226584u},
                  {"#ee", "", 0, 11166, 13672248142881228036u, 7324409310629099548u},
                  {"#e", "", 0, 336656, 16193055642440530181u, 9187643933041657929u},
                  {"[#ee #a]", "", 0, 3529, 17739324344700041657u, 15027861182328616942u},
                  {"(faith|hope) 5~charity", "", 0, 348, 11757301075392148573u, 13113514813948543993u},
                  {"[*a]", "", 0, 98003, 11416404874828240836u, 6337793974421819416u},
                  {"love", "Gv 1-3", 0, 0, 14695981039346656037u, 14860431458435567601u},
                  {"god", "Gn 1; Ap 22", 0, 39, 2166774427409972483u, 15345830020085760413u},
                  {"[the lord]", "Es 3-4", 0, 24, 7024621866537345104u, 4232990680673927879u},
              });
}

}  // namespace
