#pragma once

#include "automation/vbscript/value.h"

#include <QObject>
#include <QPointer>

#include <memory>

// Text between the program (QString) and the interpreter (UTF-16 strings).
QString DaVbs(std::u16string_view testo);
std::u16string AVbs(const QString& testo);

// A QObject of the program as a VBScript object: members found without regard to case through
// its meta-object. `o.P` reads a property or calls a method without arguments, `o.P = v` writes a
// property, `o.P(i) = v` calls SetP(i, v); arguments left out take the C++ defaults; reference
// parameters (int&) are written back to the script's variables; a failure the program's object
// records reaches the script as a run-time error with the object's ProgID as its source.
class OggettoQt : public vbs::Object {
public:
    // The object stays its owner's.
    explicit OggettoQt(QObject* oggetto);
    // An object made for the script (CreateObject): it goes with its last reference.
    explicit OggettoQt(std::unique_ptr<QObject> oggetto);
    ~OggettoQt() override;

    std::u16string typeName() const override;
    vbs::Value invoke(std::u16string_view name, vbs::Access access, std::span<vbs::Value> args) override;
    bool hasMember(std::u16string_view name) const override;

    QObject* Oggetto() const { return oggetto_; }

private:
    vbs::Value Invoca(std::u16string_view name, vbs::Access access, std::span<vbs::Value> args);

    QPointer<QObject> oggetto_;
    std::unique_ptr<QObject> proprio_;
};
