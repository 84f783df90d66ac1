#pragma once

#include <QStringList>
#include <QWidget>

class QAction;
class QCheckBox;
class QLabel;
class QPushButton;
namespace platform {
class Settings;
}

// The tip number as the settings keep it: its absolute value is the 1-based tip on show (or to show
// next), its sign says whether tips are shown at start.
namespace numerosuggerimento {
// The number brought inside a list of `quanti` tips (at least one), its sign kept. A number the
// window never writes (0, or one whose absolute value does not fit) selects the first tip and
// counts as "not at start".
int Normalizzato(int numero, int quanti);
// One step away from zero: the next tip, the sign kept.
int Successivo(int numero);
}  // namespace numerosuggerimento

// The tip window: one tip of the interface texts at a time, Next, and whether tips show at start.
// It frees itself on close and then writes the number of the tip to show next time.
class TfSuggerimento : public QWidget {
    Q_OBJECT

public:
    // `voce`: the Help menu's tip item, disabled while the window is open (hidden, with `separatore`,
    // when the language has no tips).
    TfSuggerimento(platform::Settings& registro, QAction* voce, QAction* separatore, QWidget* owner = nullptr);
    // Shows a new window; with no tips in the language it closes at once and gives nullptr.
    static TfSuggerimento* Apri(platform::Settings& registro, QAction* voce, QAction* separatore, QWidget* owner);
    ~TfSuggerimento() override;

    int Numero() const { return numero_; }
    QString TestoMostrato() const;

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    // A new interface language: the window speaks it, the same tip in the new words.
    void changeEvent(QEvent* evento) override;

private:
    void MostraSuggerimento();
    void ImpostaTesti();

    platform::Settings& registro_;
    QAction* voce_;
    QStringList suggerimenti_;
    int numero_ = 1;
    QLabel* labSuggTitle_ = nullptr;
    QLabel* labSugg_ = nullptr;
    QCheckBox* cbMostraSugg_ = nullptr;
    QPushButton* butProssSugg_ = nullptr;
    QPushButton* butChiudi_ = nullptr;
};
