// Exports a translation data folder as plain-text book files or as one OSIS document, with its
// word-to-root list when it has roots:
//
//   quorel-export --data FOLDER --format text|osis --out FOLDER [--books 0-4]
//
// The files go to the folder "Testo" + the translation's name inside --out. Book files are named
// after the books in the book language given by --books (0 Italian, the default, to 4 Romanian);
// the messages, which are English, name books in English.

#include "engine/datitraduzione.h"
#include "engine/esportaversione.h"
#include "engine/nomilibri.h"
#include "engine/testo.h"
#include "platform/text/case1252.h"
#include "platform/text/cp1252.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The book language of the messages, which are English.
constexpr int LinguaLibriInglese = 1;

// Printed to stderr with exit code 2 by Uso and, with the help, to stdout with exit code 0 by
// Aiuto.
constexpr char kUso[] = "usage: quorel-export --data FOLDER --format text|osis --out FOLDER [--books 0-4]\n";

int Uso()
{
    std::cerr << kUso;
    return 2;
}

int Aiuto()
{
    std::cout << kUso
              << "Exports a translation as plain-text book files or as one OSIS file.\n"
                 "\n"
                 "  --data FOLDER     the data folder of the translation\n"
                 "  --format text     one plain-text file a book, in the form quorel-import reads\n"
                 "  --format osis     one OSIS XML file\n"
                 "  --out FOLDER      the folder that receives the export; the book files go to its\n"
                 "                    folder \"Testo\" followed by the translation's name\n"
                 "  --books 0-4       the language of the book file names: 0 Italian (the\n"
                 "                    default), 1 English, 2 Spanish, 3 French, 4 Romanian\n"
                 "  -h, --help        print this help and exit\n";
    return 0;
}

int Errore(std::string_view testo)
{
    std::cerr << "quorel-export: " << testo << "\n";
    return 1;
}

// The whole string must be a number: "3x" and "" fail, so a bad --books value becomes a usage
// error.
bool Intero(std::string_view s, int& n)
{
    const auto [fine, errore] = std::from_chars(s.data(), s.data() + s.size(), n);
    return errore == std::errc() && fine == s.data() + s.size();
}

// QUOREL_HOME wins when set and not empty; otherwise the folder fixed at build time is used.
fs::path CartellaInstallazione()
{
    const char* home = std::getenv("QUOREL_HOME");
    return home != nullptr && *home != '\0' ? fs::path(home) : fs::path(QUOREL_INSTALL_DIR);
}

std::optional<std::string> NomeTraduzione(const fs::path& cartella)
{
    // Reads only the header of the nocc file; an unreadable file or a header that does not parse
    // gives nullopt.
    const auto testo = Dati::LeggiFile(Dati::PercorsoFile(cartella, Dati::Nocc), Dati::MassimoIntestazione);
    const auto intestazione = testo ? Dati::AnalizzaIntestazione(*testo) : std::nullopt;
    if (!intestazione)
        return std::nullopt;
    return intestazione->nome;
}

bool CartellaDati(const fs::path& cartella)
{
    // Compared without case in CP1252: "DATIabc" and "dati" match, while "dat" is too short.
    const std::string nome = cartella.filename().string();
    return nome.size() >= 4 && platform::equalNoCase1252(nome.substr(0, 4), "dati");
}

// The engine finds translations by name, the first of a folder in name order winning: the folder
// asked for must be the one its name leads to.
bool PrimaColNome(const fs::path& cartella, const std::string& nome)
{
    std::vector<fs::path> sorelle;
    std::error_code ec;
    for (const auto& voce : fs::directory_iterator(cartella.parent_path(), ec)) {
        if (voce.is_directory(ec) && CartellaDati(voce.path()))
            sorelle.push_back(voce.path());
    }
    // Sorting the paths gives the name order the engine uses; the first sibling with the same name
    // decides, and the result is whether it is the very folder asked for.
    std::sort(sorelle.begin(), sorelle.end());
    for (const fs::path& sorella : sorelle) {
        const auto altro = NomeTraduzione(sorella);
        if (altro && platform::equalNoCase1252(*altro, nome))
            return fs::equivalent(sorella, cartella, ec);
    }
    return false;
}

