/*
 * A gtest fixture that writes two translations into a temporary directory, loads them with a notes
 * engine into an application context and makes one of them current. RisultatiStudio and
 * MessaggiStudio keep in order what the context's services and the message sink receive, for tests
 * to read back; NotaStudio supplies the notes. SetUp must run in its order: translations written
 * before the engine reads the directory, engine set before translations are named and made
 * current. TearDown clears the interface language that SetUp installs.
 */
#pragma once

// An application context for the study tools: translation "A" holds Genesis only, "B" Genesis,
// Exodus and the first three Gospels (every verse reads its book, chapter and verse); English
// interface texts; results and messages are recorded. Only B's "light" has a root.
#include "app/contesto.h"
#include "app/servizifinestre.h"
#include "app/testomotore.h"
#include "engine/fontenote.h"
#include "engine/testo.h"
#include "notes/nota.h"
#include "platform/ui/interfacetexts.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/settings.h"
#include "platform/ui/testointerfaccia.h"
#include "tests/support/fixturetraduzione.h"
#include "tests/support/tempdir.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

struct RisultatiStudio : ServiziAssenti {
    // Each result is kept as a title with its RTF, in the order shown; guide keeps each help
    // context number asked for.
    void MostraRisultati(const QString& titolo, std::string rtf) override { ricevuti.push_back({titolo, rtf}); }
    void MostraGuida(int contestoGuida) override { guide.push_back(contestoGuida); }
    std::vector<std::pair<QString, std::string>> ricevuti;
    std::vector<int> guide;
};

struct MessaggiStudio : platform::MessageSink {
    // Every message is answered Ok and its text appended, so code waiting on an answer goes on.
    platform::MessageAnswer show(const platform::Message& m) override
    {
        testi.append(m.text);
        return platform::MessageAnswer::Ok;
    }
    QStringList testi;
};

// One note, on Genesis 1:1, in every collection.
struct NotaStudio : TFonteNote {
    std::string Nota(const std::string&, const std::string&) override { return {}; }
    std::string NoteDiVersetti(const std::string&, int libro, int capitolo, int primo, int) override
    {
        // Only a range whose first verse is book 1, chapter 1, verse 1 gets the note: a range of
        // 1:1 starting at verse 2 gets an empty string.
        return libro == 1 && capitolo == 1 && primo == 1 ? "{\\rtf1 Nota su Genesi.}" : "";
    }
    std::string NoteConParole(const std::string&, const std::string&) override { return {}; }
};

class Studio : public ::testing::Test {
protected:
    void SetUp() override
    {
        using testsupport::chapter;
        testsupport::writeTranslation(dir / "datiA",
                                      {.books = {{chapter({"Light in A.", "Light and light in A."})}}, .name = "A"});
        testsupport::FixtureTranslation b{.name = "B", .roots = {{"light", "lux"}}};
        b.books.push_back({chapter({"Light and light.", "Dark and light."}), chapter({"Light again."})});
        b.books.push_back({chapter({"Exodus one.", "Exodus two."})});
        // Padding to 39 books puts Matthew at book 40, Mark at 41 and Luke at 42.
        b.books.resize(39);
        for (const auto& [nome, capitoli, versetti] : std::initializer_list<std::tuple<const char*, int, int>>{
                 {"Matthew", 17, 40}, {"Mark", 9, 50}, {"Luke", 10, 50}}) {
            testsupport::FixtureBook libro;
            for (int c = 1; c <= capitoli; ++c) {
                testsupport::FixtureChapter capitolo;
                for (int v = 1; v <= versetti; ++v)
                    capitolo.push_back(testsupport::verse(std::string(nome) + " " + std::to_string(c) + " " +
                                                          std::to_string(v) + "."));
                libro.push_back(capitolo);
            }
            b.books.push_back(libro);
        }
        testsupport::writeTranslation(dir / "datiB", b);
        auto nota = std::make_unique<TNota>(std::filesystem::path());
        // nota.get() is taken before nota is moved; moving the unique_ptr keeps the object where
        // it is.
        auto testo = std::make_unique<TTesto>(QUOREL_INSTALL_DIR, std::vector{dir.path()}, nota.get(), 1);
        contesto.ImpostaMotore(std::move(nota), std::move(testo));
        contesto.ImpostaTraduzioni({"A", "B"});
        ASSERT_TRUE(contesto.RendiCorrente(1));
        contesto.ImpostaServizi(&servizi);
        ASSERT_TRUE(testi.load(QString(QUOREL_INSTALL_DIR) + "/lang/qrlinten.txt"));
        ImpostaLinguaInterfaccia(&testi);
    }

    void TearDown() override { ImpostaLinguaInterfaccia(nullptr); }

    // A reference to program book `libro` in the engine's book names.
    QString Rif(int libro, const char* resto) { return DaMotore(contesto.Testo().Libro(libro)) + " " + resto; }

    // Members are built top to bottom: dir exists before SetUp writes into it, impostazioni before
    // contesto takes it, messaggi before pozzo routes messages to it.
    testsupport::TempDir dir;
    platform::InterfaceTexts testi;
    platform::Settings impostazioni;
    ContestoApplicazione contesto{impostazioni};
    RisultatiStudio servizi;
    MessaggiStudio messaggi;
    platform::ScopedMessageSink pozzo{messaggi};
};
