#pragma once

#include <QList>
#include <QString>

// The type library: the interfaces of the objects as D-Bus introspection XML, kept in the
// program's resources and served as they are written. The bridge reads the members from the same
// text, so what a client is told and what it can call are one thing.
namespace automazione {

struct ArgomentoTipo {
    QString nome;
    QString tipo;  // a D-Bus signature of one type: "s", "i", "b", "o"
};

struct MembroTipo {
    QString nome;
    QList<ArgomentoTipo> ingresso;
    QList<ArgomentoTipo> uscita;

    QString FirmaIngresso() const;
};

struct InterfacciaTipo {
    QString nome;
    QString xml;  // the <interface> element
    QList<MembroTipo> membri;

    // nullptr when the interface has no member of that name.
    const MembroTipo* Membro(const QString& nome) const;
};

// The interface named `nome` ("Quorel.IRTF", "Quorel.ClassFactory", ...); throws
// std::invalid_argument for a name the program does not have.
const InterfacciaTipo& Interfaccia(const QString& nome);

}  // namespace automazione
