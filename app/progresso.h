#pragma once

#include "platform/ui/nestedwait.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <optional>

class QLabel;
class QMdiArea;
class QProgressBar;
class QPushButton;
class TSchemi;

// The one progress window of the program: a title, a status line, a gauge and Close. While it
// shows the document windows are disabled; the running work lets events through between its
// steps and stops when Tag becomes 1. From Inizia to Termina a window or an object let go by those
// events stays whole until the work is over (also after Close, while the work runs to its check).
class TfProgresso : public QWidget {
    Q_OBJECT

public:
    // `area` holds the windows disabled while the work runs.
    TfProgresso(QWidget* owner, QMdiArea* area, const TSchemi* schemi);

    void Inizia();
    void Termina();

    // The gauge; a percentage shows at most 99 while the work runs.
    void SetMassimo(int massimo);
    void SetProgresso(int progresso);
    void SetPercentuale(int percentuale);
    void SetStato(const QString& testo);
    int Progresso() const;

    // 0 while the work runs, 1 once it is to stop.
    int Tag = 0;

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The window lives as long as the program: a new interface language gives it its texts.
    void changeEvent(QEvent* event) override;

private:
    void ImpostaTesti();
    void Annulla();
    // Hides the window and gives the document windows, the commands and the keyboard back.
    void Nascondi();
    void BloccaComandi(bool blocca);
    void RestituisciFuoco(bool attiva);

    QMdiArea* area_;
    QPixmap sfondo_;
    QLabel* Label1 = nullptr;
    QLabel* labStato = nullptr;
    QProgressBar* pbBar = nullptr;
    QPushButton* bChiudi = nullptr;
    std::optional<platform::NestedWait> attesa_;
    // What had the keyboard when the work began: it has it again when the work is over.
    QPointer<QWidget> fuoco_;
};

// Inizia for the life of the object and Termina when it goes, also when the work throws: the
// document windows must never stay disabled. The window may be gone by then (the program closing
// under a load), and a gone window has nothing left to give back.
class ProgressoInCorso {
public:
    explicit ProgressoInCorso(TfProgresso& progresso) : progresso_(&progresso) { progresso_->Inizia(); }
    ~ProgressoInCorso()
    {
        if (progresso_)
            progresso_->Termina();
    }
    ProgressoInCorso(const ProgressoInCorso&) = delete;
    ProgressoInCorso& operator=(const ProgressoInCorso&) = delete;

private:
    QPointer<TfProgresso> progresso_;
};
