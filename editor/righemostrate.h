#pragma once

#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QTextOption>

class QTextBlock;
class QTextDocument;

// The lines a document shows, numbered from its top, each wrapped line one. Every block keeps in
// the document the number of lines it shows, so the line of a position is the sum the document
// keeps for the blocks before it (found without walking them) plus its line in its own block. Only
// the blocks up to the one asked for are counted, and of those only the ones from the first change
// since the last question: a key costs what its paragraph does, whatever the length of the
// document, and a document just opened, its caret at the start, is not laid out whole at once for
// the line of its first character. A new width, wrap mode or font counts them all again.
class TRigheMostrate {
public:
    TRigheMostrate() = default;
    ~TRigheMostrate();
    TRigheMostrate(const TRigheMostrate&) = delete;
    TRigheMostrate& operator=(const TRigheMostrate&) = delete;

    struct Posto {
        int riga;        // from 0
        int inizioRiga;  // the position where the line starts
    };
    Posto Di(QTextDocument& documento, int posizione);

private:
    void Segui(QTextDocument& documento);
    void Cambiato(int da);
    // Counts the lines of the blocks up to `fino`.
    void Conta(QTextDocument& documento, const QTextBlock& fino);

    QPointer<QTextDocument> documento_;
    QMetaObject::Connection cambio_;
    qreal larghezza_ = -1;
    QTextOption::WrapMode aCapo_ = QTextOption::WordWrap;
    QString font_;
    bool tutto_ = true;
    // The blocks that start before this position are counted.
    int contati_ = 0;
};
