// The book reader of the import: the lines of one book become verses, tokens, words, punctuation
// strings, titles and chapter and verse counts.

#include "engine/datitraduzione.h"
#include "engine/importaquorel.h"
#include "engine/maiuscole.h"
#include "engine/utilita.h"
#include "platform/text/case1252.h"

#include <algorithm>

namespace {

constexpr char Apostrofo146 = '\x92';
constexpr char Sterlina = '\xA3';

bool Apostrofo(char c)
{
    return c == '\'' || c == Apostrofo146;
}

char Minuscola(char c)
{
    return static_cast<char>(platform::lower1252(static_cast<unsigned char>(c)));
}

void TogliSpaziFinali(std::string& t)
{
    while (!t.empty() && t.back() == ' ')
        t.pop_back();
    if (t.empty())
        t.assign(1, '.');
}

// How the stored lower-case word l is capitalised to give w; 0 when it is written as stored. The
// flag is the one whose capitals, as every reader writes them, give w back; when none does, the
// one that gives back the most of its letters.
char FlagMaiuscole(const std::string& w, const std::string& l, int lingua)
{
    const auto uguali = [&w](const std::string& scritta) {
        std::size_t n = 0;
        for (std::size_t i = 0; i < w.size() && i < scritta.size(); ++i)
            n += w[i] == scritta[i];
        return n;
    };
    if (w == l)
        return 0;
    char migliore = 0;
    std::size_t meglio = uguali(l);
    for (const char flag : {Dati::Segno::MaiuscolaIniziale, Dati::Segno::Maiuscolo, Dati::Segno::MaiuscoloOltreTrattino,
                            Dati::Segno::MaiuscoleParti}) {
        const std::string scritta = Capitali(l, flag, lingua);
        if (scritta == w)
            return flag;
        if (const std::size_t n = uguali(scritta); n > meglio) {
            meglio = n;
            migliore = flag;
        }
    }
    return migliore;
}

bool InLista(const std::string& l, std::initializer_list<std::string_view> lista)
{
    return std::find(lista.begin(), lista.end(), l) != lista.end();
}

// An apostrophe that ends a word (or starts the line) and stays part of it, by language.
bool ApostrofoFinaleNellaParola(int lingua, const std::string& l, char dopo)
{
    switch (lingua) {
    case 0:
        return InLista(l, {"a",  "be", "co", "da", "de",  "di",   "die", "e",   "fa",  "fe", "fra", "l",
                           "mo", "ne", "pe", "po", "que", "rifa", "se",  "sta", "tra", "va", "vo"});
    case 6:
        return l == "t";
    case 3:
        return l == "qu";
    case 1:
        if (dopo == '?' || dopo == ';' || dopo == '.')
            return false;
        return (!l.empty() && l.back() == 's' && !InLista(l, {"artaxerxes", "camels", "yes"})) || l == "conscience";
    default:
        return false;
    }
}

// The byte after a mark inside a word: 32 + the letters before the mark. A word longer than one
// byte can count has its deeper marks at the last place the byte names.
char PostoNellaParola(const std::string& w)
{
    return static_cast<char>(32 + std::min<std::size_t>(w.size(), 255 - 32));
}

bool LetteraleDaOsis(char c)
{
    return c == LetteraleOsis::Barra || c == LetteraleOsis::Verticale || c == LetteraleOsis::Sterlina;
}

void RipristinaLetterali(std::string& s)
{
    for (char& c : s) {
        if (c == LetteraleOsis::Barra)
            c = '/';
        else if (c == LetteraleOsis::Verticale)
            c = '|';
        else if (c == LetteraleOsis::Sterlina)
            c = Sterlina;
    }
}

// Takes every "$" and "%" out of p from position `da` on and returns them, in order.
std::string SpostaSegni(std::string& p, std::size_t da)
{
    std::string segni;
    std::size_t scritti = da;
    for (std::size_t i = da; i < p.size(); ++i) {
        if (p[i] == '$' || p[i] == '%')
            segni += p[i];
        else
            p[scritti++] = p[i];
    }
    p.resize(scritti);
    return segni;
}

}  // namespace

