#pragma once

#include <QMap>
#include <QObject>
#include <QString>

// A small object in the manner of the program's automation objects: an indexed property with its
// setter, a plain property, a default argument, an out parameter, a method without arguments; and
// what the script wrote, each value followed by "|".
class OggettoProva : public QObject {
    Q_OBJECT
    Q_PROPERTY(int FormatoTesto READ FormatoTesto WRITE SetFormatoTesto)

public:
    Q_INVOKABLE QString Libro(int i) const { return libri.value(i); }
    Q_INVOKABLE void SetLibro(int i, const QString& nome) { libri[i] = nome; }
    int FormatoTesto() const { return formato; }
    void SetFormatoTesto(int v)
    {
        if ((v & 0xFF) >= 1 && (v & 0xFF) <= 3)
            formato = v & 0xFF;
    }
    Q_INVOKABLE QString FormattaRiferimento(const QString& rif, int libro = 1) const
    {
        return rif + "@" + QString::number(libro);
    }
    Q_INVOKABLE QString RicercaE(const QString& frase, const QString&, int& errore) const
    {
        errore = frase.isEmpty() ? 3 : 0;
        return "{\\rtf1}";
    }
    Q_INVOKABLE int nParole() const { return 12345; }
    Q_INVOKABLE void Scrivi(const QString& testo) { scritto += testo + "|"; }

    QMap<int, QString> libri;
    int formato = 1;
    QString scritto;
};
