// After the interface language changes in the Options, nothing the program shows speaks the old
// one: the windows that stay (the progress window, documents and their find dialogs, the tips), the
// main window's menus, bars and status bar, and what opens afterwards.
#include "app/contesto.h"
#include "app/progresso.h"
#include "editor/aperture.h"
#include "editor/editor.h"
#include "shell/guida.h"
#include "shell/opzioni.h"
#include "shell/principale.h"
#include "tests/notes/fixture.h"
#include "tests/shell/messaggiregistrati.h"
#include "tests/support/nomeoggetto.h"
#include "tests/views/programmaprova.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStatusTipEvent>
#include <QTabBar>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace {

// A language file where text n reads `prefisso` followed by n: a text of the old language is
// told by its prefix wherever it shows, whole or within another.
void ScriviLingua(const std::filesystem::path& file, const char* prefisso)
{
    std::ofstream lingua(file, std::ios::binary | std::ios::trunc);
    for (int n = 1; n <= 39999; ++n)
        lingua << n << '\t' << prefisso << n << '\n';
}

// Every caption, hint, title and item that a widget or an action of the program holds.
void Raccogli(std::set<std::string>& vecchi, const char* prefisso)
{
    auto annota = [&](const QObject& dove, const QString& testo) {
        if (testo.contains(prefisso))
            vecchi.insert(testsupport::nomeOggetto(dove).toStdString() + ": " + testo.toStdString());
    };
    for (QWidget* w : QApplication::allWidgets()) {
        for (const QString& testo : {w->windowTitle(), w->toolTip(), w->statusTip(), w->whatsThis()})
            annota(*w, testo);
        if (const auto* etichetta = qobject_cast<QLabel*>(w))
            annota(*w, etichetta->text());
        if (const auto* pulsante = qobject_cast<QAbstractButton*>(w))
            annota(*w, pulsante->text());
        if (const auto* gruppo = qobject_cast<QGroupBox*>(w))
            annota(*w, gruppo->title());
        if (const auto* campo = qobject_cast<QLineEdit*>(w))
            annota(*w, campo->placeholderText());
        if (const auto* menu = qobject_cast<QMenu*>(w))
            annota(*w, menu->title());
        if (const auto* combo = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < combo->count(); ++i)
                annota(*w, combo->itemText(i));
        if (const auto* schede = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < schede->count(); ++i)
                annota(*w, schede->tabText(i));
        QList<QAction*> azioni = w->actions();
        azioni.append(w->findChildren<QAction*>(Qt::FindDirectChildrenOnly));
        for (const QAction* azione : azioni)
            for (const QString& testo : {azione->text(), azione->toolTip(), azione->statusTip(), azione->iconText()})
                annota(*azione, testo);
    }
}

TEST(CambioLingua, AfterTheChangeNothingShownSpeaksTheOldLanguage)
{
    ProgrammaProva programma;
    programma.ConGuida();
    ScriviLingua(programma.Cartella() / "lang" / "qrlinten.txt", "Vecchio");
    ScriviLingua(programma.Cartella() / "lang" / "qrlintit.txt", "Nuovo");
    std::filesystem::create_directories(programma.Cartella() / "utente");
    for (const char* nome : {"Appunti", "Lettere"})
        fixture::Collection(programma.Cartella() / "utente", nome, "Titolo\r\n", fixture::Offsets({0}),
                            std::string("Testo") + '\0');
    const std::filesystem::path documento = programma.Cartella() / "prova.txt";
    std::ofstream(documento) << "uno due tre";
    MessaggiRegistrati messaggi;
    messaggi.risposta = platform::MessageAnswer::No;
    platform::ScopedMessageSink pozzo(messaggi);
    TfPrincipale& p = programma.Avvia();
    ASSERT_TRUE(AspettaMostra(*programma.Attiva()));
    ASSERT_EQ(p.LinguaDLL, "qrlinten.txt");
    ContestoApplicazione& contesto = p.Contesto();

    // What stays through the change: a document with both its dialogs, the tips, the help, a
    // print preview, the progress window built at start, a place in the history, a hint shown.
    programma.Digita("Genesis 2:1");
    programma.Digita("Genesis 3:1");
    TfEditor* editor = ApriDocumento(contesto, QString::fromStdString(documento.string()));
    ASSERT_NE(editor, nullptr);
    editor->TrovaItemClick();
    editor->SostituisciItemClick();
    editor->FileAnteprima();
    ASSERT_TRUE(contesto.Comandi().Esegui("HelpTip1"));
    p.MostraGuida(0);
    bool guida = false;
    for (QWidget* w : QApplication::topLevelWidgets())
        guida = guida || (qobject_cast<TfGuida*>(w) && w->isVisible());
    ASSERT_TRUE(guida);
    QStatusTipEvent suggerimento(p.Voce("ToolsSearch1")->statusTip());
    QApplication::sendEvent(&p, &suggerimento);
    ASSERT_TRUE(p.PannelloStato(0)->text().startsWith("Vecchio"));

    TfOpzioni* opzioni = ApriOpzioni(p, 1);
    auto* lingua = opzioni->findChild<QComboBox*>("cbLingua");
    ASSERT_NE(lingua, nullptr);
    lingua->setCurrentIndex(lingua->findData("qrlintit.txt"));
    opzioni->findChild<QAbstractButton*>("bEsegui")->click();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(p.LinguaDLL, "qrlintit.txt");
    EXPECT_EQ(p.windowTitle(), "Nuovo1 - prova.txt") << "the caption names the document left";

    // What shows afterwards: the wait window, the menus as they open, the dialogs again, a new
    // browse window and the search.
    ASSERT_TRUE(contesto.Comandi().Esegui("ToolsSearch1"));
    p.Voce("Quorel1")->trigger();
    ASSERT_FALSE(programma.Finestre().isEmpty());
    ASSERT_TRUE(AspettaMostra(*programma.Finestre().front()));
    TfProgresso* progresso = contesto.Progresso();
    progresso->Inizia();
    progresso->SetStato("Prova");
    std::set<std::string> vecchi;
    Raccogli(vecchi, "Vecchio");
    progresso->Termina();
    for (QMenu* menu : p.findChildren<QMenu*>())
        emit menu->aboutToShow();
    editor->TrovaItemClick();
    Raccogli(vecchi, "Vecchio");
    std::string elenco;
    for (const std::string& v : vecchi)
        elenco += v + "\n";
    EXPECT_TRUE(vecchi.empty()) << elenco;

    EXPECT_EQ(p.findChild<QAction*>("VisualNotaTutte")->text(), "Nuovo318");
    EXPECT_EQ(p.Voce("Quorel1")->text(), "Nuovo310...") << "the one translation's command keeps its dots";
    EXPECT_TRUE(p.PannelloStato(0)->text().isEmpty());
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<TfGuida*>(w) && w->isVisible()) << "the help in the old language went";
    editor->ImpostaModificato(false);
}

}  // namespace
