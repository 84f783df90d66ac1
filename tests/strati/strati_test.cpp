// The folders of the program stand in layers, and a folder includes only from its own layer or
// those below it: the platform layer from nothing else, the pure folders (plain C++ without Qt)
// from no window folder, the note windows not from the browse windows, the shared widgets from no
// window folder, and no window from the shell that makes them. The build enforces only
// the missing Qt of the pure folders; this reads every include of the source tree, and who takes
// the engine for a change that lasts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Inclusione {
    std::string file;    // the including file, from the source folder
    std::string folder;  // its folder
    std::string target;  // the included header: "engine/testo.h", or "<QString>"
};

const std::vector<std::string> CartelleDelProgramma = {"platform", "engine", "notes",  "app",       "widgets",
                                                       "shell",    "views",  "editor", "automation"};

// The folders of windows, which the shared widgets serve and never include.
const std::vector<std::string> CartelleDiFinestre = {"views", "notes/ui", "editor", "engine/ui", "automation", "shell"};

const std::vector<std::string> CartellePure = {"platform",      "platform/text", "platform/rtf",
                                               "platform/http", "platform/disk", "platform/xml",
                                               "engine",        "notes",         "automation/vbscript"};

bool Sotto(const std::string& percorso, const std::string& cartella)
{
    return percorso == cartella || percorso.starts_with(cartella + "/");
}

std::string CartellaDi(const std::string& header)
{
    const std::size_t fine = header.rfind('/');
    return fine == std::string::npos ? std::string() : header.substr(0, fine);
}

// The header an include line names, with its brackets for a system header; empty for another line.
std::string Incluso(std::string_view riga)
{
    auto salta = [&riga] {
        while (!riga.empty() && (riga.front() == ' ' || riga.front() == '\t'))
            riga.remove_prefix(1);
    };
    salta();
    if (!riga.starts_with('#'))
        return {};
    riga.remove_prefix(1);
    salta();
    if (!riga.starts_with("include"))
        return {};
    riga.remove_prefix(7);
    salta();
    if (riga.empty() || (riga.front() != '<' && riga.front() != '"'))
        return {};
    const char chiusa = riga.front() == '<' ? '>' : '"';
    const std::size_t fine = riga.find(chiusa, 1);
    if (fine == std::string_view::npos)
        return {};
    const std::string nome(riga.substr(1, fine - 1));
    return chiusa == '>' ? "<" + nome + ">" : nome;
}

// The program's source files, from the source folder.
std::vector<std::string> Sorgenti(const fs::path& radice)
{
    std::vector<std::string> out;
    for (const std::string& cartella : CartelleDelProgramma) {
        for (const auto& voce : fs::recursive_directory_iterator(radice / cartella)) {
            const std::string estensione = voce.path().extension().string();
            if (voce.is_regular_file() && (estensione == ".h" || estensione == ".cpp"))
                out.push_back(fs::relative(voce.path(), radice).generic_string());
        }
    }
    return out;
}

std::vector<Inclusione> Inclusioni(const fs::path& radice)
{
    std::vector<Inclusione> out;
    for (const std::string& file : Sorgenti(radice)) {
        std::ifstream in(radice / file);
        for (std::string riga; std::getline(in, riga);) {
            if (std::string target = Incluso(riga); !target.empty())
                out.push_back({file, CartellaDi(file), std::move(target)});
        }
    }
    return out;
}

bool Pura(const std::string& cartella)
{
    return std::find(CartellePure.begin(), CartellePure.end(), cartella) != CartellePure.end();
}

bool DiQt(const std::string& target)
{
    return target.starts_with("<Q") || target.starts_with("<qt") || target.starts_with("<Qt");
}

struct Regola {
    const char* nome;
    bool (*violata)(const Inclusione&);
};

const Regola Regole[] = {
    {"the platform layer includes only the platform layer",
     [](const Inclusione& i) {
         return Sotto(i.folder, "platform") && i.target[0] != '<' && !Sotto(CartellaDi(i.target), "platform");
     }},
    {"a pure folder includes neither Qt nor a folder with windows",
     [](const Inclusione& i) {
         if (!Pura(i.folder))
             return false;
         return DiQt(i.target) || (i.target[0] != '<' && !Pura(CartellaDi(i.target)));
     }},
    {"the engine does not include the note store above it",
     [](const Inclusione& i) { return i.folder == "engine" && Sotto(CartellaDi(i.target), "notes"); }},
    {"the note windows do not include the browse windows and study tools",
     [](const Inclusione& i) { return Sotto(i.folder, "notes/ui") && Sotto(CartellaDi(i.target), "views"); }},
    {"the shared widgets include no folder of windows",
     [](const Inclusione& i) {
         return Sotto(i.folder, "widgets") &&
             std::any_of(CartelleDiFinestre.begin(), CartelleDiFinestre.end(),
                         [&i](const std::string& c) { return Sotto(CartellaDi(i.target), c); });
     }},
    {"no folder but the shell includes the shell",
     [](const Inclusione& i) { return !Sotto(i.folder, "shell") && Sotto(CartellaDi(i.target), "shell"); }},
};

TEST(Strati, OgniCartellaIncludeSoloDalSuoStratoODaQuelliSotto)
{
    const std::vector<Inclusione> inclusioni = Inclusioni(QUOREL_SOURCE_DIR);
    ASSERT_GT(inclusioni.size(), 1000u) << "the source tree was not found at " << QUOREL_SOURCE_DIR;
    for (const Regola& regola : Regole) {
        for (const Inclusione& i : inclusioni)
            EXPECT_FALSE(regola.violata(i)) << regola.nome << ": " << i.file << " includes " << i.target;
    }
}

// The engine for a change that lasts is the shell's, which owns it, and the script host's object
// bound to it: a window that took it could change the translation or the options under the other
// windows, where a session puts them back.
bool CambiaIlMotorePerSempre(const std::string& file)
{
    return Sotto(CartellaDi(file), "shell") || file == "app/contesto.h" ||
        file == "automation/objects/oggettoquoreltesto.cpp";
}

TEST(Strati, SoloShellEOggettoScriptCambianoIlMotorePerSempre)
{
    const fs::path radice = QUOREL_SOURCE_DIR;
    for (const std::string& file : Sorgenti(radice)) {
        std::ifstream in(radice / file);
        const std::string testo((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_TRUE(testo.find("MotoreModificabile(") == std::string::npos || CambiaIlMotorePerSempre(file))
            << file << " takes the engine for a change that lasts";
    }
}

}  // namespace
