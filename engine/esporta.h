#pragma once

// The export of a translation: a folder of plain-text book files that the import reads back, or
// one OSIS XML document, and for a translation with roots the word-to-root list. Every file is
// built whole and written to a new file then renamed into place, so a failed export never leaves a
// file that looks complete; a cancelled one keeps the chapters done, each whole, and says so.

#include "engine/funzioneprogresso.h"
#include "engine/libri.h"
#include "platform/esito.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

// What the export reads of the translation. The main window fills it from the text engine, with
// the renderer under the export's output options for the verses. Verses are asked for by book
// position, never through a reference the user's abbreviations could send elsewhere.
struct SorgenteEsportazione {
    std::string nome;           // display name (Windows-1252)
    std::string abbreviazione;  // short name
    int lingua = -1;            // language code (VLingua)
    int nLibri = LibriSenzaDeuterocanonici;
    std::function<int(int posizione)> libroDiPosizione;
    std::function<int(int posizione)> nCapitoli;
    std::function<int(int posizione, int capitolo)> nVersetti;
    // The RTF document of one verse.
    std::function<std::string(int posizione, int capitolo, int versetto)> rtfVersetto;
    // An empty verse that the verse before it does not mark as empty (its source line held no
    // word but was not the empty line "."); none: every empty verse is marked.
    std::function<bool(int posizione, int capitolo, int versetto)> vuotoSenzaSegno;
    // Full name of a program book in the current book language: book files are named after it
    // and, unless nomeLibroMessaggi is given, the verses and chapters the outcome names.
    std::function<std::string(int libro)> nomeLibro;
    // Full name of a program book in the language of the messages that show the outcome.
    std::function<std::string(int libro)> nomeLibroMessaggi;
    std::function<bool(char)> letteraLingua;
    int nParole = 0;
    int nRadici = 0;
    std::function<std::string(int n)> vocaro;
    std::function<std::string(const std::string& parola)> radiceDiVocaro;
};

enum class FormaEsportazione { Testo = 1, Osis = 2 };

// What became of an export.
enum class CodiceEsportazione { Fatta, Annullata, CartellaNonCreata, FileNonScritto, VersioneNonTrovata };

// The outcome of an export and the places it names to the user.
struct EsitoEsportazione {
    platform::Esito<CodiceEsportazione> stato;
    std::filesystem::path cartella;  // the export folder
    std::filesystem::path file;      // the OSIS file; the file that failed
    std::error_code motivo;          // why it failed
    // Plain-text form: the verses (book name, chapter and verse, as "Genesi 1:2") whose text holds
    // a character the form reads as a mark; they are written as they are and do not read back so.
    std::vector<std::string> nonRileggibili;
    // A cancelled export keeps the chapters it wrote: the last of them ("Exodus 3"); empty when the
    // whole text was written and the word-to-root list was cancelled.
    std::string finoA;
};

// Exports into the folder "Testo" + the translation's name inside `base`. `anno` is the year
// written in the OSIS header.
EsitoEsportazione EsportaTraduzione(const SorgenteEsportazione& sorgente, FormaEsportazione forma,
                                    const std::filesystem::path& base, int anno, const FunzioneProgresso& progresso);

// A name taken from data as one file-name component (UTF-8): it can never leave the folder it
// is put in.
std::string NomeFileSicuro(std::string_view nome1252);

// Windows-1252 text as XML text or attribute value: markup characters escaped, every byte of 128
// or more a numeric character reference, control characters left out.
std::string TestoXml(std::string_view testo1252);

// The OSIS language code of a language code (VLingua); "" for none.
std::string_view LinguaOsisEsportazione(int lingua);
