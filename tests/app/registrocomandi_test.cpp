/*
 * Tests a command registry that gives each declared command one QAction, found by command name or
 * by menu-item name. A trigger runs either a handler connected in the frame or the active window's
 * own command, when that window accepts it. The actions' enabled state follows whether anything
 * can run them, and a destroyed window stops receiving commands.
 */
#include "app/registrocomandi.h"

#include <QAction>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A window kind that takes one command and counts the runs.
class Finestra : public QWidget, public DestinatarioComandi {
public:
    bool AccettaComando(const QString& nome) const override { return nome == "EditFind1"; }
    void EseguiComando(const QString& nome) override { eseguiti.append(nome); }
    QStringList eseguiti;
};

TEST(RegistroComandi, CommandsRunInTheFrameOrInTheActiveWindowThatTakesThem)
{
    RegistroComandi registro;
    QAction* esci = registro.Dichiara("FileExit1", "Esci1");
    QAction* trova = registro.Dichiara("EditFind1", "Trova1");
    registro.Dichiara("ToolsSearch1");
    // Declaring a name again returns the action made the first time.
    EXPECT_EQ(registro.Dichiara("FileExit1"), esci);
    EXPECT_EQ(registro.Azione("Esci1"), esci) << "found by its menu item's name";
    EXPECT_EQ(registro.Nomi(), (QStringList{"FileExit1", "EditFind1", "ToolsSearch1"}));
    EXPECT_EQ(registro.Azione("Nessuno"), nullptr);

    int uscite = 0;
    registro.Collega("FileExit1", [&uscite] { ++uscite; });
    EXPECT_TRUE(esci->isEnabled());
    esci->trigger();
    // Running by the menu-item name reaches the same handler as the trigger, so the count is 2.
    EXPECT_TRUE(registro.Esegui("Esci1"));
    EXPECT_EQ(uscite, 2);

    Finestra finestra;
    // With no handler connected and no active window, the command is disabled and running it
    // fails.
    EXPECT_FALSE(trova->isEnabled());
    EXPECT_FALSE(registro.Esegui("EditFind1"));
    registro.ImpostaAttiva(&finestra);
    EXPECT_TRUE(trova->isEnabled());
    EXPECT_TRUE(esci->isEnabled());
    EXPECT_FALSE(registro.Abilitato("ToolsSearch1")) << "a command no one runs stays disabled";
    trova->trigger();
    EXPECT_EQ(finestra.eseguiti, QStringList{"EditFind1"});
    EXPECT_FALSE(registro.Esegui("Nessuno"));

    registro.ImpostaAttiva(nullptr);
    EXPECT_FALSE(trova->isEnabled());
}

TEST(RegistroComandi, AClosedWindowTakesNoMoreCommands)
{
    RegistroComandi registro;
    registro.Dichiara("EditFind1");
    auto finestra = std::make_unique<Finestra>();
    registro.ImpostaAttiva(finestra.get());
    ASSERT_TRUE(registro.Abilitato("EditFind1"));
    finestra.reset();
    EXPECT_FALSE(registro.Abilitato("EditFind1"));
    EXPECT_FALSE(registro.Esegui("EditFind1"));
}

}  // namespace
