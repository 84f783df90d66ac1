/*
 * Loads interface descriptions from XML resources, parses each method's in and out arguments, and
 * serves the XML with its help strings in the interface language. Interfaccia caches each parsed
 * interface in a function-static hash, so a resource is read and parsed only on its first request.
 * Leggi throws std::invalid_argument for a missing resource or malformed XML.
 */
#include "automation/dbus/libreriatipi.h"

#include "platform/ui/testointerfaccia.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <stdexcept>

// The resource lives in a static library: it is registered by hand, outside any namespace.
static void CaricaRisorseTipi()
{
    // Registers the "tipi" resource compiled into the static library; it runs before every read.
    Q_INIT_RESOURCE(tipi);
}

namespace automazione {

namespace {

InterfacciaTipo Leggi(const QString& nome)
{
    CaricaRisorseTipi();
    QFile file(":/quorel/tipi/" + nome + ".xml");
    if (!file.open(QIODevice::ReadOnly))
        throw std::invalid_argument("no interface " + nome.toStdString());
    InterfacciaTipo interfaccia{nome, QString::fromUtf8(file.readAll()), {}};
    QXmlStreamReader xml(interfaccia.xml);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"method") {
            // Each <method> starts a member; each later <arg> joins the most recent member, and an
            // <arg> before any method is ignored.
            interfaccia.membri.append({xml.attributes().value("name").toString(), {}, {}});
        } else if (xml.name() == u"arg" && !interfaccia.membri.isEmpty()) {
            const QXmlStreamAttributes a = xml.attributes();
            ArgomentoTipo argomento{a.value("name").toString(), a.value("type").toString()};
            MembroTipo& membro = interfaccia.membri.last();
            (a.value("direction") == u"out" ? membro.uscita : membro.ingresso).append(argomento);
        }
    }
    // Parsing stops at the first error, and the throw discards the members read so far.
    if (xml.hasError())
        throw std::invalid_argument("interface " + nome.toStdString() + ": " + xml.errorString().toStdString());
    return interfaccia;
}

}  // namespace

QString MembroTipo::FirmaIngresso() const
{
    QString firma;
    // The types are concatenated: in arguments "s" and "i" give "si", the form compared with the
    // message's signature.
    for (const ArgomentoTipo& a : ingresso)
        firma += a.tipo;
    return firma;
}

QString InterfacciaTipo::XmlServito() const
{
    // Only annotations written exactly in this form, self-closing with the attributes in this
    // order, are rewritten; any other annotation passes through unchanged, text number included.
    static const QRegularExpression tradotta(R"re(<annotation name="([^"]*)" value="([^"]*)" testo="(\d+)"/>)re");
    QString servito;
    qsizetype da = 0;
    for (auto trovate = tradotta.globalMatch(xml); trovate.hasNext();) {
        const QRegularExpressionMatch annotazione = trovate.next();
        const QString testo = TestoInterfaccia(annotazione.captured(3).toInt());
        // Copies the unchanged stretch between the previous annotation and this one.
        servito += QStringView(xml).mid(da, annotazione.capturedStart() - da);
        servito += "<annotation name=\"" + annotazione.captured(1) + "\" value=\"" +
            (testo.isEmpty() ? annotazione.captured(2) : testo.toHtmlEscaped()) + "\"/>";
        da = annotazione.capturedEnd();
    }
    servito += QStringView(xml).mid(da);
    return servito;
}

const MembroTipo* InterfacciaTipo::Membro(const QString& nome) const
{
    for (const MembroTipo& membro : membri)
        if (membro.nome == nome)
            return &membro;
    return nullptr;
}

const InterfacciaTipo& Interfaccia(const QString& nome)
{
    static QHash<QString, InterfacciaTipo> lette;
    auto trovata = lette.find(nome);
    // Leggi throws before the insert, so a failing name is never cached and throws again on every
    // call.
    if (trovata == lette.end())
        trovata = lette.insert(nome, Leggi(nome));
    return *trovata;
}

}  // namespace automazione
