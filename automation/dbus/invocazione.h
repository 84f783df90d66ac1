#pragma once

#include "automation/dbus/libreriatipi.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <QVariantList>

#include <optional>

class QObject;

// How a member of the type library reaches the code: a member M is the invokable method M, whose
// parameters are the in arguments followed by one reference for each out argument after the
// first, and whose result is the first out argument; without such a method, M with no argument is
// the read of property M and SetM with one argument the write of property M. Types must match:
// "s" QString, "i" int, "b" bool.
namespace automazione {

struct Bersaglio {
    enum Tipo { Metodo, Lettura, Scrittura } tipo = Metodo;
    QMetaMethod metodo;
    QMetaProperty proprieta;
};

std::optional<Bersaglio> Risolvi(const QMetaObject& meta, const MembroTipo& membro);

// Calls the member; `argomenti` match its in arguments (FirmaIngresso). The results follow its out
// arguments.
QVariantList Invoca(QObject& oggetto, const Bersaglio& bersaglio, const MembroTipo& membro,
                    const QVariantList& argomenti);

}  // namespace automazione
