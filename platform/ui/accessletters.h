#pragma once

#include <QObject>

namespace platform {

// While it lives, an access letter (Alt with a character) that no menu or control took types
// nothing in whatever box of the application has the keyboard: documents, lines, spin boxes,
// editable lists. AltGr still types.
class AccessLettersTypeNothing : public QObject {
public:
    explicit AccessLettersTypeNothing(QObject* parent);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
};

}  // namespace platform
