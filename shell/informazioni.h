#pragma once

#include <QDialog>

// The about box: title, version, the program's web address (opened on click) and the contact lines.
class TfInfo : public QDialog {
    Q_OBJECT

public:
    explicit TfInfo(QWidget* owner = nullptr);
};
