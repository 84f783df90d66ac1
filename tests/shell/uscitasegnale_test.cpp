// SIGTERM sent to a running program, while a dialog waits: it ends as its exit does, without a
// question, keeping the note being written and storing its settings; the document keeps its last
// save. The program is
// this test program started again, which builds the main window with a changed note and a changed
// document and then waits in the event loop with the program's own signal handling.
#include "editor/aperture.h"
#include "editor/editor.h"
#include "notes/nota.h"
#include "platform/ui/richtextview.h"
#include "platform/ui/settings.h"
#include "shell/principale.h"
#include "shell/segnaliuscita.h"
#include "tests/shell/cartellaprogramma.h"
#include "tests/support/fixturetraduzione.h"
#include "tests/support/tempdir.h"

#include <QApplication>
#include <QDialog>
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

namespace {

constexpr char kFiglio[] = "QUOREL_TEST_FIGLIO_SEGNALE";
const std::string kRtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Times;}}\\pard\\plain\\f0 Salvato.\\par}";

void Digita(TfEditor& editor, const QString& testo)
{
    editor.Editor().moveCursor(QTextCursor::End);
    editor.Editor().insertPlainText(testo);
}

// The program started by the test, with its folders under `dir`.
void Figlio(const std::filesystem::path& dir)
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
    // The signal comes while a dialog waits for the user.
    QTimer::singleShot(0, &finestra, [&finestra] {
        QDialog dialogo(&finestra);
        QTimer::singleShot(0, &dialogo, [] {
            std::fputs("pronto\n", stdout);
            std::fflush(stdout);
        });
        dialogo.exec();
    });
    QApplication::exec();
}

}  // namespace

TEST(UscitaSegnale, SigtermKeepsTheNoteAndTheSettingsAndLeavesTheDocument)
{
    if (qEnvironmentVariableIsSet(kFiglio)) {
        Figlio(qEnvironmentVariable(kFiglio).toStdString());
        return;
    }
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir / "utente");
    CartellaProgramma::ScriviCollezione(dir / "utente", "Studio");
    testsupport::writeFile(dir / "doc.rtf", kRtf);

    QProcess programma;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(kFiglio, QString::fromStdString(dir.path().string()));
    ambiente.insert("QT_QPA_PLATFORM", "offscreen");
    programma.setProcessEnvironment(ambiente);
    programma.start(
        QStringLiteral("/proc/self/exe"),
        {QStringLiteral("--gtest_filter=UscitaSegnale.SigtermKeepsTheNoteAndTheSettingsAndLeavesTheDocument")});
    ASSERT_TRUE(programma.waitForStarted(-1));
    QByteArray uscita;
    while (!uscita.contains("pronto\n") && programma.state() == QProcess::Running)
        if (programma.waitForReadyRead(-1))
            uscita += programma.readAllStandardOutput();
    ASSERT_TRUE(uscita.contains("pronto\n")) << uscita.toStdString() << programma.readAllStandardError().toStdString();
    ::kill(static_cast<pid_t>(programma.processId()), SIGTERM);
    ASSERT_TRUE(programma.waitForFinished(-1));
    uscita += programma.readAllStandardOutput();
    EXPECT_EQ(programma.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(programma.exitCode(), 0) << uscita.toStdString() << programma.readAllStandardError().toStdString();

    TNota note(dir / "utente");
    EXPECT_NE(note.Nota("Studio", "Gv 3:16").find("Nota non salvata"), std::string::npos);
    EXPECT_EQ(testsupport::readFile(dir / "doc.rtf"), kRtf);
    const QString impostazioni = QString::fromStdString((dir / "config" / "Quorel" / "Quorel.ini").string());
    ASSERT_TRUE(QFile::exists(impostazioni));
    EXPECT_TRUE(QSettings(impostazioni, QSettings::IniFormat).contains("FinestraPrincipale/Stato"));
}
