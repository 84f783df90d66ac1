// quorel-dump: prints a translation data folder readably, to look into fixtures and real
// translations. The folder is checked first; a damaged one is reported and never read further.
//
//   quorel-dump FOLDER [--words] [--punctuation] [--verse N]...

#include "engine/datitraduzione.h"
#include "engine/maiuscole.h"
#include "platform/text/cp1252.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Text of the folder for the terminal: UTF-8, control bytes as <n>.
std::string Leggibile(std::string_view s)
{
    std::string risultato;
    for (char c : s) {
        // Taken as unsigned so that bytes 128 to 255 are not negative and do not fall into the
        // below-32 branch; every other byte is converted alone, so a tab (9) prints as "<9>".
        const auto u = static_cast<unsigned char>(c);
        // Appended piece by piece: "<" + a string warns -Wrestrict under GCC 12 at -O2.
        if (u < 32)
            risultato.append("<").append(std::to_string(u)).append(">");
        else
            risultato += platform::cp1252ToUtf8(std::string_view(&c, 1));
    }
    return risultato;
}

// Holds the whole content of each file of a folder that ControllaCartella has accepted, plus the
// punctuation strings split into a list. The public methods print only from these strings and from
// the check's result, which is kept by reference and must outlive the object, as the local in main
// does.
class Cartella {
public:
    Cartella(const std::filesystem::path& percorso, const Dati::EsitoControllo& esito) : esito_(esito)
    {
        auto leggi = [&](std::string_view nome) {
            // The read result is dereferenced without a check, which holds because main builds a
            // Cartella only after the folder passed ControllaCartella.
            return *Dati::LeggiFile(Dati::PercorsoFile(percorso, nome), Dati::MassimoFileDati);
        };
        vincinl_ = leggi(Dati::Vincinl);
        quorelBin_ = leggi(Dati::QuorelBin);
        quorelInd_ = leggi(Dati::QuorelInd);
        paroleLst_ = leggi(Dati::ParoleLst);
        paroleInd_ = leggi(Dati::ParoleInd);
        nvoltep_ = leggi(Dati::Nvoltep);
        // Without titles titoli_ stays empty; Versetto tests esito_.titoli before reading it.
        if (esito.titoli)
            titoli_ = leggi(Dati::Titoli);
        // The root files are read only when the header counts roots; Parole takes an empty
        // radiciLst_ as the sign to leave out the root column.
        if (esito.intestazione.nRadici > 0) {
            radiciLst_ = leggi(Dati::RadiciLst);
            radiciInd_ = leggi(Dati::RadiciInd);
            pararad_ = leggi(Dati::Pararad);
        }
        const std::string puntegg = leggi(Dati::Puntegg);
        // Splits on NUL bytes: "a\0b\0" gives "a" at index 0 and "b" at index 1, and two NULs in a
        // row give an empty string, which keeps the numbering of the strings after it.
        for (std::size_t inizio = 0; inizio < puntegg.size();) {
            const std::size_t fine = puntegg.find('\0', inizio);
            punteggiature_.push_back(puntegg.substr(inizio, fine - inizio));
            inizio = fine + 1;
        }
    }

    void Intestazione() const
    {
        const auto& i = esito_.intestazione;
        // nvoltep_ holds a running total of occurrences per word in 3-byte entries, so its last
        // entry is the number of tokens in the whole translation.
        std::cout << "name:         " << Leggibile(i.nome) << "\n"
                  << "language:     " << Leggibile(i.lingua) << " (code " << i.codiceLingua << ")\n"
                  << "books:        " << i.nLibri << "\n"
                  << "chapters:     " << esito_.nCapitoli << "\n"
                  << "verses:       " << esito_.nVersetti << "\n"
                  << "words:        " << i.nParole << "\n"
                  << "roots:        " << i.nRadici << "\n"
                  << "punctuation:  " << i.nPunteggiature << "\n"
                  << "tokens:       " << Dati::Leggi3(nvoltep_, nvoltep_.size() - 3) << "\n"
                  << "titles:       " << (esito_.titoli ? "yes" : "no") << "\n"
                  << "interlinear:  "
                  << (esito_.interlineare                     ? "yes"
                          : esito_.erroreInterlineare.empty() ? "no"
                                                              : esito_.erroreInterlineare)
                  << "\n";
        // The first nLibri bytes of vincinl_ are the chapter counts of the books, read as unsigned
        // bytes.
        std::cout << "chapters per book:";
        for (int b = 0; b < i.nLibri; ++b)
            std::cout << " " << static_cast<int>(static_cast<unsigned char>(vincinl_[b]));
        std::cout << "\n";
    }

    void Parole() const
    {
        std::cout << "words (number, text, occurrences" << (radiciLst_.empty() ? "" : ", root") << "):\n";
        for (int n = 1; n <= esito_.intestazione.nParole; ++n) {
            std::cout << n << "\t" << Leggibile(Parola(n)) << "\t" << Conteggio(n);
            // pararad_ holds a 2-byte root number for each word, word n at offset 2*(n-1).
            if (!radiciLst_.empty())
                std::cout << "\t" << Leggibile(Radice(static_cast<int>(Dati::Leggi2(pararad_, 2u * (n - 1)))));
            std::cout << "\n";
        }
    }

