// Imports a translation into a data folder and prints the report of the run:
//
//   quorel-import --osis FILE --out FOLDER
//   quorel-import --text FOLDER --name NAME [--language CODE] --out FOLDER
//
// Book files of a plain-text folder are named after the books in the book language given by
// --books (0 Italian, the default, to 4 Romanian). The report is worded with the program's English
// interface texts, and names books in English.

#include "engine/importaquorel.h"
#include "engine/nomilibri.h"
#include "platform/text/cp1252.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <string_view>

namespace {

// The book language of the report, which is worded in English.
constexpr int LinguaLibriInglese = 1;

// Printed to stderr with exit code 2 by Uso, and with the help to stdout with exit code 0 by
// Aiuto.
constexpr char kUso[] = "usage: quorel-import --osis FILE --out FOLDER\n"
                        "       quorel-import --text FOLDER --name NAME [--language CODE] [--books 0-4] --out FOLDER\n";

int Uso()
{
    std::cerr << kUso;
    return 2;
}

int Aiuto()
{
    std::cout << kUso
              << "Imports a translation into a new data folder and prints the report of the run.\n"
                 "\n"
                 "  --osis FILE       the OSIS file to import\n"
                 "  --text FOLDER     the folder of plain-text book files to import\n"
                 "  --name NAME       the name of the translation (plain text)\n"
                 "  --language CODE   the language of the text (plain text): 0 Italian, 1 English,\n"
                 "                    2 Spanish, 3 French, 4 German, 5 Portuguese, 6 Albanian,\n"
                 "                    10 transliterated Hebrew, 11 transliterated Greek, 20 Latin\n"
                 "  --books 0-4       the language of the book file names: 0 Italian (the default),\n"
                 "                    1 English, 2 Spanish, 3 French, 4 Romanian\n"
                 "  --out FOLDER      the data folder to write\n"
                 "  -h, --help        print this help and exit\n";
    return 0;
}

// True only when the whole string is an int: "12" passes, while "12a", "" and out-of-range values
// fail.
bool Intero(std::string_view s, int& n)
{
    const auto [fine, errore] = std::from_chars(s.data(), s.data() + s.size(), n);
    return errore == std::errc() && fine == s.data() + s.size();
}

std::filesystem::path CartellaInstallazione()
{
    const char* home = std::getenv("QUOREL_HOME");
    // QUOREL_HOME wins when set and not empty; otherwise the folder fixed at build time is used.
    return home != nullptr && *home != '\0' ? home : QUOREL_INSTALL_DIR;
}

// The interface texts of a language file (UTF-8): a number, a TAB and the text a line, "\n", "\t"
// and "\\" standing for a line end, a TAB and a backslash; "#" lines are comments.
std::map<int, std::string> TestiInterfaccia(const std::filesystem::path& file)
{
    std::map<int, std::string> testi;
    // Opened in binary, so a CR before the line end stays and is removed by hand; files with
    // either line end read the same.
    std::ifstream in(file, std::ios::binary);
    std::string riga;
    while (std::getline(in, riga)) {
        if (!riga.empty() && riga.back() == '\r')
            riga.pop_back();
        const std::size_t tab = riga.find('\t');
        int numero = 0;
        // Empty lines, "#" lines, lines without a TAB and lines whose number part is not an int
        // are skipped.
        if (riga.empty() || riga[0] == '#' || tab == std::string::npos || !Intero(riga.substr(0, tab), numero))
            continue;
        std::string testo;
        for (std::size_t i = tab + 1; i < riga.size(); ++i) {
            const char c = riga[i];
            const char dopo = i + 1 < riga.size() ? riga[i + 1] : '\0';
            // Only these three escapes are decoded; a backslash before anything else is kept, so
            // "\x" stays two characters.
            if (c == '\\' && (dopo == 'n' || dopo == 't' || dopo == '\\')) {
                testo += dopo == 'n' ? '\n' : dopo == 't' ? '\t' : '\\';
                ++i;
            } else {
                testo += c;
            }
        }
        // A repeated number replaces the earlier text; a missing file gives an empty map, and the
        // report then shows numbers.
        testi[numero] = std::move(testo);
    }
    return testi;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string osis;
    std::string testo;
    std::string uscita;
    std::string nome;
    // Without --language this stays -1 and goes to the import as it is.
    int lingua = -1;
    int linguaLibri = 0;
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h"))
        return Aiuto();
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view opzione = argv[i];
        const std::string_view valore = argv[i + 1];
        if (opzione == "--osis")
            osis = valore;
        else if (opzione == "--text")
            testo = valore;
        else if (opzione == "--out")
            uscita = valore;
        else if (opzione == "--name")
            nome = platform::utf8ToCp1252(valore);
        else if ((opzione == "--language" && !Intero(valore, lingua)) ||
                 (opzione == "--books" && !Intero(valore, linguaLibri)))
            return Uso();
        else if (opzione != "--language" && opzione != "--books")
            return Uso();
    }
    // Exactly one of --osis and --text is allowed, and an even argc means the last option has no
    // value.
    if (argc % 2 == 0 || uscita.empty() || osis.empty() == testo.empty())
        return Uso();

    const std::filesystem::path dati = CartellaInstallazione() / "data";
    TNomiLibri nomi;
    TNomiLibri nomiInglesi;
    // Both the book language of the file names and English, for the report, must load before
    // anything is imported.
    if (!nomi.Carica(dati, linguaLibri) || !nomiInglesi.Carica(dati, LinguaLibriInglese)) {
        std::cerr << "quorel-import: cannot read the book names in " << dati << "\n";
        return 1;
    }
    const auto testi = TestiInterfaccia(CartellaInstallazione() / "lang" / "qrlinten.txt");
    OpzioniImportazione opzioni;
    opzioni.ingresso = osis.empty() ? testo : osis;
    opzioni.uscita = uscita;
    opzioni.nome = nome;
    opzioni.codiceLingua = lingua;
    opzioni.nomeLibro = [&nomi](int libro) { return nomi.Libro(libro); };
    opzioni.nomeLibroRapporto = [&nomiInglesi](int libro) { return nomiInglesi.Libro(libro); };
    // The format follows from which input option was given.
    const EsitoImportazione esito = osis.empty() ? ImportaTesto(opzioni) : ImportaOSIS(opzioni);

    for (const RigaRapporto& riga : esito.rapporto) {
        for (const ParteRapporto& parte : riga) {
            // A part with a text number prints that interface text, or "#n " when the number has
            // no text; a part numbered 0 prints its word, converted from CP1252.
            if (const auto testo = testi.find(parte.testo); parte.testo != 0 && testo != testi.end())
                std::cout << testo->second;
            else if (parte.testo != 0)
                std::cout << '#' << parte.testo << ' ';
            else
                std::cout << platform::cp1252ToUtf8(parte.parola);
        }
        std::cout << "\n";
    }
    switch (esito.stato.codice) {
    case CodiceImportazione::Fatta:
        return 0;
    // Exit code 0 here, since the translation was written even though the run was cancelled.
    case CodiceImportazione::AnnullataInScrittura:
        std::cerr << "quorel-import: cancelled while writing: the translation is in place, perhaps without its roots\n";
        return 0;
    case CodiceImportazione::Annullata:
        std::cerr << "quorel-import: cancelled, nothing written\n";
        return 1;
    case CodiceImportazione::NonScritta:
        break;
    }
    std::cerr << "quorel-import: the translation was not written\n";
    return 1;
}
