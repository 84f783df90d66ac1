#pragma once

#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QTextOption>

class QTextDocument;

// The lines a document shows, numbered from its top, each wrapped line one. Every block keeps in
// the document the number of lines it shows, so the line of a position is the sum the document
// keeps for the blocks before it (found without walking them) plus its line in its own block. Only
// the blocks changed since the last question are counted again: a key costs what its paragraph
// does, whatever the length of the document. A new width, wrap mode or font counts all again.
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
    void Cambiato(int da, int rimossi, int aggiunti);
    void Conta(QTextDocument& documento);

    QPointer<QTextDocument> documento_;
    QMetaObject::Connection cambio_;
    qreal larghezza_ = -1;
    QTextOption::WrapMode aCapo_ = QTextOption::WordWrap;
    QString font_;
    bool tutto_ = true;
    // The stretch changed since the last count; none while fine_ < inizio_.
    int inizio_ = 0;
    int fine_ = -1;
};
