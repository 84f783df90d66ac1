#pragma once

#include <QList>
#include <QString>

// The type library: the interfaces of the objects as D-Bus introspection XML, kept in the
// program's resources and served as they are written but for the help strings. The bridge reads the
// members from the same text, so what a client is told and what it can call are one thing.
//
// A help string is stored in Italian with the number of its interface text
// (<annotation name="Quorel.HelpString" value="..." testo="9540"/>): a client is told it in the
// interface language.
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
    QString xml;  // the <interface> element, as stored
    QList<MembroTipo> membri;

    // The <interface> element as a client is told it: each help string in the interface language
    // (the stored Italian when the language has none), the text numbers left out.
    QString XmlServito() const;

    // nullptr when the interface has no member of that name.
    const MembroTipo* Membro(const QString& nome) const;
};

// The interface named `nome` ("Quorel.IRTF", "Quorel.ClassFactory", ...); throws
// std::invalid_argument for a name the program does not have.
const InterfacciaTipo& Interfaccia(const QString& nome);

}  // namespace automazione
