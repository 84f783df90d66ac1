// SIGTERM sent to a running program, while something waits for the user or runs its work (a
// dialog, a message box over a modal window, the work under the progress window, a print preview
// of its own): it ends as its exit does, without a question, keeping the note being written and
// storing its settings; the document keeps its last save. Each wait ends as by its Cancel, the
// innermost first, and the exit comes once it has unwound, with the main window still standing
// under it. The program is this test program started again, which builds the main window with a
// changed note and a changed document, opens the wait and then runs the event loop with the
// program's own signal handling.
#include "app/progresso.h"
#include "editor/aperture.h"
#include "editor/editor.h"
#include "notes/nota.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/modale.h"
#include "platform/ui/richtextview.h"
#include "platform/ui/settings.h"
#include "shell/principale.h"
#include "shell/segnaliuscita.h"
#include "tests/shell/cartellaprogramma.h"
#include "tests/support/fixturetraduzione.h"
#include "tests/support/tempdir.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QEventLoop>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QSettings>
#include <QTextCursor>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr char kFiglio[] = "QUOREL_TEST_FIGLIO_SEGNALE";
constexpr char kCaso[] = "QUOREL_TEST_ATTESA_SEGNALE";
const std::string kRtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Times;}}\\pard\\plain\\f0 Salvato.\\par}";

void Digita(TfEditor& editor, const QString& testo)
{
    editor.Editor().moveCursor(QTextCursor::End);
    editor.Editor().insertPlainText(testo);
}

// Says that the wait `attesa` has unwound, and whether the main window still stood then.
void Tornato(const TfPrincipale& finestra, const char* attesa)
{
    std::printf("%s: %s\n", attesa, finestra.isVisible() ? "sotto la finestra" : "senza finestra");
    std::fflush(stdout);
}

void Pronto()
{
    std::fputs("pronto\n", stdout);
    std::fflush(stdout);
}

// Opens the wait `caso` of the table below; the event loop then runs it.
void ApriAttesa(TfPrincipale& finestra, TfEditor& documento, const std::string& caso)
{
    if (caso == "dialogo") {
        QDialog dialogo(&finestra);
        QTimer::singleShot(0, &dialogo, Pronto);
        dialogo.exec();
        Tornato(finestra, "dialogo");
    } else if (caso == "messaggio") {
        QWidget modale;
        QTimer::singleShot(0, &modale, [&finestra] {
            QTimer::singleShot(0, Pronto);
            platform::showMessage({"Continuare?", "Domanda", platform::MessageIcon::Question,
                                   platform::MessageButtons::YesNo, platform::MessageAnswer::No});
            Tornato(finestra, "messaggio");
        });
        EseguiModale(modale);
        Tornato(finestra, "modale");
    } else if (caso == "progresso") {
        TfProgresso& progresso = *finestra.Contesto().Progresso();
        const ProgressoInCorso lavoro(progresso);
        QTimer::singleShot(0, Pronto);
        while (progresso.Tag == 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        Tornato(finestra, "lavoro");
    } else if (caso == "anteprima") {
        documento.FileAnteprima();
        QTimer::singleShot(0, Pronto);
    }
}

// The program started by the test, with its folders under `dir`.
void Figlio(const std::filesystem::path& dir, const std::string& caso)
{
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((dir / "config").string()));
    CartellaProgramma cartella;
    cartella.ScriviLinguaDiProva("qrlintit.txt");
    cartella.ScriviTraduzione("Prova");
    AmbientePrincipale ambiente;
    ambiente.dirProgramma = cartella.Percorso();
    ambiente.dirUtente = QString::fromStdString((dir / "utente").string()) + '/';
    TfPrincipale finestra(ambiente);
    ASSERT_TRUE(finestra.AvvioRiuscito());
    finestra.show();
    finestra.ApriNota("Studio", "Gv 3:16");
    TfEditor* nota = TfEditor::DiFinestra(finestra.Contesto().Area()->activeSubWindow());
    ASSERT_NE(nota, nullptr);
    Digita(*nota, "Nota non salvata");
    TfEditor* documento = ApriDocumento(finestra.Contesto(), QString::fromStdString((dir / "doc.rtf").string()));
    ASSERT_NE(documento, nullptr);
    Digita(*documento, " Modifica");
    const SegnaliUscita segnali([&finestra] { finestra.EsciSenzaDomande(); });
    QTimer::singleShot(0, &finestra, [&finestra, documento, caso] { ApriAttesa(finestra, *documento, caso); });
    QApplication::exec();
}

