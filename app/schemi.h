#pragma once

#include "app/schema.h"

#include <memory>
#include <vector>

// The appearance schemes found in the program folder and the data CD's folder, and the current
// one. Every getter gives the caller's default when no scheme is current or it lacks the key.
class TSchemi {
public:
    // Both folders end with "/"; the CD folder may be empty. `scala` is the screen's pixels per
    // inch over 96.
    TSchemi(const QString& dirProgramma, const QString& dirCD, float scala);

    // The names sorted ignoring case, as comma text (a name with a blank, a comma, a quote or a
    // control character between double quotes, its quotes doubled).
    QString GetNomiSchemi() const;
    QString GetSchema() const;
    // Exact name; any other makes no scheme current.
    void SetSchema(const QString& nome);

    int GetIntero(const QString& chiave, int predefinito) const;
    // Scaled by the screen and truncated toward zero.
    int GetDimensione(const QString& chiave, int predefinito) const;
    QColor GetColore(const QString& chiave, const QColor& predefinito) const;
    void GetBitmap(QPixmap& bitmap, const QString& chiave) const;

private:
    const TSchema* Corrente() const;

    std::vector<std::unique_ptr<TSchema>> schemi_;
    int corrente_ = -1;
    float scala_;
};