int AnnoCorrente()
{
    // The year of today's date in UTC, since system_clock counts from the UTC epoch; it is passed
    // to EsportaVersione.
    const std::chrono::year_month_day oggi{std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
    return static_cast<int>(oggi.year());
}

}  // namespace

int main(int argc, char** argv)
{
    fs::path dati;
    fs::path uscita;
    std::string_view formato;
    int linguaLibri = 0;
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h"))
        return Aiuto();
    // Options come in option-value pairs; --books must be 0 to 4, and any other unknown option is
    // a usage error.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view opzione = argv[i];
        const std::string_view valore = argv[i + 1];
        if (opzione == "--data")
            dati = valore;
        else if (opzione == "--out")
            uscita = valore;
        else if (opzione == "--format")
            formato = valore;
        else if (opzione != "--books" || !Intero(valore, linguaLibri) || linguaLibri < 0 || linguaLibri > 4)
            return Uso();
    }
    // An even argc leaves an odd number of arguments after the program name, so the last option
    // has no value: argc 4 means three arguments.
    if (argc % 2 == 0 || dati.empty() || uscita.empty() || (formato != "text" && formato != "osis"))
        return Uso();

    // A trailing separator leaves an empty file name, so "/x/datiA/" is cut back to "/x/datiA"
    // before its name is checked.
    dati = fs::absolute(dati).lexically_normal();
    if (!dati.has_filename())
        dati = dati.parent_path();
    const auto nome = NomeTraduzione(dati);
    if (!CartellaDati(dati) || !nome)
        return Errore("not a translation data folder (a folder named dati... holding nocc.ind): " + dati.string());
    if (!PrimaColNome(dati, *nome))
        return Errore("another translation beside it has the same name: " + dati.string());

    // The engine searches the data folder's parent and reaches the translation by name, which is
    // why PrimaColNome had to hold.
    TTesto testo(CartellaInstallazione(), {dati.parent_path()}, nullptr, linguaLibri);
    TNomiLibri nomiInglesi;
    // An empty name for book 1 is taken as book names that could not be loaded.
    if (testo.Libro(1).empty() || !nomiInglesi.Carica(CartellaInstallazione() / "data", LinguaLibriInglese))
        return Errore("cannot read the book names in " + (CartellaInstallazione() / "data").string());
    const FormaEsportazione forma = formato == "osis" ? FormaEsportazione::Osis : FormaEsportazione::Testo;
    const EsitoEsportazione esito = EsportaVersione(testo, *nome, forma, uscita, AnnoCorrente(), {},
                                                    [&nomiInglesi](int libro) { return nomiInglesi.Libro(libro); });
    switch (esito.stato.codice) {
    case CodiceEsportazione::Fatta:
        // Verses the plain-text form would misread are warned about, but the export still counts
        // as done.
        for (const std::string& versetto : esito.nonRileggibili)
            std::cerr << "quorel-export: " << platform::cp1252ToUtf8(versetto)
                      << ": the text holds \"/\", \"|\" or \"\u00a3\", which the plain-text form reads as a mark\n";
        // For OSIS the single file is printed, for text the folder of book files.
        std::cout << (forma == FormaEsportazione::Osis ? esito.file : esito.cartella).string() << "\n";
        return 0;
    case CodiceEsportazione::VersioneNonTrovata:
        return Errore("the translation cannot be read: " + dati.string());
    case CodiceEsportazione::CartellaNonCreata:
        return Errore("cannot create the folder " + esito.cartella.string());
    case CodiceEsportazione::FileNonScritto:
        return Errore("cannot write " + esito.file.string() + ": " + esito.motivo.message());
    case CodiceEsportazione::Annullata:
        // A cancel leaves the switch and reports "cancelled" with exit code 1.
        break;
    }
    return Errore("cancelled");
}
