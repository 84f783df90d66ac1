/*
 * Sets up a throwaway program folder in a temporary directory for the view tests. The folder holds
 * English interface texts, a link to the build's data and a generated translation "Prova", and the
 * settings file is reset to a fixed state. ProgrammaProva writes the folder and resets the
 * settings in its constructor, so both are ready before Avvia builds a main window on them. Chiudi
 * and Avvia can repeat on the same folder, and the destructor frees the window before deleting the
 * settings file. The free helpers pump the Qt event loop or send key events to drive the windows.
 */
#include "tests/views/programmaprova.h"

#include "platform/ui/settings.h"
#include "tests/notes/fixture.h"
#include "tests/support/fixturetraduzione.h"
#include "views/vis.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSettings>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

const char* const kParole[] = {"light", "water", "earth", "heaven", "seed",  "fruit", "beast",  "night",
                               "day",   "grass", "tree",  "man",    "woman", "river", "garden", "stone"};

// Each of the nine words is picked by (c*7 + v*3 + k*5) % 16; for c=1, v=1, k=0 that is 10, so
// Genesis 1:1 begins "And tree". The " c<c>x<v>." ending makes every verse's text distinct.
std::string Versetto(int c, int v)
{
    std::string testo = "And";
    for (int k = 0; k < 9; ++k)
        testo += std::string(" ") + kParole[(c * 7 + v * 3 + k * 5) % 16];
    // Exodus chapters are numbered from 101 here, so this is Exodus 2:4.
    if (c == 102 && v == 4)
        testo += " Jordan";  // the one word found in a single verse
    return testo + " c" + std::to_string(c) + "x" + std::to_string(v) + ".";
}

testsupport::FixtureChapter Capitolo(int c, int versetti)
{
    testsupport::FixtureChapter capitolo;
    for (int v = 1; v <= versetti; ++v)
        capitolo.push_back(testsupport::verse(Versetto(c, v)));
    return capitolo;
}

// The chapter numbers given to Versetto are offset by 100 for Exodus and 200 for Revelation, so
// the text of a verse tells its book.
testsupport::FixtureTranslation TraduzioneProva()
{
    testsupport::FixtureTranslation traduzione;
    traduzione.name = "Prova";
    testsupport::FixtureBook genesi, esodo, apocalisse;
    for (int c = 1; c <= 10; ++c)
        genesi.push_back(Capitolo(c, 12));
    for (int c = 1; c <= 3; ++c)
        esodo.push_back(Capitolo(100 + c, 5));
    for (int c = 1; c <= 22; ++c)
        apocalisse.push_back(Capitolo(200 + c, 21));
    traduzione.books = {genesi, esodo};
    // Books 3 to 65 are left empty, so the push_back makes Revelation the 66th book.
    traduzione.books.resize(65);
    traduzione.books.push_back(apocalisse);
    return traduzione;
}

void ScriviProgramma(const std::filesystem::path& cartella)
{
    std::filesystem::create_directories(cartella / "lang");
    std::ofstream lingua(cartella / "lang" / "qrlinten.txt", std::ios::binary);
    // Each line is a numeric text id, a tab, then the text; only these ids have English texts in
    // the test program.
    lingua << "1\tQuorel\n7080\tBack\n7085\tForward\n7087\t: \n7012\tNot recognised: %s\n7013\tNothing found\n"
              "3410\tEmpty\n3420\tSyntax error at %s\n3430\tRound brackets\n3440\tSquare brackets\n";
    std::filesystem::create_directory_symlink(std::filesystem::path(QUOREL_INSTALL_DIR) / "data", cartella / "data");
    testsupport::writeTranslation(cartella / "datiProva", TraduzioneProva());
}

// Deleting the ini file first means only the values written below survive into the new run:
// book-name language 1 and a 900×700 main window with state 0.
void AzzeraImpostazioni()
{
    QFile::remove(QSettings(QSettings::IniFormat, QSettings::UserScope, "Quorel", "Quorel").fileName());
    platform::Settings registro;
    registro.writeInteger("Libri", "LinguaDiLibri", 1);
    registro.writeInteger("FinestraPrincipale", "Stato", 0);
    registro.writeInteger("FinestraPrincipale", "Larghezza", 900);
    registro.writeInteger("FinestraPrincipale", "Altezza", 700);
    // Flushed so that a window created afterwards reads these values from the file.
    registro.sync();
}

}  // namespace

QString ProgrammaProva::TestoGenesi(int c, int v)
{
    return QString::fromStdString(Versetto(c, v));
}

