// The info toolbar and the Tools menu's passage information: both reach the report.
#include "app/contesto.h"
#include "shell/principale.h"
#include "tests/views/programmaprova.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

int Risultati(const ContestoApplicazione& contesto)
{
    return static_cast<int>(contesto.Finestre(TipoFinestra::Risultati).size());
}

// Enter in the passage box runs the report, as the Go button does.
TEST_F(ConUnaFinestra, EnterInThePassageBoxShowsTheReport)
{
    TfPrincipale& p = programma.Principale();
    auto* info = p.findChild<QComboBox*>("cbInfo");
    info->setFocus();
    info->setEditText("Gen 1:1");
    Premi(*info, Qt::Key_Return);
    EXPECT_TRUE(Aspetta([&] { return Risultati(p.Contesto()) == 1; }));
}

// The menu item asks for the passage with the program's own question box.
TEST_F(ConUnaFinestra, TheMenuItemAsksWithTheProgramsQuestionBox)
{
    TfPrincipale& p = programma.Principale();
    QString domanda;
    QTimer::singleShot(50, [&domanda] {
        QWidget* modale = QApplication::activeModalWidget();
        ASSERT_NE(modale, nullptr);
        domanda = modale->objectName();
        modale->findChild<QLineEdit*>("edInput")->setText("Gen 1:2");
        modale->findChild<QPushButton*>("bEsegui")->click();
    });
    ASSERT_TRUE(p.Contesto().Comandi().Esegui("ToolsInfo1"));
    EXPECT_EQ(domanda, "fFinInput");
    EXPECT_TRUE(Aspetta([&] { return Risultati(p.Contesto()) == 1; }));
}

}  // namespace
