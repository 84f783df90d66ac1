#pragma once

#include "app/finestracollezione.h"
#include "views/vis.h"

#include <string>

// The browse window of a note collection: the note the collection holds for the window's verse.
// The window named with interface text 318 shows, verse by verse, the notes of every collection
// the program lists, each under its collection's name.
class TfVisColl : public TfVis, public FinestraCollezione {
    Q_OBJECT

public:
    TfVisColl(ContestoApplicazione& contesto, QWidget* owner, const QString& collezione);

    // The key of a verse's note: book in 2 digits, chapter and verse in 3, zero-padded.
    static std::string ChiaveNota(int libro, int capitolo, int versetto);
    // The collection shown, as the window was opened with it.
    const QString& Collezione() const override { return collezione_; }

protected:
    void Mostra(bool interattivo) override;

private:
    std::string NoteDiTutte(const std::string& chiave) const;

    QString collezione_;
    int caricamenti_ = 0;  // the showings begun
};
