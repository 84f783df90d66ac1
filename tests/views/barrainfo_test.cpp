// The info toolbar and the Tools menu's passage information: both reach the report.
#include "app/contesto.h"
#include "shell/principale.h"
#include "tests/views/programmaprova.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QKeyEvent>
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

// The passage box keeps its recent inputs as the navigation bar's boxes do: after a report the box
// is empty, the text as typed heads the list once whatever its letter case, and a listed input is
// offered while typing, never written into the text.
TEST_F(ConUnaFinestra, ThePassageBoxEmptiesAfterAReportAndKeepsTheTextAsTyped)
{
    TfPrincipale& p = programma.Principale();
    // The navigation bar's first, while the browse window is the active one.
    for (const char* nome : {"cbNavRiferimento", "cbInfo"}) {
        SCOPED_TRACE(nome);
        auto* box = p.findChild<QComboBox*>(nome);
        box->setFocus();
        for (const char* testo : {"Gen 2:1", "Gen 3:1", "gen 2:1"}) {
            box->setEditText(testo);
            Premi(*box, Qt::Key_Return);
            EXPECT_TRUE(Aspetta([box] { return box->currentText().isEmpty(); }))
                << testo << ": " << box->currentText().toStdString();
        }
        ASSERT_EQ(box->count(), 2);
        EXPECT_EQ(box->itemText(0), "gen 2:1");
        EXPECT_EQ(box->itemText(1), "Gen 3:1");

        QLineEdit& edit = *box->lineEdit();
        edit.setFocus();
        for (const QChar c : QString("Gen 3")) {
            QKeyEvent tasto(QEvent::KeyPress, 0, Qt::NoModifier, c);
            QApplication::sendEvent(&edit, &tasto);
        }
        EXPECT_EQ(box->currentText(), "Gen 3");
        box->completer()->popup()->hide();
        box->setEditText("");
    }
}

}  // namespace
