#pragma once

#include <QString>

#include <utility>
#include <vector>

class QTextDocument;

// Finding a text in a document's characters, whose positions are the document's positions
// (the raw text: a paragraph end counts one, as an object does).
struct OpzioniTrova {
    bool paroleIntere = false;
    bool maiuscole = false;  // match case
};

class RicercaTesto {
public:
    RicercaTesto(QString testo, QString cercato, OpzioniTrova opzioni);

    // The first occurrence starting at or after `da` and ending at or before `a`; -1 when none.
    int Trova(int da, int a) const;

    // Every occurrence, left to right, as a replace-all that goes on after each inserted text
    // finds them: a hit next to the one before it sees that one's replacement as its neighbour.
    std::vector<int> Tutte(const QString& sostituto) const;

private:
    bool Parola(QChar c) const { return c.isLetterOrNumber(); }
    bool Confini(int at, QChar prima) const;

    QString testo_;
    QString cercato_;
    OpzioniTrova opzioni_;
};

// Replaces the occurrences at `posizioni` (each `lunghezza` long, in increasing order) with
// `sostituto` in one undoable step; each replacement takes the format of the text it replaces.
// `testo` is the document's raw text the positions were found in.
void SostituisciPosizioni(QTextDocument& documento, const QString& testo, const std::vector<int>& posizioni,
                          int lunghezza, const QString& sostituto);
