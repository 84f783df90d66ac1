#pragma once

#include "views/vis.h"

class QScrollBar;

// The browse window of one translation: six chapters from the current one, a verse scroll bar over
// the whole translation, and scrolling that shifts the loaded chapters at either end.
class TfVisQuorel : public TfVis {
    Q_OBJECT

public:
    // Scroll actions, numbered as the scroll bar reports them.
    enum Scorrimento {
        RigaSu = 0,
        RigaGiu = 1,
        PaginaSu = 2,
        PaginaGiu = 3,
        Cursore = 4,
        Inizio = 6,
        Fine = 7,
    };

    TfVisQuorel(ContestoApplicazione& contesto, QWidget* owner, int traduzione);
    // At a position, stored as given and pushed onto the history.
    TfVisQuorel(ContestoApplicazione& contesto, QWidget* owner, int traduzione, int libro, int capitolo, int versetto);

    void ImpostaTraduzione(int t);
    void SpostaCapitoli(int righe);
    int RigheInPagina() const;
    void Scorri(int codice);
    QScrollBar* BarraVersetti() const { return sbVersetto; }
    void PreparaMenu(QMenu& menu) override;

protected:
    void Mostra(bool interattivo) override;
    void DisponiControlli() override;
    void TimStatoTick() override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void PortaVersettoInCima(const QString& nomeLibro);
    bool TastoDiScorrimento(const QKeyEvent& tasto);

    QScrollBar* sbVersetto = nullptr;
    bool inScorrimento = false;
    int rotellaResto = 0;
};
