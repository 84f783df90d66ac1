/*
 * Bridges program QObjects into the VBScript interpreter. OggettoQt::invoke clears the automation
 * object's last error, then Invoca finds the member by lower-case name in a per-class table from
 * MembriDi. DaValore converts each script value to the C++ parameter type, Chiama calls through
 * QMetaObject::metacall, and Valore turns the result and any reference parameters back into script
 * values. A failure the object recorded during the call is then raised in the script.
 */
#include "automation/script/pontevbs.h"

#include "automation/objects/oggettoautomazione.h"
#include "automation/vbscript/errors.h"

#include <QHash>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QVariant>

#include <vector>

namespace {

// The members of a class by their lower-case names, made once per class.
struct Membri {
    // A method name maps to a list because overloads and default-argument variants share it; a
    // property name maps to one index.
    QHash<QString, QList<int>> metodi;
    QHash<QString, int> proprieta;
};

const Membri& MembriDi(const QMetaObject& meta)
{
    // Tables are kept per meta-object for the program's life and never removed, so each class is
    // scanned only once.
    static QHash<const QMetaObject*, Membri> cache;
    auto trovato = cache.find(&meta);
    if (trovato != cache.end())
        return *trovato;
    Membri membri;
    // Counting starts past QObject's own properties and methods, so objectName, deleteLater and
    // the like cannot be reached from a script.
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta.propertyCount(); ++i)
        membri.proprieta.insert(QString::fromLatin1(meta.property(i).name()).toLower(), i);
    for (int i = QObject::staticMetaObject.methodCount(); i < meta.methodCount(); ++i) {
        const QMetaMethod metodo = meta.method(i);
        // Signals and non-public methods are left out, while public slots and invokables remain.
        if (metodo.access() == QMetaMethod::Public && metodo.methodType() != QMetaMethod::Signal)
            membri.metodi[QString::fromLatin1(metodo.name()).toLower()].append(i);
    }
    return *cache.insert(&meta, std::move(membri));
}

vbs::Value Valore(const QVariant& v)
{
    switch (v.metaType().id()) {
    case QMetaType::UnknownType:
    case QMetaType::Void:
        return {};
    case QMetaType::Bool:
        return vbs::Value::boolean(v.toBool());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::UChar:
        return vbs::Value::longValue(v.toInt());
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return vbs::Value::number(v.toDouble());
    case QMetaType::QString:
        return vbs::Value::string(AVbs(v.toString()));
    default:
        break;
    }
    // A QObject pointer is wrapped without ownership, so the script's reference does not keep the
    // object alive. Any other type becomes its text.
    if (v.metaType().flags() & QMetaType::PointerToQObject) {
        QObject* oggetto = v.value<QObject*>();
        return vbs::Value::object(oggetto ? std::make_shared<OggettoQt>(oggetto) : nullptr);
    }
    return vbs::Value::string(AVbs(v.toString()));
}

// The script's value as the C++ type `tipo`; a type mismatch when it cannot be one.
QVariant DaValore(const vbs::Value& valore, QMetaType tipo)
{
    // A pointer parameter accepts only an object. A bridged object passes its QObject and a null
    // object passes nullptr; an object from elsewhere is a type mismatch.
    if (tipo.flags() & QMetaType::PointerToQObject) {
        if (!valore.isObject())
            vbs::fail(vbs::err::TypeMismatch);
        QObject* oggetto = nullptr;
        if (const auto ponte = std::dynamic_pointer_cast<OggettoQt>(valore.obj()))
            oggetto = ponte->Oggetto();
        else if (valore.obj())
            vbs::fail(vbs::err::TypeMismatch);
        QVariant risultato(tipo);
        *static_cast<QObject**>(risultato.data()) = oggetto;
        return risultato;
    }
    const vbs::Value v = vbs::scalar(valore);
    if (v.isMissing())
        return QVariant(tipo);
    switch (tipo.id()) {
    case QMetaType::QString:
        return DaVbs(vbs::toString(v));
    case QMetaType::Bool:
        return vbs::toBool(v);
    case QMetaType::Int:
        return vbs::toLong(v);
    case QMetaType::Short:
        return static_cast<short>(vbs::toInteger(v));
    case QMetaType::LongLong:
        return static_cast<qlonglong>(vbs::toDouble(v));
    case QMetaType::Double:
        return vbs::toDouble(v);
    case QMetaType::Float:
        return static_cast<float>(vbs::toDouble(v));
    case QMetaType::QVariant: {
        // A QVariant parameter needs its storage to be a QVariant, hence the nested variant. An
        // integral value becomes int, another number becomes a double, and any other kind becomes
        // an empty variant.
        if (v.isString())
            return QVariant::fromValue(QVariant(DaVbs(v.str())));
        if (v.type() == vbs::Type::Boolean)
            return QVariant::fromValue(QVariant(v.boolValue()));
        if (v.isIntegral())
            return QVariant::fromValue(QVariant(v.intValue()));
        if (v.isNumeric())
            return QVariant::fromValue(QVariant(vbs::toDouble(v)));
        return QVariant::fromValue(QVariant());
    }
    default:
        break;
    }
    vbs::fail(vbs::err::TypeMismatch);
}

