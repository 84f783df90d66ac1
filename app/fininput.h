#pragma once

#include "app/finstandard.h"

#include <QStringList>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;

// The program's question box: a caption, a message, and a text, a choice from a list, or both.
// OK writes the answers into the caller's strings; Close, Esc or any other way out leaves them as
// they were. The caller makes it, runs Esegui and deletes it.
class TfFinInput : public TfFinStandard {
    Q_OBJECT

public:
    // The combo box's kinds: a list with a text of its own, or a list to choose from only.
    enum Stile { ListaModificabile = 0, SoloLista = 2 };

    // A text, starting as `risultato`.
    TfFinInput(QWidget* owner, const QString& titolo, const QString& messaggio, QString& risultato,
               const TSchemi* schemi);
    // A choice from `voci`, none chosen at first.
    TfFinInput(QWidget* owner, const QString& titolo, const QString& messaggio, const QStringList& voci, Stile stile,
               QString& risultato, const TSchemi* schemi);
    // An empty text above a choice from `voci`, `scelta` chosen when it is one of them.
    TfFinInput(QWidget* owner, const QString& titolo, const QString& messaggio, QString& risultato,
               const QStringList& voci, Stile stile, int scelta, QString& risultato2, const TSchemi* schemi);

    // Shows the box modally, centred on the screen, until it closes.
    void Esegui();
    // A check of the typed text on OK: what is wrong with it, or "" to take it. A text it refuses
    // is told in a warning and the box stays open for another.
    void ImpostaVerifica(std::function<QString(const QString&)> verifica);

signals:
    void Chiuso();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    TfFinInput(QWidget* owner, const QString& titolo, const QString& messaggio, QString& risultato, QString* risultato2,
               const TSchemi* schemi);
    void Lista(const QStringList& voci, Stile stile);
    void ImpostaControlli();
    void bEseguiClick();

    QLabel* labMessaggio;
    QLineEdit* edInput;
    QComboBox* cbInput;
    QString& Risultato;
    QString* Risultato2;
    std::function<QString(const QString&)> verifica_;
};