ProgrammaProva::ProgrammaProva()
{
    ScriviProgramma(cartella_.path());
    AzzeraImpostazioni();
}

void ProgrammaProva::ConRadici()
{
    // Rewrites the same "datiProva" folder the constructor wrote, with two words given roots.
    testsupport::FixtureTranslation traduzione = TraduzioneProva();
    traduzione.roots = {{"light", "lux"}, {"water", "aqua"}};
    testsupport::writeTranslation(cartella_.path() / "datiProva", traduzione);
}

void ProgrammaProva::ConAppunti()
{
    std::filesystem::create_directories(cartella_.path() / "utente");
    // One offset and one NUL-terminated text make a collection of exactly one note.
    fixture::Collection(cartella_.path() / "utente", "Appunti", "Titolo\r\n", fixture::Offsets({0}),
                        std::string("Testo") + '\0');
}

void ProgrammaProva::InLingua(const char* lingua)
{
    std::filesystem::copy_file(std::filesystem::path(QUOREL_INSTALL_DIR) / "lang" / lingua,
                               cartella_.path() / "lang" / lingua, std::filesystem::copy_options::overwrite_existing);
    platform::Settings registro;
    registro.writeString("Interfaccia", "LinguaDLL", lingua);
    registro.sync();
}

// The window is destroyed first, then the settings file is deleted, so the next test starts
// without one.
ProgrammaProva::~ProgrammaProva()
{
    principale_.reset();
    QFile::remove(QSettings(QSettings::IniFormat, QSettings::UserScope, "Quorel", "Quorel").fileName());
}

TfPrincipale& ProgrammaProva::Avvia()
{
    AmbientePrincipale ambiente;
    ambiente.dirProgramma = QString::fromStdString(cartella_.path().string()) + "/";
    ambiente.dirUtente = ambiente.dirProgramma + "utente/";
    // Only the ConGuida path keeps the default help folder; otherwise it points at "help/", which
    // ScriviProgramma never creates.
    if (!guida_)
        ambiente.dirGuida = ambiente.dirProgramma + "help/";
    principale_ = std::make_unique<TfPrincipale>(ambiente);
    principale_->show();
    return *principale_;
}

void ProgrammaProva::Chiudi()
{
    // close() runs the window's own close handling before reset() destroys it.
    principale_->close();
    principale_.reset();
}

QList<TfVis*> ProgrammaProva::Finestre() const
{
    return TfVis::Finestre(principale_->Contesto());
}

TfVis* ProgrammaProva::Attiva() const
{
    return TfVis::DiFinestra(principale_->findChild<QMdiArea*>("ClientMDI")->currentSubWindow());
}

QComboBox& ProgrammaProva::Riferimento() const
{
    return *principale_->findChild<QComboBox*>("cbNavRiferimento");
}

void ProgrammaProva::Digita(const QString& riferimento)
{
    Riferimento().setEditText(riferimento);
    Premi(Riferimento(), Qt::Key_Return);
}

void ImpostaCronologia(TCronologia& cronologia, const QStringList& voci, int indice)
{
    cronologia.Azzera();
    for (const QString& voce : voci)
        cronologia.Aggiungi(voce);
    cronologia.ImpostaIndice(indice);
}

// The condition is checked before any events are processed, so one that already holds returns at
// once. Each round processes events for up to 20 ms, so a timeout can come slightly after
// `millisecondi`.
bool Aspetta(const std::function<bool()>& fatto, int millisecondi)
{
    QElapsedTimer tempo;
    tempo.start();
    while (!fatto()) {
        if (tempo.elapsed() > millisecondi)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

bool AspettaMostra(TfVis& vis)
{
    return Aspetta([&vis] { return vis.Mostrata(); });
}

Posizione PosizioneDi(const TfVis& vis)
{
    Posizione p{};
    vis.GetPosizione(p.libro, p.capitolo, p.versetto);
    return p;
}

void ConUnaFinestra::SetUp()
{
    programma.Avvia();
    // An ASSERT failure here ends SetUp, and gtest then skips the test body.
    ASSERT_EQ(programma.Finestre().size(), 1);
    vis = programma.Finestre().front();
    ASSERT_TRUE(AspettaMostra(*vis));
}

// Both events go through sendEvent, so they are handled before Premi returns.
void Premi(QWidget& destinatario, int tasto, Qt::KeyboardModifiers modificatori)
{
    QKeyEvent giu(QEvent::KeyPress, tasto, modificatori);
    QApplication::sendEvent(&destinatario, &giu);
    QKeyEvent su(QEvent::KeyRelease, tasto, modificatori);
    QApplication::sendEvent(&destinatario, &su);
}
