// The script manager: the list from both folders, descriptions, new scripts from the templates
// with their names checked, delete that fails, run.
#include "app/schemi.h"
#include "automation/script/cartellascript.h"
#include "automation/script/dialoghiscript.h"
#include "automation/script/finscript.h"
#include "editor/editor.h"
#include "platform/ui/richtextview.h"
#include "tests/automation/script/fixturescript.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <utility>

namespace {

class Gestione : public FixtureScript {
protected:
    void SetUp() override
    {
        FixtureScript::SetUp();
        std::filesystem::create_directories(dir / "utente");
        std::filesystem::create_directories(dir / "installati");
    }
    void TearDown() override
    {
        for (const QPointer<TfScript>& finestra : aperte)
            delete finestra;
        FixtureScript::TearDown();
    }

    TfScript* Apri()
    {
        auto* finestra = new TfScript(contesto, Percorso("utente") + "/", Percorso("installati") + "/",
                                      [this](const VoceScript& voce) { eseguiti.append(voce.percorso); });
        finestra->show();
        aperte.emplace_back(finestra);
        return finestra;
    }
    // Answers the next new-script question: a name and a language, or Close when `lingua` is "".
    void Rispondi(const QString& nome, const QString& lingua)
    {
        QTimer::singleShot(0, [this, nome, lingua] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (w->objectName() != "fFinInput" || !w->isVisible())
                    continue;
                w->findChild<QLineEdit*>("edInput")->setText(nome);
                auto* lingue = w->findChild<QComboBox*>("cbInput");
                preselezionata = lingue->currentText();
                if (lingua.isEmpty()) {
                    w->close();
                } else {
                    lingue->setCurrentText(lingua);
                    w->findChild<QPushButton*>("bEsegui")->click();
                }
            }
        });
    }
    static void Scegli(TfScript& finestra, int riga)
    {
        finestra.findChild<QListWidget*>("lbScript")->setCurrentRow(riga);
    }
    static void Premi(TfScript& finestra, const char* pulsante) { finestra.findChild<QPushButton*>(pulsante)->click(); }
    static QStringList Nomi(const TfScript& finestra)
    {
        QStringList nomi;
        for (const VoceScript& voce : finestra.Voci())
            nomi.append(voce.nome + ":" + QString::number(static_cast<int>(voce.tipo)));
        return nomi;
    }

    std::vector<QPointer<TfScript>> aperte;
    QStringList eseguiti;
    QString preselezionata;
};

TEST_F(Gestione, ListsBothFoldersInOneOrderKeepingEachRealFileName)
{
    for (const char* nome : {"utente/a.js", "utente/B.vbs", "utente/c.js", "utente/D.VBS", "utente/note.txt",
                             "utente/.nascosto.js", "installati/a.js", "installati/e.Js"})
        Scrivi(nome, "x");
    std::filesystem::create_directories(dir / "utente" / "cartella.js");
    TfScript* finestra = Apri();
    EXPECT_EQ(Nomi(*finestra), QStringList({"a:2", "B:1", "c:2", "D:1", "e:2"}));
    EXPECT_EQ(finestra->Voci()[0].percorso, Percorso("utente/a.js"));
    EXPECT_EQ(finestra->Voci()[3].percorso, Percorso("utente/D.VBS"));
    EXPECT_EQ(finestra->Voci()[4].percorso, Percorso("installati/e.Js"));
    EXPECT_TRUE(finestra->Voci()[4].installato);

    // Run hands the runner the real file, capitals and all.
    Scegli(*finestra, 3);
    Premi(*finestra, "butEsegui");
    EXPECT_EQ(eseguiti, QStringList{Percorso("utente/D.VBS")});
}

