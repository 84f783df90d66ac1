#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The find dialog of an editor window, or with `sostituzione` its replace dialog. Not modal: it
// stays beside the document and reports each request by a signal.
class TdlgTrova : public QDialog {
    Q_OBJECT

public:
    TdlgTrova(bool sostituzione, QWidget* owner);

    QString TestoTrova() const;
    void ImpostaTestoTrova(const QString& testo);
    QString TestoSostituisci() const;
    bool ParoleIntere() const;
    bool Maiuscole() const;

signals:
    void Trova();
    // `tutto`: the user asked for Replace All.
    void Sostituisci(bool tutto);

protected:
    // The dialog lives as long as its window: a new interface language gives it its texts.
    void changeEvent(QEvent* event) override;

private:
    void AggiornaPulsanti();
    void ImpostaTesti();

    bool sostituzione_;
    QLabel* etiTrova_;
    QLabel* etiSostituisci_ = nullptr;
    QLineEdit* edTrova_;
    QLineEdit* edSostituisci_ = nullptr;
    QCheckBox* cbParole_;
    QCheckBox* cbMaiuscole_;
    QPushButton* bTrova_;
    QPushButton* bSostituisci_ = nullptr;
    QPushButton* bTutto_ = nullptr;
    QPushButton* bChiudi_;
};
