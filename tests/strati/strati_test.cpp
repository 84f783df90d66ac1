// The folders of the program stand in layers: the platform layer at the bottom, the plain C++
// engine and note store above it, the window layer (app/) above them, the windows, and the shell
// on top. The table below says which folders each folder includes from: what holds today. An
// include across folders that is not in the table fails and names its edge; a new edge is added
// to the table only where it keeps the layers. The build enforces only the missing Qt of the pure
// folders; this reads every include of the source tree, and who takes the engine for a change
// that lasts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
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

const std::vector<std::string> CartelleDelProgramma = {"platform",     "engine",    "notes",     "app",
                                                       "widgets",      "shell",     "views",     "editor",
                                                       "importexport", "noteviews", "automation"};

// A folder, whether it may include Qt, and the other folders it includes from. The rows go from the
// ground up: a folder includes only from rows above its own, which keeps the layers free of cycles.
struct Strato {
    std::string cartella;
    bool qt;
    std::vector<std::string> include;
};

const Strato Strati[] = {
    {"platform", false, {}},
    {"platform/text", false, {}},
    {"platform/rtf", false, {"platform/text"}},
    {"platform/xml", false, {"platform/text"}},
    {"platform/http", false, {}},
    {"platform/disk", false, {}},
    {"platform/ui", true, {"platform/rtf", "platform/text"}},
    {"engine", false, {"platform", "platform/disk", "platform/http", "platform/rtf", "platform/text", "platform/xml"}},
    {"notes", false, {"engine", "platform", "platform/disk", "platform/http", "platform/text"}},
    {"app", true, {"engine", "notes", "platform/rtf", "platform/text", "platform/ui"}},
    {"widgets", true, {"app", "engine", "platform/ui"}},
    {"views", true, {"app", "engine", "notes", "platform/rtf", "platform/text", "platform/ui", "widgets"}},
    {"editor", true, {"app", "engine", "notes", "platform/disk", "platform/rtf", "platform/text", "platform/ui"}},
    {"importexport", true, {"app", "engine", "platform/ui"}},
    {"noteviews",
     true,
     {"app", "editor", "engine", "notes", "platform/disk", "platform/text", "platform/ui", "widgets"}},
    {"automation/vbscript", false, {"platform/text"}},
    {"automation/jscript", true, {"automation/vbscript"}},
    {"automation/objects", true, {"app", "editor", "engine", "notes", "platform/ui", "views"}},
    {"automation/script",
     true,
     {"app", "automation/jscript", "automation/objects", "automation/vbscript", "editor", "platform/disk",
      "platform/ui", "views"}},
    {"automation/dbus", true, {"automation/objects", "platform/ui"}},
    {"shell",
     true,
     {"app", "automation/dbus", "automation/script", "editor", "engine", "importexport", "notes", "noteviews",
      "platform/disk", "platform/http", "platform/ui", "views", "widgets"}},
};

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

bool DiQt(const std::string& target)
{
    return target.starts_with("<Q") || target.starts_with("<qt") || target.starts_with("<Qt");
}

const Strato* StratoDi(const std::string& cartella)
{
    for (const Strato& strato : Strati)
        if (strato.cartella == cartella)
            return &strato;
    return nullptr;
}

TEST(Strati, OgniCartellaIncludeSoloDalSuoStratoODaQuelliSotto)
{
    const std::vector<Inclusione> inclusioni = Inclusioni(QUOREL_SOURCE_DIR);
    ASSERT_GT(inclusioni.size(), 1000u) << "the source tree was not found at " << QUOREL_SOURCE_DIR;
    for (const Inclusione& i : inclusioni) {
        const Strato* strato = StratoDi(i.folder);
        if (!strato) {
            ADD_FAILURE() << i.file << ": the folder " << i.folder << " is not in the table of layers";
            continue;
        }
        if (i.target[0] == '<') {
            EXPECT_TRUE(strato->qt || !DiQt(i.target))
                << i.file << " includes " << i.target << ": " << i.folder << " is plain C++, without Qt";
            continue;
        }
        const std::string cartella = CartellaDi(i.target);
        EXPECT_TRUE(cartella == i.folder ||
                    std::find(strato->include.begin(), strato->include.end(), cartella) != strato->include.end())
            << i.file << " includes " << i.target << ": the edge " << i.folder << " -> "
            << (cartella.empty() ? "(no folder)" : cartella) << " is not in the table of layers";
    }
}

TEST(Strati, OgniStratoIncludeSoloDaiPrecedenti)
{
    for (std::size_t riga = 0; riga < std::size(Strati); ++riga) {
        for (const std::string& incluso : Strati[riga].include) {
            const auto precedenti = std::span(Strati, riga);
            EXPECT_TRUE(std::any_of(precedenti.begin(), precedenti.end(),
                                    [&incluso](const Strato& s) { return s.cartella == incluso; }))
                << Strati[riga].cartella << " -> " << incluso << ": the folder included from stands in no earlier row";
        }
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