    void Punteggiature() const
    {
        std::cout << "punctuation strings:\n";
        for (std::size_t p = 0; p < punteggiature_.size(); ++p)
            std::cout << p + 1 << "\t\"" << Leggibile(punteggiature_[p]) << "\"\n";
    }

    bool Versetto(int v) const
    {
        if (v < 1 || v > esito_.nVersetti) {
            std::cerr << "quorel-dump: no verse " << v << " (1 to " << esito_.nVersetti << ")\n";
            return false;
        }
        // quorelInd_ holds the end offset of each verse in quorelBin_ as a 3-byte entry, and a
        // verse starts where the previous one ends: verse 3 runs from the entry at offset 3 to the
        // one at offset 6.
        const std::size_t inizio = v == 1 ? 0 : Dati::Leggi3(quorelInd_, 3u * (v - 2));
        const std::size_t fine = Dati::Leggi3(quorelInd_, 3u * (v - 1));
        std::cout << "verse " << v << " (" << Posizione(v) << "), bytes " << inizio << " to " << fine << "\n";
        // A title entry of 0 means no title; otherwise it is the 1-based offset, in the same file,
        // of the title text, read up to the next NUL byte.
        if (esito_.titoli && Dati::Leggi3(titoli_, 3u * (v - 1)) != 0)
            std::cout << "  title:  " << Leggibile(titoli_.c_str() + Dati::Leggi3(titoli_, 3u * (v - 1)) - 1) << "\n";
        std::string testo;
        std::string token;
        // The view ends at this verse's end, so LeggiToken never sees bytes of the next verse.
        const std::string_view versetto = std::string_view(quorelBin_).substr(0, fine);
        Dati::Token t;
        for (std::size_t pos = inizio; pos < fine && Dati::LeggiToken(versetto, pos, t);) {
            // Token punctuation numbers count from 1.
            const std::string& p = punteggiature_[t.punteggiatura - 1];
            token.append(" ").append(Leggibile(Parola(t.parola))).append("[").append(std::to_string(t.parola));
            token.append(",\"").append(Leggibile(p)).append("\"]");
            // The text is built in CP1252 and converted once for output; the token list shows each
            // word with its number and punctuation string.
            testo += Testo(Parola(t.parola), p, esito_.intestazione.codiceLingua);
        }
        std::cout << "  text:  " << platform::cp1252ToUtf8(testo) << "\n  tokens:" << token << "\n";
        return true;
    }

private:
    std::string Parola(int n) const
    {
        // paroleInd_ holds the end offset of each word in paroleLst_, so word n starts where word
        // n-1 ends and word 1 at 0.
        const std::size_t inizio = n == 1 ? 0 : Dati::Leggi3(paroleInd_, 3u * (n - 2));
        return paroleLst_.substr(inizio, Dati::Leggi3(paroleInd_, 3u * (n - 1)) - inizio);
    }

    std::uint32_t Conteggio(int n) const
    {
        // Totals in nvoltep_ run on, so a word's occurrences are its total less the previous
        // word's: totals 4 and 9 give word 2 five occurrences.
        const std::uint32_t prima = n == 1 ? 0 : Dati::Leggi3(nvoltep_, 3u * (n - 2));
        return Dati::Leggi3(nvoltep_, 3u * (n - 1)) - prima;
    }

    std::string Radice(int r) const
    {
        // FineRadice turns a root number and its 2-byte entry in radiciInd_ into that root's end
        // offset in radiciLst_; root r starts where root r-1 ends.
        const std::uint32_t inizio = r == 1 ? 0 : Dati::FineRadice(r - 1, Dati::Leggi2(radiciInd_, 2u * (r - 2)));
        return radiciLst_.substr(inizio, Dati::FineRadice(r, Dati::Leggi2(radiciInd_, 2u * (r - 1))) - inizio);
    }

    std::string Posizione(int v) const
    {
        const int libri = esito_.intestazione.nLibri;
        // After the nLibri chapter counts, vincinl_ lists the verse count of each chapter in book
        // order, so capitolo indexes those counts starting right after the book bytes.
        int capitolo = libri;
        // Subtracts chapter sizes from v until it fits: one book with chapters of 3 and 4 verses
        // turns v = 5 into chapter 2, verse 2, and a v past the last chapter gives "?".
        for (int b = 1; b <= libri; ++b) {
            for (int c = 1; c <= static_cast<unsigned char>(vincinl_[b - 1]); ++c, ++capitolo) {
                const int versetti = static_cast<unsigned char>(vincinl_[capitolo]);
                if (v <= versetti)
                    return "book position " + std::to_string(b) + ", chapter " + std::to_string(c) + ", verse " +
                        std::to_string(v);
                v -= versetti;
            }
        }
        return "?";
    }

