#pragma once

#include <QPixmap>
#include <QWidget>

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

// Tiles `picture` from the top-left corner over `widget`; nothing for an empty picture.
void DisegnaSfondo(QWidget& widget, const QPixmap& picture);
// Gives `finestra` the window colour of the scheme and loads the scheme's window picture into
// `sfondo`, which the window then tiles with DisegnaSfondo.
void ColoriFinestra(QWidget& finestra, const TSchemi& schemi, QPixmap& sfondo);
