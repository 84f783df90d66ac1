#pragma once

#include <QTimer>
#include <QWidget>

// Lines of text that run upwards through the panel one pixel a step, coming round again once
// they have left it.
class TTestoScorrevole : public QWidget {
    Q_OBJECT

public:
    TTestoScorrevole(const QString& testo, QWidget* padre = nullptr);

    QSize sizeHint() const override;
    // How far the text has run since it last entered at the bottom, in pixels.
    int Scarto() const { return scarto_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Passo();
    int AltezzaTesto() const;

    QString testo_;
    QTimer timer_;
    int scarto_ = 0;
};