    // The token as plain text, roughly as it reads: case flag applied, special-word and bracket
    // markers put back in the word, other markers left out.
    static std::string Testo(std::string parola, const std::string& p, int lingua)
    {
        std::string prima;
        std::string dopo;
        std::string inserti;
        std::size_t i = 0;
        // Text between a leading TestoPrima mark and the next one goes before the word; with no
        // closing mark the rest of the string is taken.
        if (!p.empty() && p[0] == Dati::Segno::TestoPrima) {
            const std::size_t chiusa = p.find(Dati::Segno::TestoPrima, 1);
            prima = p.substr(1, chiusa == std::string::npos ? std::string::npos : chiusa - 1);
            i = chiusa == std::string::npos ? p.size() : chiusa + 1;
        }
        char bandiera = 0;
        // Only the bytes 1, 2, 3, 4 and 6 at this point count as the case flag, which Capitali
        // then applies to the word.
        if (i < p.size() && (p[i] == 1 || p[i] == 2 || p[i] == 3 || p[i] == 4 || p[i] == 6))
            bandiera = p[i++];
        // A "$" at the start opens the special words before this word; a "%" there closes them
        // after it (the import stores a closing mark after a word in that word's own string).
        for (; i < p.size() && p[i] == Dati::Segno::SpecialiInizio; ++i)
            prima += p[i];
        for (; i < p.size(); ++i) {
            const char c = p[i];
            // Bytes 7 to 10 are each followed by a byte holding a position in the word plus 32,
            // gathered as mark and position pairs; line-break marks show as " / ", other control
            // bytes are dropped and the rest is text after the word.
            if ((c == 7 || c == 8 || c == 9 || c == 10) && i + 1 < p.size()) {
                const char segno = c == 7 ? '[' : c == 8 ? ']' : c == 9 ? '$' : '%';
                inserti += std::string(1, segno) + p[++i];
            } else if (c == Dati::Segno::ACapo) {
                dopo += " / ";
            } else if (static_cast<unsigned char>(c) >= 32) {
                dopo += c;
            }
        }
        parola = Capitali(parola, bandiera, lingua);
        // Pairs go in from the last back, so with positions counted on the bare word an insert
        // never moves one still to come: "abc" with "[" at 0 and "]" at 3 gives "abc]", then
        // "[abc]". A position past the end is put at the end.
        for (std::size_t k = inserti.size(); k >= 2; k -= 2) {
            const std::size_t dove = static_cast<unsigned char>(inserti[k - 1]) - 32u;
            parola.insert(std::min(dove, parola.size()), 1, inserti[k - 2]);
        }
        std::erase_if(prima, [](char c) { return static_cast<unsigned char>(c) < 32; });
        return prima + parola + dopo;
    }

    const Dati::EsitoControllo& esito_;
    std::string vincinl_, quorelBin_, quorelInd_, paroleLst_, paroleInd_, nvoltep_, titoli_;
    std::string radiciLst_, radiciInd_, pararad_;
    std::vector<std::string> punteggiature_;
};

// Shared by Uso, which prints it to stderr with exit code 2, and Aiuto, which prints it with the
// help to stdout with exit code 0.
constexpr char kUso[] = "usage: quorel-dump FOLDER [--words] [--punctuation] [--verse N]...\n";

int Uso()
{
    std::cerr << kUso;
    return 2;
}

int Aiuto()
{
    std::cout << kUso
              << "Prints a translation data folder readably, after checking it.\n"
                 "\n"
                 "  --words           also the list of words\n"
                 "  --punctuation     also the list of punctuation strings\n"
                 "  --verse N         also the words of verse N, counted from the first verse of\n"
                 "                    the translation (may be repeated)\n"
                 "  -h, --help        print this help and exit\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    // Help is given only when it is the sole argument; anywhere else -h is an unknown option.
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h"))
        return Aiuto();
    if (argc < 2)
        return Uso();
    const std::filesystem::path cartella = argv[1];
    bool parole = false;
    bool punteggiature = false;
    std::vector<int> versetti;
    for (int a = 2; a < argc; ++a) {
        const std::string opzione = argv[a];
        if (opzione == "--words")
            parole = true;
        else if (opzione == "--punctuation")
            punteggiature = true;
        else if (opzione == "--verse" && a + 1 < argc)
            versetti.push_back(std::atoi(argv[++a]));
        else
            return Uso();
    }
    const Dati::EsitoControllo esito = Dati::ControllaCartella(cartella);
    if (!esito.ok) {
        std::cerr << "quorel-dump: " << cartella.string() << " is not a usable data folder: " << esito.errore << "\n";
        return 1;
    }
    const Cartella dati(cartella, esito);
    dati.Intestazione();
    if (parole)
        dati.Parole();
    if (punteggiature)
        dati.Punteggiature();
    bool ok = true;
    for (int v : versetti)
        ok = dati.Versetto(v) && ok;
    return ok ? 0 : 1;
}
