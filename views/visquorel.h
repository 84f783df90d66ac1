#pragma once

#include "views/vis.h"

#include <string>

class QScrollBar;
class TTesto;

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
    void GetPosizioneCima(int& libro, int& capitolo, int& versetto) const override;

protected:
    void Mostra(bool interattivo) override;
    void DisponiControlli() override;
    void TimStatoTick() override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    void DidascaliaCima() override;

private:
    void PortaVersettoInCima(const QString& nomeLibro);
    // The interlinear window and the right-to-left pane (visspeciali.cpp).
    void ImpostaSpeciale(TTesto& testo);
    void MostraInterlineare(TTesto& testo);
    void RiempiDestra();
    // The form in which the render writes the references of `testo`, whose options are the user's.
    int FormaRiferimentoMostrata(const TTesto& testo) const;
    bool TastoDiScorrimento(const QKeyEvent& tasto);

    QScrollBar* sbVersetto = nullptr;
    bool inScorrimento = false;
    bool inMostra = false;  // a render is running: it sets the caption itself
    int rotellaResto = 0;
    std::string nomeTesto;
    // 0 normal; 1 Greek above the translation; 2 the translation above the Greek.
    int interlineare = 0;
    std::string nomeBase;  // the Greek New Testament of an interlinear window
    bool ebraico = false;
};
