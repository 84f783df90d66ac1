#pragma once

#include "shell/principale.h"
#include "tests/support/tempdir.h"

#include <QString>

#include <filesystem>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

class TfVis;
class QComboBox;

// A program folder with English interface texts, the program's book names and a translation
// "Prova" (Genesis 10 chapters of 12 verses, Exodus 3 of 5, Revelation 22 of 21), and the main
// window started on it with English book names. Settings start empty.
class ProgrammaProva {
public:
    ProgrammaProva();
    ~ProgrammaProva();

    // Builds and shows the main window (again after Chiudi). The program has no help unless
    // ConGuida was called: then it has the help the build compiled.
    TfPrincipale& Avvia();
    void ConGuida() { guida_ = true; }
    // The translation has roots (two of its words have one), as the windows that offer roots show.
    void ConRadici();
    // The user's data folder holds a collection "Appunti" of one note, so the windows over
    // collections have one to show.
    void ConAppunti();
    // The program starts in the interface language of the build's file `lingua` (qrlintit.txt ...).
    void InLingua(const char* lingua);
    // Closes the main window as the user would, which saves the browse windows, and frees it.
    void Chiudi();
    TfPrincipale& Principale() { return *principale_; }
    const std::filesystem::path& Cartella() const { return cartella_.path(); }

    QList<TfVis*> Finestre() const;
    TfVis* Attiva() const;
    // Types a reference into the navigation box and presses Enter.
    void Digita(const QString& riferimento);
    QComboBox& Riferimento() const;

    // The text of verse `v` of chapter `c` of Genesis as the fixture writes it.
    static QString TestoGenesi(int c, int v);

private:
    testsupport::TempDir cartella_;
    std::unique_ptr<TfPrincipale> principale_;
    bool guida_ = false;
};

// Gives the history these entries with the user standing on entry `indice`.
void ImpostaCronologia(TCronologia& cronologia, const QStringList& voci, int indice);
// Runs the event loop until `fatto` holds or `millisecondi` pass; true when it holds.
bool Aspetta(const std::function<bool()>& fatto, int millisecondi = 2000);
// Waits for the first render of the window.
bool AspettaMostra(TfVis& vis);
void Premi(QWidget& destinatario, int tasto, Qt::KeyboardModifiers modificatori = Qt::NoModifier);

struct Posizione {
    int libro, capitolo, versetto;
    bool operator==(const Posizione&) const = default;
};
// Where the browse window stands: book, chapter and verse.
Posizione PosizioneDi(const TfVis& vis);

// The test program started with its one browse window shown.
class ConUnaFinestra : public ::testing::Test {
protected:
    void SetUp() override;

    ProgrammaProva programma;
    TfVis* vis = nullptr;
};