// Runs the program with the wait `caso` open, sends SIGTERM and checks what the exit kept; each
// wait of `attese` must have unwound under the main window.
void ProvaCaso(const std::string& caso, const std::vector<std::string>& attese)
{
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir / "utente");
    CartellaProgramma::ScriviCollezione(dir / "utente", "Studio");
    testsupport::writeFile(dir / "doc.rtf", kRtf);

    QProcess programma;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(kFiglio, QString::fromStdString(dir.path().string()));
    ambiente.insert(kCaso, QString::fromStdString(caso));
    ambiente.insert("QT_QPA_PLATFORM", "offscreen");
    programma.setProcessEnvironment(ambiente);
    programma.start(QStringLiteral("/proc/self/exe"), {QStringLiteral("--gtest_filter=UscitaSegnale.*")});
    ASSERT_TRUE(programma.waitForStarted(-1));
    QByteArray uscita;
    while (!uscita.contains("pronto\n") && programma.state() == QProcess::Running)
        if (programma.waitForReadyRead(-1))
            uscita += programma.readAllStandardOutput();
    ASSERT_TRUE(uscita.contains("pronto\n")) << uscita.toStdString() << programma.readAllStandardError().toStdString();
    ::kill(static_cast<pid_t>(programma.processId()), SIGTERM);
    // Bounded only so that a program that stays up fails the test instead of holding it.
    const bool finito = programma.waitForFinished(120000);
    if (!finito)
        programma.kill();
    ASSERT_TRUE(finito);
    uscita += programma.readAllStandardOutput();
    EXPECT_EQ(programma.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(programma.exitCode(), 0) << uscita.toStdString() << programma.readAllStandardError().toStdString();
    for (const std::string& attesa : attese)
        EXPECT_TRUE(uscita.contains(attesa + ": sotto la finestra\n")) << uscita.toStdString();

    TNota note(dir / "utente");
    EXPECT_NE(note.Nota("Studio", "Gv 3:16").find("Nota non salvata"), std::string::npos);
    EXPECT_EQ(testsupport::readFile(dir / "doc.rtf"), kRtf);
    const QString impostazioni = QString::fromStdString((dir / "config" / "Quorel" / "Quorel.ini").string());
    ASSERT_TRUE(QFile::exists(impostazioni));
    EXPECT_TRUE(QSettings(impostazioni, QSettings::IniFormat).contains("FinestraPrincipale/Stato"));
}

}  // namespace

TEST(UscitaSegnale, SigtermEndsEveryWaitKeepsTheNoteAndTheSettingsAndLeavesTheDocument)
{
    if (qEnvironmentVariableIsSet(kFiglio)) {
        Figlio(qEnvironmentVariable(kFiglio).toStdString(), qEnvironmentVariable(kCaso).toStdString());
        return;
    }
    // Each wait, with what it says as it unwinds.
    const std::vector<std::pair<std::string, std::vector<std::string>>> casi = {
        {"dialogo", {"dialogo"}},
        {"messaggio", {"messaggio", "modale"}},
        {"progresso", {"lavoro"}},
        {"anteprima", {}},
    };
    for (const auto& [caso, attese] : casi) {
        SCOPED_TRACE(caso);
        ProvaCaso(caso, attese);
    }
}
