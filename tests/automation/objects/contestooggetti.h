/*
 * Builds, before each test, the program context that the automation objects run against, with no
 * main window. SetUp first installs the English interface texts. It then writes the three fixture
 * translations into a temporary folder and builds a note store and a text engine over the install
 * folder and that folder. It hands both to the context together with the translation names and the
 * MDI area, and makes "A" current. TearDown closes every subwindow and removes the interface
 * texts. Members are built in declaration order, so the settings exist before the context and the
 * recorder before the sink.
 */
#pragma once

#include "app/contesto.h"
#include "engine/testo.h"
#include "notes/nota.h"
#include "platform/ui/interfacetexts.h"
#include "platform/ui/settings.h"
#include "platform/ui/testointerfaccia.h"
#include "tests/shell/messaggiregistrati.h"
#include "tests/support/fixturetraduzione.h"
#include "tests/support/tempdir.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <gtest/gtest.h>

#include <memory>

// The program's context for the automation objects, without the main window: translations "A"
// and "B" (Genesis, three chapters of three verses, differing in one word) and "Vangeli" (only
// Matthew, in a language the program does not know), an MDI area, the English interface texts and recorded messages.
class ContestoOggetti : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each later step shows interface texts, so a failed load ends the test here rather than
        // letting it fail in confusing ways.
        ASSERT_TRUE(testi.load(QStringLiteral(QUOREL_INSTALL_DIR "/lang/qrlinten.txt")));
        ImpostaLinguaInterfaccia(&testi);
        testsupport::writeTranslation(dir.path() / "datiA", Genesi("A", "luce"));
        testsupport::writeTranslation(dir.path() / "datiB", Genesi("B", "tenebre"));
        testsupport::FixtureTranslation vangeli{.language = "sconosciuta", .name = "Vangeli"};
        // Books are indexed from zero, so index 39 is the fortieth book; the 39 books before it
        // stay empty.
        vangeli.books.resize(40);
        vangeli.books[39] = {testsupport::chapter({"Libro della genealogia.", "Abramo generò Isacco."})};
        testsupport::writeTranslation(dir.path() / "datiV", vangeli);

        ContestoApplicazione::CartelleMotore origine{QUOREL_INSTALL_DIR, {dir.path()}, nullptr};
        auto nota = std::make_unique<TNota>(std::filesystem::path());
        // The note store is passed by raw pointer before ownership of both objects moves into the
        // context below.
        auto testo = std::make_unique<TTesto>(origine.installazione, origine.traduzioni, nota.get(), 0);
        QStringList nomi;
        // Version numbers run from 1 to nVersioni inclusive, so nomi holds the translations in
        // engine order, position n-1 for version n.
        for (int n = 1; n <= testo->nVersioni(); ++n)
            nomi.append(QString::fromStdString(testo->VersioneNome(n)));
        contesto.ImpostaMotore(std::move(nota), std::move(testo));
        contesto.ImpostaOrigineMotore(origine);
        contesto.ImpostaTraduzioni(nomi);
        contesto.ImpostaArea(&area);
        // RendiCorrente takes the position of "A" in nomi; a missing name would give -1 and fail
        // the assertion.
        ASSERT_TRUE(contesto.RendiCorrente(static_cast<int>(nomi.indexOf("A"))));
    }
    void TearDown() override
    {
        area.closeAllSubWindows();
        ImpostaLinguaInterfaccia(nullptr);
    }

    // Each chapter repeats the word in verses 1 and 2, so the word occurs twice a chapter and six
    // times in the book.
    static testsupport::FixtureTranslation Genesi(const std::string& nome, const std::string& parola)
    {
        testsupport::FixtureBook genesi;
        for (int c = 1; c <= 3; ++c)
            genesi.push_back(
                testsupport::chapter({"In principio " + parola + " uno.", "E " + parola + " due.", "Poi tre."}));
        return {.books = {genesi}, .name = nome};
    }

    std::string Corrente() const
    {
        const TTesto& testo = contesto.Testo();
        return testo.VersioneNome(testo.VersioneAttuale());
    }

    testsupport::TempDir dir;
    platform::InterfaceTexts testi;
    platform::Settings impostazioni;
    ContestoApplicazione contesto{impostazioni};
    QMdiArea area;
    MessaggiRegistrati messaggi;
    // The sink is declared after the recorder it routes messages to, so it is built after it and
    // destroyed before it.
    platform::ScopedMessageSink sink{messaggi};
};
