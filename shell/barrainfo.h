#pragma once

#include <QObject>
#include <QString>

class QComboBox;
class QToolButton;
class TfPrincipale;

// The info toolbar: a passage or a word typed in its box, or asked for by the Tools menu, becomes
// the information report shown in the results window.
class TBarraInfo : public QObject {
    Q_OBJECT

public:
    explicit TBarraInfo(TfPrincipale& principale);

    // Builds and shows the report; true when it holds anything found.
    bool CreaInfoBrano(const QString& testo);
    // The Go button: the box's text, kept among the recent inputs when something was found.
    void Vai();
    // The Tools menu's item: the text from an input dialog, not kept.
    void ChiediTesto();

private:
    void Cambio();

    TfPrincipale& principale_;
    QComboBox* cbInfo_;
    QToolButton* tbutInfoVai_;
};