TEST_F(Gestione, TheDescriptionIsTheCommentAfterTheFirstLine)
{
    const struct {
        const char* testo;
        const char* descrizione;
    } casi[] = {
        {"Sub Main()\r\n' Somma\r\n\r\nEnd Sub", "Somma"},
        {"Sub Main()\r\nREM first\r\n// second\r\nrem\r\n  '  third  \r\nx = 1\r\n' not this",
         "first\nsecond\n\nthird"},
        {"Sub Main()\r\n' Mettere descrizione qui\r\n' more", ""},
        {"Sub Main()\r\nremark\r\n", ""},
        {"' first line is not read\r\n", ""},
    };
    for (const auto& caso : casi)
        EXPECT_EQ(DescrizioneScript(caso.testo).toStdString(), caso.descrizione) << caso.testo;
    // The template's comment is in the interface language.
    EXPECT_EQ(DescrizioneScript(ModelloScript(TipoScript::JScript)), "Write here what the script does");

    // Shown for the selected entry; a Windows-1252 file reads as such.
    Scrivi("utente/vecchio.vbs", "Sub Main()\r\n' Perch\xe9 s\xec\r\n");
    TfScript* finestra = Apri();
    Scegli(*finestra, 0);
    EXPECT_EQ(finestra->findChild<QPlainTextEdit*>("memDescrizione")->toPlainText(), QString::fromUtf8("Perché sì"));
    EXPECT_TRUE(finestra->findChild<QPushButton*>("butCancella")->isEnabled());
}

// A script's message or question without a title of its own (as JScript's are) is titled with
// the program's name in the interface language.
TEST_F(Gestione, AScriptsDialogWithoutATitleTakesTheProgramsName)
{
    const DialoghiScript dialoghi = DialoghiProgramma(nullptr);
    QString titoli;
    const auto chiudi = [&] {
        QTimer::singleShot(0, [&] {
            QWidget* finestra = QApplication::activeModalWidget();
            ASSERT_NE(finestra, nullptr);
            titoli += finestra->windowTitle() + ";";
            finestra->close();
        });
    };
    chiudi();
    dialoghi.msgBox("Sicuro?", 0, QString());
    chiudi();
    dialoghi.inputBox("Nome", QString(), QString());
    EXPECT_EQ(titoli, TestoInterfaccia(1) + ";" + TestoInterfaccia(1) + ";");
}

// A script's message taller than the screen and its question whether to go on read whole: the text
// wrapped at its label's width fits the label, and the box fits its screen.
TEST_F(Gestione, AScriptsLongMessageReadsWhole)
{
    const DialoghiScript dialoghi = DialoghiProgramma(nullptr);
    QStringList letti;
    const auto leggi = [&] {
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            const auto* label = box->findChild<QLabel*>("qt_msgbox_label");
            const QRect dentro = label->contentsRect();
            const QRect serve = label->fontMetrics().boundingRect(QRect(0, 0, dentro.width(), 1 << 20),
                                                                  Qt::AlignLeft | Qt::TextWordWrap, label->text());
            const bool intero = serve.width() <= dentro.width() && serve.height() <= dentro.height() &&
                box->screen()->availableGeometry().contains(box->frameGeometry());
            letti << (intero ? "whole" : "cut");
            box->reject();
        });
    };
    leggi();
    dialoghi.msgBox(QString("The file /home/lettore/Documenti di studio/Traduzioni esportate/Giovanni.xml was "
                            "written with every verse and every note of the collection. ")
                        .repeated(40),
                    64, "Esportazione");
    leggi();
    dialoghi.continuare();
    EXPECT_EQ(letti.join(";").toStdString(), "whole;whole");
}

// A script edited in the editor shows its new description when the manager is active again.
TEST_F(Gestione, AnEditedScriptShowsItsNewDescription)
{
    Scrivi("utente/somma.vbs", "Sub Main()\r\n' Vecchia\r\nEnd Sub\r\n");
    TfScript* finestra = Apri();
    QMdiSubWindow* gestione = area.addSubWindow(finestra);
    gestione->show();
    Scegli(*finestra, 0);
    Premi(*finestra, "butModifica");
    TfEditor* editor = TfEditor::DiFinestra(area.activeSubWindow());
    ASSERT_TRUE(editor);
    editor->Editor().setPlainText("Sub Main()\n' Nuova\nEnd Sub\n");
    ASSERT_TRUE(editor->FileSalva());
    area.setActiveSubWindow(gestione);
    EXPECT_EQ(finestra->findChild<QPlainTextEdit*>("memDescrizione")->toPlainText(), "Nuova");
}

