#pragma once

#include <QPixmap>
#include <QWidget>

#include <initializer_list>

class ContestoApplicazione;
class QFrame;
class QMenu;
class QPushButton;
class TSchemi;

// The frame the program's dialogs and tool windows share: a bevel round the content, OK, Close
// and Help, colours, sizes and background picture from the appearance scheme. It behaves as a
// dialog: Enter presses OK (or the focused button), Escape presses Close, F1 and Help open the
// help topic the derived window gives, and the context menu of its controls offers their help.
class TfFinStandard : public QWidget {
    Q_OBJECT

public:
    TfFinStandard(QWidget* owner, const TSchemi* schemi);

    // Help and F1 open the topic of `contestoGuida` through the window services of `contesto`;
    // a window whose topic changes (a page of its own) calls it again.
    void ImpostaGuida(const ContestoApplicazione& contesto, int contestoGuida);
    int ContestoGuida() const { return contestoGuida_; }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Lays the window out by its texts, once the content stands in a layout of Bevel1: the bevel
    // above, the buttons in a row under it on the right (`aSinistra` on the left), the window as
    // large as they need. The scheme's sizes stay as least sizes; its places of the bevel and the
    // buttons no longer count.
    void Impagina(std::initializer_list<QWidget*> aSinistra = {});
    // The context Help reaches, for the dialogs this one opens; nullptr until ImpostaGuida.
    const ContestoApplicazione* ContestoGuidaServizi() const { return contesto_; }

    const TSchemi* Schemi;
    QPixmap Sfondo;
    QFrame* Bevel1 = nullptr;
    QPushButton* bEsegui = nullptr;
    QPushButton* bChiudi = nullptr;
    QPushButton* bGuida = nullptr;
    QMenu* pmGR = nullptr;

private:
    void bGuidaClick();
    void pmGRItemClick();

    const ContestoApplicazione* contesto_ = nullptr;
    int contestoGuida_ = 0;
    QWidget* controlloGuida_ = nullptr;
};

// A button as narrow as its short caption ("...", ">>") allows, where the style would make it wide.
void PulsanteStretto(QPushButton& pulsante);
// Tiles `picture` from the top-left corner over `widget`; nothing for an empty picture.
void DisegnaSfondo(QWidget& widget, const QPixmap& picture);
// Gives `finestra` the window colour of the scheme and loads the scheme's window picture into
// `sfondo`, which the window then tiles with DisegnaSfondo. Its texts (labels, check boxes, titles,
// and those of the controls drawn on the button face) take colours readable on what they stand on:
// light ones on a dark window.
void ColoriFinestra(QWidget& finestra, const TSchemi& schemi, QPixmap& sfondo);
