#pragma once

#include <QObject>
#include <QPointer>

class QComboBox;
class QMdiSubWindow;
class QToolButton;
class TfEditor;
class TfPrincipale;
struct ValoriBarra;

// The format toolbar and the status panels while an editor window is active: the controls show
// the format of the editor's selection and apply their changes to it; the editor's position
// line and link description go to the status bar. With no editor active the controls are off.
class TBarraFormato : public QObject {
    Q_OBJECT

public:
    explicit TBarraFormato(TfPrincipale& principale);

private:
    void FinestraAttiva(QMdiSubWindow* finestra);
    void MostraFormato();
    ValoriBarra Valori() const;
    void Carattere(int tipo, bool daCombo);

    TfPrincipale& principale_;
    QPointer<TfEditor> editor_;
    QComboBox* cbFontTipo_;
    QComboBox* cbFontDim_;
    QToolButton* tbutGrassetto_;
    QToolButton* tbutCorsivo_;
    QToolButton* tbutSotto_;
    QToolButton* tbutASinistra_;
    QToolButton* tbutACentro_;
    QToolButton* tbutADestra_;
    QToolButton* tbutElenco_;
    // A list choice applies at once; typed text waits for Enter.
    bool aggiornando_ = false;
};