// The type of a parameter; `riferimento` tells an int& from an int.
QMetaType TipoParametro(const QMetaMethod& metodo, int i, bool& riferimento)
{
    QByteArray nome = metodo.parameterTypeName(i);
    // For "int&" this strips the '&', looks up "int" and sets riferimento. An unknown type name
    // gives an invalid QMetaType, which Chiama rejects.
    riferimento = nome.endsWith('&');
    if (riferimento)
        nome.chop(1);
    return QMetaType::fromName(nome);
}

vbs::Value Chiama(QObject& oggetto, const QMetaMethod& metodo, std::span<vbs::Value> argomenti)
{
    const int n = metodo.parameterCount();
    std::vector<QVariant> valori(static_cast<size_t>(n));
    std::vector<bool> riferimenti(static_cast<size_t>(n));
    // argv[0] is the return slot and stays null for a void method. argv[i + 1] points into
    // valori[i]; valori is sized once, so those pointers stay valid through the call.
    std::vector<void*> argv(static_cast<size_t>(n) + 1);
    for (int i = 0; i < n; ++i) {
        bool riferimento = false;
        const QMetaType tipo = TipoParametro(metodo, i, riferimento);
        if (!tipo.isValid())
            vbs::fail(vbs::err::TypeMismatch);
        valori[i] = DaValore(argomenti[i], tipo);
        riferimenti[i] = riferimento;
        argv[i + 1] = valori[i].data();
    }
    QVariant ritorno;
    if (metodo.returnMetaType().isValid() && metodo.returnMetaType().id() != QMetaType::Void) {
        ritorno = QVariant(metodo.returnMetaType());
        argv[0] = ritorno.data();
    }
    QMetaObject::metacall(&oggetto, QMetaObject::InvokeMetaMethod, metodo.methodIndex(), argv.data());
    for (int i = 0; i < n; ++i)
        if (riferimenti[i])
            argomenti[i] = Valore(valori[i]);
    return Valore(ritorno);
}

// The method of that name taking exactly `n` arguments (the C++ defaults give one per count).
const QMetaMethod* MetodoPer(const QMetaObject& meta, const QList<int>& indici, size_t n, QMetaMethod& metodo)
{
    // The out parameter holds the chosen method, and the returned pointer is its address. For
    // Trova(QString, int = 0), n = 1 picks the one-parameter variant and n = 2 the other.
    for (int i : indici) {
        metodo = meta.method(i);
        if (static_cast<size_t>(metodo.parameterCount()) == n)
            return &metodo;
    }
    return nullptr;
}

}  // namespace

QString DaVbs(std::u16string_view testo)
{
    return QString::fromUtf16(testo.data(), static_cast<qsizetype>(testo.size()));
}

std::u16string AVbs(const QString& testo)
{
    // Both sides use UTF-16 code units, so the text is copied without conversion and sizes count
    // code units.
    return std::u16string(reinterpret_cast<const char16_t*>(testo.utf16()), static_cast<size_t>(testo.size()));
}

