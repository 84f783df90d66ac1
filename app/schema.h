#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QStringList>

// One appearance scheme: the folder Schemi/<name>/ of a base folder, with the settings of
// impostazioni.txt and a picture <key>.bmp per picture key.
class TSchema {
public:
    // What a size lookup gives for a key that is missing or not an integer.
    static constexpr int kAssente = static_cast<int>(0xFB23CAEF);

    TSchema(const QString& nome, const QString& base);

    const QString& Nome() const { return nome_; }
    int GetIntero(const QString& chiave, int predefinito) const;
    int GetDimensione(const QString& chiave) const;
    QColor GetColore(const QString& chiave, const QColor& predefinito) const;
    // Leaves `bitmap` as it is when the scheme has no such picture or it does not load.
    void GetBitmap(QPixmap& bitmap, const QString& chiave) const;

    // The settings lines as the scheme keeps them: comments and blanks gone, lines without "="
    // dropped.
    static QStringList PulisciRighe(const QStringList& righe);

private:
    // The text after the first "=" of the first line of the key; null when none.
    QString Valore(const QString& chiave) const;

    QString nome_;
    QString cartella_;
    QStringList righe_;
};
