// The item models windows list the translations, the history and the collections with: they follow
// the changes of the objects they show.
#include "app/contesto.h"
#include "app/modellocollezioni.h"
#include "app/modellocronologia.h"
#include "app/modellotraduzioni.h"
#include "engine/testo.h"
#include "notes/nota.h"
#include "platform/ui/settings.h"
#include "tests/support/fixturetraduzione.h"
#include "tests/support/tempdir.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Collects the display text of column 0 of every row, top to bottom, so a model's rows can be
// compared with an expected list in one check.
QStringList Righe(const QAbstractItemModel& modello)
{
    QStringList righe;
    for (int r = 0; r < modello.rowCount(); ++r)
        righe.append(modello.index(r, 0).data().toString());
    return righe;
}

// Returns the first row whose value for the given role reads true, or -1 when no row does; the
// tests use it to find which row the model marks as current.
int Corrente(const QAbstractItemModel& modello, int ruolo)
{
    for (int r = 0; r < modello.rowCount(); ++r)
        if (modello.index(r, 0).data(ruolo).toBool())
            return r;
    return -1;
}

// Members are built in declaration order, so the settings exist before the context that is
// constructed from them.
class Modelli : public ::testing::Test {
protected:
    platform::Settings impostazioni;
    ContestoApplicazione contesto{impostazioni};
};

TEST_F(Modelli, TheTranslationsFollowTheListAndTheCurrentOne)
{
    testsupport::TempDir dir;
    for (const char* nome : {"A", "B"})
        testsupport::writeTranslation(dir / (std::string("dati") + nome),
                                      {.books = {{testsupport::chapter({"Uno."})}}, .name = nome});
    auto nota = std::make_unique<TNota>(std::filesystem::path());
    auto testo = std::make_unique<TTesto>(QUOREL_INSTALL_DIR, std::vector{dir.path()}, nota.get(), 1);
    contesto.ImpostaMotore(std::move(nota), std::move(testo));

    ModelloTraduzioni modello(contesto);
    // With the fatal mode the tester checks the model's consistency on each change it signals and
    // aborts the test on the first broken rule of the item-model contract.
    QAbstractItemModelTester verifica(&modello, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // No translation list is set yet, so the model has no rows.
    EXPECT_EQ(modello.rowCount(), 0);
    contesto.ImpostaTraduzioni({"A", "B"});
    // Row 1 ("B") gets flag 3, which the model then reports under RuoloFlag.
    contesto.FlagTraduzioni()[1] = 3;
    EXPECT_EQ(Righe(modello), (QStringList{"A", "B"}));
    EXPECT_EQ(modello.index(1, 0).data(ModelloTraduzioni::RuoloFlag).toInt(), 3);
    EXPECT_EQ(Corrente(modello, ModelloTraduzioni::RuoloCorrente), -1);

    // Counts dataChanged: making translation 1 current emits one signal, doing it again emits
    // none, and index 5, past the two translations, fails and leaves row 1 current.
    QSignalSpy cambi(&modello, &QAbstractItemModel::dataChanged);
    ASSERT_TRUE(contesto.RendiCorrente(1));
    EXPECT_EQ(Corrente(modello, ModelloTraduzioni::RuoloCorrente), 1);
    EXPECT_EQ(cambi.size(), 1);
    ASSERT_TRUE(contesto.RendiCorrente(1));
    EXPECT_EQ(cambi.size(), 1) << "no change, no signal";
    EXPECT_FALSE(contesto.RendiCorrente(5));
    EXPECT_EQ(Corrente(modello, ModelloTraduzioni::RuoloCorrente), 1);
}

TEST_F(Modelli, TheHistoryFollowsMovesAndJumps)
{
    ModelloCronologia modello(contesto.Cronologia());
    QAbstractItemModelTester verifica(&modello, QAbstractItemModelTester::FailureReportingMode::Fatal);
    TCronologia& cronologia = contesto.Cronologia();
    for (const char* voce : {"Gen 1:1", "Gen 2:1", "Gen 3:1"})
        cronologia.Aggiungi(voce);
    EXPECT_EQ(Righe(modello), (QStringList{"Gen 1:1", "Gen 2:1", "Gen 3:1"}));
    EXPECT_EQ(Corrente(modello, ModelloCronologia::RuoloCorrente), 2);

    // Back, then a new move: the entries after the current one go.
    cronologia.ImpostaIndice(0);
    // Adding after stepping back to index 0 drops "Gen 2:1" and "Gen 3:1", leaving two rows with
    // the new entry current at row 1.
    cronologia.Aggiungi("Ex 1:1");
    EXPECT_EQ(Righe(modello), (QStringList{"Gen 1:1", "Ex 1:1"}));
    EXPECT_EQ(Corrente(modello, ModelloCronologia::RuoloCorrente), 1);

    // Clearing the history empties the model.
    cronologia.Azzera();
    EXPECT_EQ(modello.rowCount(), 0);
}

// Once each, in the note menus' order (sorted ignoring case), whatever order they came in.
TEST_F(Modelli, TheCollectionsAreListedOnceEachInMenuOrder)
{
    ModelloCollezioni modello(contesto);
    QAbstractItemModelTester verifica(&modello, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy cambi(&contesto, &ContestoApplicazione::CollezioniCambiate);
    // Five additions with "Studio" twice give four rows and four CollezioniCambiate signals, so
    // the duplicate emits none; the case-insensitive sort puts "apocrifi" before "Bcoll".
    for (const char* nome : {"Studio", "Bcoll", "Studio", "apocrifi", "Web (I)"})
        contesto.AggiungiCollezione(nome);
    EXPECT_EQ(Righe(modello), (QStringList{"apocrifi", "Bcoll", "Studio", "Web (I)"}));
    EXPECT_EQ(cambi.size(), 4);
}

}  // namespace