TEST_F(Gestione, ANewScriptComesFromItsTemplateUnderACheckedName)
{
    TfScript* finestra = Apri();
    Rispondi("Prova", "VBScript");
    Premi(*finestra, "butNuovo");
    EXPECT_EQ(preselezionata, "VBScript");
    EXPECT_EQ(Nomi(*finestra), QStringList{"Prova:1"});
    QFile file(Percorso("utente/Prova.vbs"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "Sub Main()\r\n' Write here what the script does\r\n\r\nEnd Sub");
    ASSERT_EQ(area.subWindowList().size(), 1);
    TfEditor* editor = TfEditor::DiFinestra(area.subWindowList()[0]);
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->Tipo(), TipoFinestra::Script);
    EXPECT_FALSE(editor->Modificato());
    EXPECT_EQ(editor->Editor().textCursor().blockNumber(), 2);
    EXPECT_TRUE(editor->Editor().textCursor().block().text().isEmpty());
    EXPECT_EQ(impostazioni.readInteger("Script", "LinguaggioPreferito", -1, platform::Settings::anyInteger), 1);

    // JScript is remembered for the next question.
    Rispondi("Altro", "JScript");
    Premi(*finestra, "butNuovo");
    EXPECT_TRUE(QFile::exists(Percorso("utente/Altro.js")));
    EXPECT_EQ(impostazioni.readInteger("Script", "LinguaggioPreferito", -1, platform::Settings::anyInteger), 2);

    // Names that would leave the folder, or start a hidden file, are refused; so is a name taken,
    // in the list or only on disk.
    Scrivi("utente/Fuori.js", "// mine");
    messaggi.messaggi.clear();
    for (const char* nome : {"../x", "a/b", "a\\b", ".x", "  ", "prova", "Fuori"}) {
        Rispondi(nome, "JScript");
        Premi(*finestra, "butNuovo");
    }
    EXPECT_EQ(preselezionata, "JScript");
    ASSERT_EQ(messaggi.messaggi.size(), 7u);
    EXPECT_EQ(messaggi.messaggi[5].text, "A script with this name already exists.");
    EXPECT_EQ(messaggi.messaggi[6].text, "A script with this name already exists.");
    EXPECT_FALSE(QFile::exists(Percorso("x.js")));
    EXPECT_FALSE(QFile::exists(Percorso("utente/.x.js")));
    EXPECT_EQ(Nomi(*finestra), QStringList({"Prova:1", "Altro:2"}));
    QFile mio(Percorso("utente/Fuori.js"));
    ASSERT_TRUE(mio.open(QIODevice::ReadOnly));
    EXPECT_EQ(mio.readAll(), "// mine");

    // Closing the question creates nothing, and the next one starts from VBScript.
    Rispondi("Niente", "");
    Premi(*finestra, "butNuovo");
    EXPECT_EQ(impostazioni.readInteger("Script", "LinguaggioPreferito", -1, platform::Settings::anyInteger), 0);
    Rispondi("Niente", "");
    Premi(*finestra, "butNuovo");
    EXPECT_EQ(preselezionata, "VBScript");
    EXPECT_EQ(finestra->Voci().size(), 2);
}