OggettoQt::OggettoQt(QObject* oggetto) : oggetto_(oggetto) { }

// oggetto_ is a QPointer, so it becomes null if the QObject is destroyed elsewhere. In that case
// hasMember answers false and invoke fails with ObjectRequired.
OggettoQt::OggettoQt(std::unique_ptr<QObject> oggetto) : oggetto_(oggetto.get()), proprio_(std::move(oggetto)) { }

OggettoQt::~OggettoQt() = default;

std::u16string OggettoQt::typeName() const
{
    return AVbs(oggetto_ ? QString::fromLatin1(oggetto_->metaObject()->className()) : QString());
}

bool OggettoQt::hasMember(std::u16string_view name) const
{
    if (!oggetto_)
        return false;
    const Membri& membri = MembriDi(*oggetto_->metaObject());
    const QString chiave = DaVbs(name).toLower();
    return membri.metodi.contains(chiave) || membri.proprieta.contains(chiave);
}

vbs::Value OggettoQt::invoke(std::u16string_view name, vbs::Access access, std::span<vbs::Value> args)
{
    if (!oggetto_)
        vbs::fail(vbs::err::ObjectRequired);
    // The program's objects keep a member's failure for the caller: it reaches the script as the
    // object's error.
    auto* automazione = qobject_cast<OggettoAutomazione*>(oggetto_);
    // The error is cleared before the call, so a failure left over from an earlier member is not
    // reported again.
    if (automazione)
        automazione->AzzeraErrore();
    vbs::Value risultato = Invoca(name, access, args);
    if (automazione && automazione->Fallito()) {
        vbs::failFromHost(AVbs(automazione->ProgId()), AVbs(automazione->Errore()));
    }
    return risultato;
}

vbs::Value OggettoQt::Invoca(std::u16string_view name, vbs::Access access, std::span<vbs::Value> args)
{
    const QMetaObject& meta = *oggetto_->metaObject();
    const Membri& membri = MembriDi(meta);
    const QString chiave = DaVbs(name).toLower();
    const bool assegna = access == vbs::Access::Put || access == vbs::Access::PutRef;
    // Arguments left out at the end take the C++ defaults.
    size_t n = args.size() - (assegna ? 1 : 0);
    while (n > 0 && args[n - 1].isMissing())
        --n;
    QMetaMethod metodo;

    if (assegna) {
        const auto proprieta = membri.proprieta.find(chiave);
        // A property is written only for `o.P = v` with no index and a writable property.
        // Otherwise SetP is tried, with the indexes first and the value last.
        if (n == 0 && proprieta != membri.proprieta.end() && meta.property(*proprieta).isWritable()) {
            const QMetaProperty p = meta.property(*proprieta);
            p.write(oggetto_, DaValore(args.back(), p.metaType()));
            return {};
        }
        const auto setter = membri.metodi.find("set" + chiave);
        if (setter == membri.metodi.end())
            vbs::fail(vbs::err::NoSuchMember);
        // valori is a copy, so reference parameters of a setter are not written back to the
        // script.
        std::vector<vbs::Value> valori(args.begin(), args.begin() + static_cast<std::ptrdiff_t>(n));
        valori.push_back(args.back());
        if (!MetodoPer(meta, *setter, valori.size(), metodo))
            vbs::fail(vbs::err::WrongArguments);
        Chiama(*oggetto_, metodo, valori);
        return {};
    }

    // With no arguments a property is read first, so a property hides a parameterless method of
    // the same name.
    if (n == 0) {
        const auto proprieta = membri.proprieta.find(chiave);
        if (proprieta != membri.proprieta.end())
            return Valore(meta.property(*proprieta).read(oggetto_));
    }
    const auto metodi = membri.metodi.find(chiave);
    if (metodi == membri.metodi.end())
        vbs::fail(vbs::err::NoSuchMember);
    if (!MetodoPer(meta, *metodi, n, metodo))
        vbs::fail(vbs::err::WrongArguments);
    return Chiama(*oggetto_, metodo, args.first(n));
}
