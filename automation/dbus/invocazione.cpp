/*
 * Matches a type-library member against a QObject's meta-object and calls what it finds. Risolvi
 * tries a public method declared in the object's own class and falls back to a property of that
 * class; Invoca then takes the resulting Bersaglio with the same member, converts the incoming
 * variants to the signature types, builds the pointer array for QMetaObject::metacall and collects
 * the results.
 */
#include "automation/dbus/invocazione.h"

#include <QMetaObject>
#include <QObject>

#include <algorithm>
#include <vector>

namespace automazione {

namespace {

QMetaType TipoDi(const QString& firma)
{
    // Only "s", "i" and "b" map to a type; any other signature, "o" included, gives an invalid
    // QMetaType.
    if (firma == u"s")
        return QMetaType::fromType<QString>();
    if (firma == u"i")
        return QMetaType::fromType<int>();
    if (firma == u"b")
        return QMetaType::fromType<bool>();
    return QMetaType();
}

bool Corrisponde(const QMetaType& tipo, const QString& firma)
{
    // An invalid type never matches, even when the signature is unknown as well.
    return tipo.isValid() && tipo == TipoDi(firma);
}

std::optional<Bersaglio> Metodo(const QMetaObject& meta, const MembroTipo& membro)
{
    // Out arguments after the first become trailing reference parameters: two in and three out
    // arguments call for a method of four parameters that returns the first out.
    const qsizetype riferimenti = std::max<qsizetype>(membro.uscita.size() - 1, 0);
    // Starting at methodOffset leaves out methods inherited from base classes, so QObject's own
    // slots cannot be called.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod m = meta.method(i);
        if (m.methodType() != QMetaMethod::Method || m.access() != QMetaMethod::Public ||
            m.name() != membro.nome.toLatin1() || m.parameterCount() != membro.ingresso.size() + riferimenti)
            continue;
        // With no out arguments the method must return void.
        bool uguali = membro.uscita.isEmpty() ? m.returnMetaType() == QMetaType::fromType<void>()
                                              : Corrisponde(m.returnMetaType(), membro.uscita[0].tipo);
        for (qsizetype p = 0; uguali && p < membro.ingresso.size(); ++p)
            uguali = Corrisponde(m.parameterMetaType(static_cast<int>(p)), membro.ingresso[p].tipo);
        for (qsizetype r = 0; uguali && r < riferimenti; ++r) {
            const QByteArray tipo = m.parameterTypes().at(static_cast<int>(membro.ingresso.size() + r));
            // A reference parameter is compared by type name: "QString&" loses its "&" and must
            // name the out argument's type.
            uguali = tipo.endsWith('&') && TipoDi(membro.uscita[r + 1].tipo) == QMetaType::fromName(tipo.chopped(1));
        }
        if (uguali)
            return Bersaglio{Bersaglio::Metodo, m, {}};
    }
    return std::nullopt;
}

std::optional<Bersaglio> Proprieta(const QMetaObject& meta, const MembroTipo& membro)
{
    // A member named "SetX" with no in and one out argument counts as a read of property "SetX",
    // not a write.
    const bool lettura = membro.ingresso.isEmpty() && membro.uscita.size() == 1;
    const bool scrittura = membro.nome.startsWith(u"Set") && membro.ingresso.size() == 1 && membro.uscita.isEmpty();
    if (!lettura && !scrittura)
        return std::nullopt;
    const QString nome = lettura ? membro.nome : membro.nome.mid(3);
    const int indice = meta.indexOfProperty(nome.toLatin1().constData());
    // indexOfProperty gives -1 for an absent name; comparing with propertyOffset also rejects
    // inherited properties such as objectName.
    if (indice < meta.propertyOffset())
        return std::nullopt;
    const QMetaProperty p = meta.property(indice);
    const QString& tipo = lettura ? membro.uscita[0].tipo : membro.ingresso[0].tipo;
    if (!Corrisponde(p.metaType(), tipo) || (lettura ? !p.isReadable() : !p.isWritable()))
        return std::nullopt;
    return Bersaglio{lettura ? Bersaglio::Lettura : Bersaglio::Scrittura, {}, p};
}

QVariant Convertito(const QVariant& valore, const QString& firma)
{
    // The conversion works on a copy, so the caller's argument list is left as it came.
    QVariant v = valore;
    v.convert(TipoDi(firma));
    return v;
}

}  // namespace

std::optional<Bersaglio> Risolvi(const QMetaObject& meta, const MembroTipo& membro)
{
    if (std::optional<Bersaglio> metodo = Metodo(meta, membro))
        return metodo;
    return Proprieta(meta, membro);
}

QVariantList Invoca(QObject& oggetto, const Bersaglio& bersaglio, const MembroTipo& membro,
                    const QVariantList& argomenti)
{
    switch (bersaglio.tipo) {
    case Bersaglio::Lettura:
        return {bersaglio.proprieta.read(&oggetto)};
    case Bersaglio::Scrittura:
        // value(0) yields an invalid variant when the argument is missing, and that is what gets
        // converted and written.
        bersaglio.proprieta.write(&oggetto, Convertito(argomenti.value(0), membro.ingresso[0].tipo));
        return {};
    case Bersaglio::Metodo:
        break;
    }
    // The values live in variants of the parameters' own types; the call gets their addresses.
    std::vector<QVariant> valori;
    // The reserve keeps valori from reallocating while pointers into its variants are being taken;
    // a reallocation would move earlier variants and leave those pointers dangling.
    valori.reserve(static_cast<std::size_t>(membro.ingresso.size() + membro.uscita.size()));
    // Slot 0 of the metacall array is the return value; it stays null for a void method.
    std::vector<void*> puntatori{nullptr};
    QVariant risultato;
    if (!membro.uscita.isEmpty()) {
        // A default value of the out type gives metacall storage of the right type to write the
        // result into.
        risultato = QVariant(TipoDi(membro.uscita[0].tipo));
        puntatori[0] = risultato.data();
    }
    for (qsizetype i = 0; i < membro.ingresso.size(); ++i) {
        // A missing argument arrives as an invalid variant, converted like any other.
        valori.push_back(Convertito(argomenti.value(i), membro.ingresso[i].tipo));
        puntatori.push_back(valori.back().data());
    }
    for (qsizetype i = 1; i < membro.uscita.size(); ++i) {
        valori.emplace_back(TipoDi(membro.uscita[i].tipo));
        puntatori.push_back(valori.back().data());
    }
    QMetaObject::metacall(&oggetto, QMetaObject::InvokeMetaMethod, bersaglio.metodo.methodIndex(), puntatori.data());
    QVariantList risultati;
    if (!membro.uscita.isEmpty())
        risultati.append(risultato);
    // Entries from ingresso.size() onward are the reference outs, appended after the result in out
    // order.
    for (std::size_t i = static_cast<std::size_t>(membro.ingresso.size()); i < valori.size(); ++i)
        risultati.append(valori[i]);
    return risultati;
}

}  // namespace automazione
