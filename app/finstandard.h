#pragma once

#include <QPixmap>
#include <QWidget>

class QFrame;
class QPushButton;
class TSchemi;

// The frame the program's dialogs and tool windows share: a bevel round the content, OK, Close
// and Help, colours, sizes and background picture from the appearance scheme.
class TfFinStandard : public QWidget {
    Q_OBJECT

public:
    TfFinStandard(QWidget* owner, const TSchemi* schemi);

protected:
    void paintEvent(QPaintEvent* event) override;

    const TSchemi* Schemi;
    QPixmap Sfondo;
    QFrame* Bevel1 = nullptr;
    QPushButton* bEsegui = nullptr;
    QPushButton* bChiudi = nullptr;
    QPushButton* bGuida = nullptr;
};

// Tiles `picture` from the top-left corner over `widget`; nothing for an empty picture.
void DisegnaSfondo(QWidget& widget, const QPixmap& picture);
// Gives `finestra` the window colour of the scheme and loads the scheme's window picture into
// `sfondo`, which the window then tiles with DisegnaSfondo.
void ColoriFinestra(QWidget& finestra, const TSchemi& schemi, QPixmap& sfondo);