void TImportaQuorel::ElaboraLibro(int a)
{
    int r = 0;  // chapters
    int q = 0;  // verses of the chapter being read
    if (Righe.empty()) {
        // A book file with no line at all: a book without chapters.
        capitoli_[a] = 0;
        ProgressoLibro(a);
        return;
    }
    if (!Righe.back().empty())
        Righe.emplace_back();
    for (std::size_t n = 0; n < Righe.size(); ++n) {
        std::string t = Righe[n];
        // Control bytes would be stored as markers of the data files: they stand for blanks (but
        // for the characters an OSIS text keeps as they are).
        for (char& c : t) {
            if (static_cast<unsigned char>(c) < 32 && c != 14 && c != 15 && !(osis_ && LetteraleDaOsis(c)))
                c = ' ';
            if (c == '/')
                c = Dati::Segno::ACapo;
            else if (c == 14 || c == 15)
                c = '|';
        }
        if (t.empty()) {
            ++r;
            if (q > Dati::MaxVersettiCapitolo) {
                Rapporto.push_back({TestoRapporto::VersettiTroppi, NomeLibroPosizione(a), " ", std::to_string(r)});
                limitiSuperati_ = true;
            }
            versettiPerCapitolo_ += static_cast<char>(q & 0xFF);
            q = 0;
            continue;
        }
        const std::string vuota;
        const std::string& dopo = n + 1 < Righe.size() ? Righe[n + 1] : vuota;
        TogliSpaziFinali(t);
        if (t.back() == Dati::Segno::ACapo && dopo.empty())
            t.pop_back();
        SostituisciTutti(t, "  \x10", "\x10");
        SostituisciTutti(t, " \x10", "\x10");
        SostituisciTutti(t, "\x10 ", "\x10");
        SostituisciTutti(t, "\x10\x10\x10", "\x10");
        SostituisciTutti(t, "\x10\x10", "\x10");
        SostituisciTutti(t, "|\x10", "|");
        SostituisciTutti(t, "\x10|", "|");
        TogliSpaziFinali(t);
        ++q;
        bool titolo = false;
        int token = 0;
        if (t != ".") {
            t += Dati::Segno::FineVersetto;
            if (dopo.empty())
                t += Dati::Segno::FineVersetto;
            if (dopo == ".") {
                if (n + 2 < Righe.size() && Righe[n + 2] == ".") {
                    t += Dati::Segno::VersettiVuoti;
                    for (std::size_t k = n + 3; k < Righe.size() && Righe[k] == "."; ++k)
                        t += Dati::Segno::VersettiVuoti;
                } else {
                    t += Dati::Segno::VersettoVuoto;
                }
            }
            t += 'a';
            ScandisciVersetto(t, a, r + 1, q, titolo, token);
        }
        if (!titolo)
            titoloVersetto_.push_back(-1);
        tokenPerVersetto_.push_back(token);
        ++versettoCorrente_;
    }
    if (r > Dati::MaxCapitoliLibro) {
        Rapporto.push_back({TestoRapporto::CapitoliTroppi, NomeLibroPosizione(a)});
        limitiSuperati_ = true;
    }
    capitoli_[a] = r;
    ProgressoLibro(a);
}

void TImportaQuorel::ProgressoLibro(int a)
{
    Progresso(static_cast<int>(progressoDa_ + a * (69.0 - progressoDa_) / NumeroLibri + 0.5));
}

