#pragma once

// The information report on a passage or a word, as one RTF document: for a passage its text in
// every translation, the roots occurring in it when it is long, and the notes on it of every note
// collection; for a word its search result and, from every collection, the note titled with the
// word or its root, or the notes that contain it.

#include "engine/rifcodificato.h"

#include <functional>
#include <string>
#include <vector>

class TTesto;

// The progress window as the report sees it; texts in the engine's coding.
class TProgressoInfo {
public:
    virtual ~TProgressoInfo() = default;
    virtual void Inizia(int massimo) = 0;
    virtual void Stato(const std::string& testo) = 0;
    virtual void Passo() = 0;
    // Lets pending events through; true once the user has cancelled.
    virtual bool Annullato() = 0;
    virtual void Termina() = 0;
};

struct TRichiestaInfo {
    std::string testo;                    // a passage or a word, as typed
    std::vector<std::string> traduzioni;  // the installed translations, in the program's order
    std::string traduzioneCorrente;
    std::string collezionePredefinita;
    std::vector<std::string> collezioni;  // the note collections of the note menu, in its order
    std::string traduzionePredefinita;    // used for the notes when no translation reads the passage
    std::function<std::string(int)> testoInterfaccia;
    // The key tools' root list of the passages in a reference format, and their sort of a key's lines
    // (minimum count, language code). None: the root sections are left out.
    std::function<std::string(const ElencoBrani& brani, int formato)> chiaveRadici;
    std::function<std::string(const std::vector<std::string>& righe, int minimo, int lingua)> ordinaChiave;
};

struct TRapportoInfo {
    bool trovato = false;  // a passage text, a root list, a search result or a note
    std::string titolo;
    std::string rtf;
};

// A text with any of the digits 1 to 9 is a passage, any other a word.
bool InfoDiBrano(const std::string& testo);

// The word that a word report searches: lower case, without what comes before its first letter and
// from the first character that is not a letter on.
std::string ParolaInfo(const std::string& testo);

// Builds the report of a non-empty text. The engine's output options and current translation are
// put back when it returns, also by an exception (a report too long for a document).
TRapportoInfo CreaInfoBrano(TTesto& testo, const TRichiestaInfo& richiesta, TProgressoInfo& progresso);