TEST_F(Gestione, ADeleteThatFailsIsReportedAndKeepsTheEntry)
{
    Scrivi("utente/a.js", "x");
    Scrivi("utente/b.vbs", "x");
    TfScript* finestra = Apri();
    Scegli(*finestra, 0);
    // The file turns into a folder the delete cannot remove.
    std::filesystem::remove(dir / "utente" / "a.js");
    std::filesystem::create_directories(dir / "utente" / "a.js" / "dentro");
    messaggi.risposta = platform::MessageAnswer::Yes;
    Premi(*finestra, "butCancella");
    ASSERT_EQ(messaggi.messaggi.size(), 2u);
    EXPECT_EQ(messaggi.messaggi[0].text, "Delete the script a?");
    EXPECT_TRUE(messaggi.messaggi[1].text.startsWith("Cannot delete the script " + Percorso("utente/a.js")));
    EXPECT_EQ(Nomi(*finestra), QStringList({"a:2", "b:1"}));

    // A delete that works takes the entry away and leaves nothing selected.
    Scegli(*finestra, 1);
    Premi(*finestra, "butCancella");
    EXPECT_FALSE(QFile::exists(Percorso("utente/b.vbs")));
    EXPECT_EQ(Nomi(*finestra), QStringList({"a:2"}));
    EXPECT_FALSE(finestra->findChild<QPushButton*>("butEsegui")->isEnabled());
    EXPECT_TRUE(finestra->findChild<QPlainTextEdit*>("memDescrizione")->toPlainText().isEmpty());

    // No keeps the file.
    messaggi.risposta = platform::MessageAnswer::No;
    Scrivi("utente/c.js", "x");
    TfScript* altra = Apri();
    Scegli(*altra, 0);
    Premi(*altra, "butCancella");
    EXPECT_TRUE(QFile::exists(Percorso("utente/c.js")));
}

}  // namespace

// The buttons take their colours from the scheme current when the window is made: plain while the
// scheme keeps both defaults, a gradient to the button colour otherwise, starting from the active
// colour on the button that has the focus.
TEST_F(Gestione, TheButtonsTakeTheColoursOfTheCurrentScheme)
{
    for (const auto& [nome, righe] : {std::pair{"Rosso", "FinestraPulsanteColore=rosso\n"},
                                      std::pair{"Giallo", "FinestraPulsanteColoreAttivo=giallo\n"}}) {
        std::filesystem::create_directories(dir / "Schemi" / nome);
        std::ofstream(dir / "Schemi" / nome / "impostazioni.txt") << righe;
    }
    contesto.ImpostaSchemi(std::make_unique<TSchemi>(QString::fromStdString(dir.path().string()) + "/", "", 1.0f));
    // The colour of the face near the top and the bottom of a button.
    const auto faccia = [](QPushButton& pulsante, bool cima) {
        return pulsante.grab().toImage().pixelColor(pulsante.width() / 2, cima ? 3 : pulsante.height() - 4);
    };
    const auto rossa = [](const QColor& c) { return c.red() > 200 && c.green() < 90 && c.blue() < 90; };
    const auto gialla = [](const QColor& c) { return c.red() > 200 && c.green() > 200 && c.blue() < 90; };

    TfScript* semplice = Apri();
    auto* nuovo = semplice->findChild<QPushButton*>("butNuovo");
    EXPECT_FALSE(rossa(faccia(*nuovo, false)));

    contesto.Schemi()->SetSchema("Rosso");
    for (const char* pulsante : {"butNuovo", "butModifica", "butCancella", "butEsegui"})
        EXPECT_TRUE(rossa(faccia(*Apri()->findChild<QPushButton*>(pulsante), false))) << pulsante;
    // The window made before the change keeps its look.
    EXPECT_FALSE(rossa(faccia(*nuovo, false)));

    contesto.Schemi()->SetSchema("Giallo");
    TfScript* attiva = Apri();
    QApplication::setActiveWindow(attiva);
    auto* conFuoco = attiva->findChild<QPushButton*>("butNuovo");
    conFuoco->setFocus();
    EXPECT_TRUE(gialla(faccia(*conFuoco, true)));
    EXPECT_FALSE(gialla(faccia(*attiva->findChild<QPushButton*>("butModifica"), true)));
}