// Each word's punctuation string is registered when the next word starts (the sentinel "a" at the
// end of the line starts the last one), so a verse registers exactly one string per word whatever
// its markers: nothing can pair a word with another word's string, in this verse or a later one.
void TImportaQuorel::ScandisciVersetto(const std::string& t, int a, int capitolo, int versetto, bool& titolo,
                                       int& token)
{
    const int lingua = CodiceLingua;
    const std::size_t n = t.size();
    std::string w;
    std::string p;
    bool primo = true;
    // Where the first "$" or "%" met since the last word stands in p: those open the next word's
    // string, and the punctuation met after them still belongs to the word before. After the last
    // word a "%" stays where it is and a "$", which opens nothing, goes.
    std::size_t segniDa = std::string::npos;
    auto luogo = [&](int testo) {
        Rapporto.push_back(
            {testo, NomeLibroPosizione(a), " ", std::to_string(capitolo), ":", std::to_string(versetto), "."});
    };
    for (std::size_t i = 0; i < n; ++i) {
        const char c = t[i];
        const char prima = i > 0 ? t[i - 1] : '\0';
        const char dopo = i + 1 < n ? t[i + 1] : '\0';
        const bool interno = i > 0 && i + 1 < n;
        bool parolaC = ELetteraAnsi(c) || ECifra(c) || c == '$' || c == '%' || c == Sterlina;
        if (!parolaC && Apostrofo(c)) {
            parolaC =
                ((lingua == 1 || lingua == 4) && Minuscola(dopo) == 's' && !(i + 2 < n && ELetteraAnsi(t[i + 2]))) ||
                lingua == 11;
        }
        if (!parolaC && lingua == 11 && (c == '[' || c == ']'))
            parolaC = interno && ELetteraAnsi(prima) && ELetteraAnsi(dopo);
        if (!parolaC && lingua == 10)
            parolaC = c == '\x91' || c == Apostrofo146 || c == '\x9A' || c == '-';
        if (!parolaC && c == '-')
            parolaC = interno && (ELetteraAnsi(prima) || ECifra(prima)) &&
                (ELetteraAnsi(dopo) || ECifra(dopo) || dopo == '$' || dopo == '%');

        if (parolaC) {
            if (c != '$' && c != '%' && c != Sterlina && c != '[' && c != ']') {
                if (w.empty() && !primo) {
                    std::string successiva;
                    if (segniDa != std::string::npos && i + 1 < n)
                        successiva = SpostaSegni(p, segniDa);
                    else if (segniDa != std::string::npos)
                        p.erase(std::remove(p.begin() + static_cast<std::ptrdiff_t>(segniDa), p.end(), '$'), p.end());
                    RegistraPunteggiatura(p);
                    p = std::move(successiva);
                    segniDa = std::string::npos;
                }
                // One apostrophe in the word list: "lord’s" and "lord's" are one word.
                w += Apostrofo(c) && lingua != 10 ? '\'' : c;
                if (primo && !p.empty())
                    p = Dati::Segno::TestoPrima + p + Dati::Segno::TestoPrima;
                primo = false;
            }
            if (c == Sterlina) {
                p += '%';
            } else if (c == '$' || c == '%') {
                if (w.empty()) {
                    if (!primo && segniDa == std::string::npos)
                        segniDa = p.size();
                    p += c;
                } else {
                    p += c == '$' ? Dati::Segno::SpecialiInizioDentro : Dati::Segno::SpecialiFineDentro;
                    p += PostoNellaParola(w);
                }
            } else if (c == '[' || c == ']') {
                p += c == '[' ? Dati::Segno::ParentesiApertaDentro : Dati::Segno::ParentesiChiusaDentro;
                p += PostoNellaParola(w);
            }
            continue;
        }

        if (c == '|' && lingua != 10) {
            const std::size_t chiusa = t.find('|', i + 1);
            if (titolo)
                luogo(TestoRapporto::SecondoTitolo);
            if (chiusa == std::string::npos) {
                // The bar alone is dropped; the text after it is kept.
                luogo(TestoRapporto::TitoloAperto);
                continue;
            }
            if (!titolo) {
                titoloVersetto_.push_back(static_cast<int>(titoli_.size()));
                std::string testo = t.substr(i + 1, chiusa - i - 1);
                RipristinaLetterali(testo);
                titoli_ += testo;
                titoli_ += '\0';
                titolo = true;
                p += Dati::Segno::Titolo;
            }
            i = chiusa;
            continue;
        }

        bool tieni = false;
        if (Apostrofo(c)) {
            const std::string l = platform::lower1252(w);
            if (i > 0 && (ELetteraAnsi(dopo) || dopo == '$' || dopo == '%' || dopo == '('))
                tieni = ELetteraAnsi(prima) || prima == Sterlina;
            else
                tieni = ApostrofoFinaleNellaParola(lingua, l, dopo);
        }
        if (tieni)
            w += '\'';
        else
            p += c;
        if (!w.empty())
            ChiudiParola(w, p, token);
    }
}

void TImportaQuorel::ChiudiParola(std::string& w, std::string& p, int& token)
{
    const std::string l = platform::lower1252(w);
    if (CodiceLingua != 10) {
        if (const char flag = FlagMaiuscole(w, l, CodiceLingua)) {
            const std::size_t cinque = p.rfind(Dati::Segno::TestoPrima);
            p.insert(cinque == std::string::npos ? 0 : cinque + 1, 1, flag);
        }
    }
    const int id = IdParola(l);
    parole_[id - 1].versetti.push_back(versettoCorrente_);
    tokenId_.push_back(id);
    ++token;
    w.clear();
}

int TImportaQuorel::IdParola(const std::string& l)
{
    const auto [it, nuova] = idParole_.try_emplace(l, static_cast<int>(parole_.size()) + 1);
    if (nuova)
        parole_.push_back({l, {}});
    return it->second;
}

void TImportaQuorel::RegistraPunteggiatura(std::string& p)
{
    RipristinaLetterali(p);
    const auto [it, nuova] = indicePunteggiature_.try_emplace(p, static_cast<int>(punteggiature_.size()));
    if (nuova)
        punteggiature_.push_back(p);
    tokenPunteggiatura_.push_back(it->second);
    p.clear();
}
