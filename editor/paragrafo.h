#pragma once

#include "app/finstandard.h"
#include "editor/formatoselezione.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTextBlockFormat;

// A paragraph's attributes as the paragraph dialog edits them, lengths in points.
struct AttributiParagrafo {
    Allineamento allineamento = Allineamento::Sinistra;
    bool elenco = false;
    double primaRiga = 0;  // where the first line starts, from the left margin
    double scarto = 0;     // where the following lines start, relative to the first line
    double destra = 0;     // right indent
};

// Points shown as centimetres, rounded to 0.05; centimetres typed turned into whole points.
double Centimetri(double punti);
int Punti(double centimetri);

// Between a paragraph of the document and the attributes (document lengths are pixels at 96
// per inch).
AttributiParagrafo AttributiDi(const QTextBlockFormat& formato, bool elenco);
void ApplicaAttributi(QTextBlockFormat& formato, const AttributiParagrafo& attributi);

// The paragraph dialog: indents in centimetres, alignment and bullets. OK writes the values into
// the attributes and clears the cancel flag; Close leaves both as they were.
class TfParagrafo : public TfFinStandard {
    Q_OBJECT

public:
    TfParagrafo(AttributiParagrafo& paragrafo, bool& annullato, const TSchemi* schemi);

    // Shows the dialog modally until it closes.
    void Esegui();

signals:
    void Chiuso();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void bEseguiClick();

    AttributiParagrafo& Paragrafo;
    bool& Annullato;
    QLineEdit* edSinistra;
    QLineEdit* edPrima;
    QLineEdit* edDestra;
    QRadioButton* rbAllinea1;
    QRadioButton* rbAllinea2;
    QRadioButton* rbAllinea3;
    QCheckBox* cbPuntiElenco;
};
