#pragma once

#include <QObject>
#include <QStringList>

// The navigation history shared by the browse windows: the references visited and the entry the
// user stands on. While Back or Forward moves a window the index holds -(entry) - 2, which tells
// the move that a jump is running.
class TCronologia : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    const QStringList& Voci() const { return voci_; }
    int Indice() const { return indice_; }
    void ImpostaIndice(int indice);
    // Adds a visited reference after the current entry, dropping the entries after it.
    void Aggiungi(const QString& voce);
    void RimuoviUltima();
    void Azzera();

signals:
    void Cambiata();

private:
    QStringList voci_;
    int indice_ = -1;
};
