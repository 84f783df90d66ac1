// The type library against the code: every member a client is told of reaches a member of the
// object's class with the same name, arguments and types, and every member of the classes is told.
#include "app/contesto.h"
#include "automation/dbus/classi.h"
#include "automation/dbus/invocazione.h"
#include "automation/dbus/libreriatipi.h"
#include "automation/objects/oggettoautomazione.h"
#include "engine/espressione.h"
#include "platform/ui/interfacetexts.h"
#include "platform/ui/settings.h"
#include "platform/ui/testointerfaccia.h"

#include <QMetaMethod>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

using namespace automazione;

TEST(LibreriaTipi, EveryMemberOfEachInterfaceReachesTheCodeWithItsTypes)
{
    platform::Settings impostazioni;
    ContestoApplicazione contesto(impostazioni);
    // Members each interface has: the class's slots less the one that binds in the program.
    const QHash<QString, int> membri = {
        {"Quorel.IEditor", 27}, {"Quorel.IQuorelTesto", 81}, {"Quorel.IRTF", 10}, {"Quorel.IVisualizza", 16}};
    for (const ClasseAutomazione& classe : Classi()) {
        const InterfacciaTipo& interfaccia = Interfaccia(classe.interfaccia);
        const std::unique_ptr<OggettoAutomazione> oggetto = classe.crea(contesto);
        const QMetaObject& meta = *oggetto->metaObject();
        EXPECT_EQ(oggetto->ProgId(), classe.progId);
        EXPECT_EQ(interfaccia.membri.size(), membri.value(interfaccia.nome)) << classe.interfaccia;
        QSet<QString> detti;
        for (const MembroTipo& membro : interfaccia.membri) {
            EXPECT_TRUE(Risolvi(meta, membro).has_value()) << classe.interfaccia << "." << membro.nome.toStdString();
            detti.insert(membro.nome);
        }
        // What a script can reach is what the bus can.
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
            if (meta.method(i).methodType() == QMetaMethod::Method) {
                EXPECT_TRUE(detti.contains(QString::fromLatin1(meta.method(i).name())))
                    << classe.interfaccia << ": " << meta.method(i).name().constData();
            }
        }
        for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
            const QString nome = QString::fromLatin1(meta.property(i).name());
            EXPECT_TRUE(detti.contains(nome)) << classe.interfaccia << ": " << nome.toStdString();
            if (meta.property(i).isWritable()) {
                EXPECT_TRUE(detti.contains("Set" + nome)) << classe.interfaccia << ": Set" << nome.toStdString();
            }
        }
    }
}

TEST(LibreriaTipi, AMemberWhoseTypesDifferFromTheCodeDoesNotResolve)
{
    platform::Settings impostazioni;
    ContestoApplicazione contesto(impostazioni);
    const std::unique_ptr<OggettoAutomazione> rtf = Classi()[2].crea(contesto);
    const QMetaObject& meta = *rtf->metaObject();
    const std::vector<MembroTipo> sbagliati = {
        {"Aggiungi", {{"TestoRTF", "i"}}, {}},      // argument type
        {"Aggiungi", {}, {}},                       // argument count
        {"SenzaFormato", {}, {{"Output", "i"}}},    // result type
        {"Crea", {}, {{"Output", "s"}}},            // a result the code has not
        {"SetSenzaFormato", {{"Value", "s"}}, {}},  // no such property
        {"Distrugge", {}, {}},                      // no such name
        {"deleteLater", {}, {}},                    // not one of the object's own members
    };
    for (const MembroTipo& membro : sbagliati)
        EXPECT_FALSE(Risolvi(meta, membro).has_value()) << membro.nome.toStdString();
}

TEST(LibreriaTipi, TheConstantsAndTheServersOwnInterfacesAreWellFormed)
{
    for (const char* nome : {"Quorel.Costanti", "Quorel.ClassFactory", "Quorel.Object"}) {
        const InterfacciaTipo& interfaccia = Interfaccia(nome);
        QXmlStreamReader xml(interfaccia.xml);
        while (!xml.atEnd())
            xml.readNext();
        EXPECT_FALSE(xml.hasError()) << nome;
    }
    // Scripts compare a search's status with these constants: they hold the engine's own values.
    const std::pair<const char*, RicercaErrore> stati[] = {
        {"Nessuno", RicercaErrore::Nessuno},
        {"Parentesi", RicercaErrore::Parentesi},
        {"ParentesiQuadrate", RicercaErrore::ParentesiQuadrate},
        {"EspressioneVuota", RicercaErrore::EspressioneVuota},
        {"Riferimento", RicercaErrore::Riferimento},
        {"Sintassi", RicercaErrore::Sintassi},
    };
    for (const auto& [nome, stato] : stati) {
        EXPECT_TRUE(
            Interfaccia("Quorel.Costanti")
                .xml.contains(QStringLiteral("name=\"Quorel.Enum.RicercaErrore.qrlRicercaErrore%1\" value=\"%2\"")
                                  .arg(QLatin1String(nome))
                                  .arg(static_cast<int>(stato))))
            << nome;
    }
    EXPECT_THROW(Interfaccia("Quorel.Nessuna"), std::invalid_argument);
}

// Every help string and enum description of the library has a text number, the Italian text of that
// number is the stored string, and the other four languages have the text too; with no language
// loaded the stored Italian is served, without the numbers.
TEST(LibreriaTipi, EveryHelpStringIsAnInterfaceTextInTheFiveLanguages)
{
    const QStringList lingue = {"it", "en", "es", "fr", "ro"};
    std::vector<platform::InterfaceTexts> testi(lingue.size());
    for (qsizetype i = 0; i < lingue.size(); ++i) {
        ASSERT_TRUE(testi[i].load(QStringLiteral(QUOREL_INSTALL_DIR "/lang/qrlint%1.txt").arg(lingue[i])));
    }
    static const QRegularExpression enumerazione("^Quorel\\.Enum\\.[A-Za-z]+$");
    int numerate = 0;
    for (const char* file : {"Quorel.ClassFactory", "Quorel.Object", "Quorel.Costanti", "Quorel.IEditor",
                             "Quorel.IQuorelTesto", "Quorel.IRTF", "Quorel.IVisualizza"}) {
        const InterfacciaTipo& interfaccia = Interfaccia(file);
        QXmlStreamReader xml(interfaccia.xml);
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"annotation")
                continue;
            const QString nome = xml.attributes().value("name").toString();
            const QString valore = xml.attributes().value("value").toString();
            // The enums' own descriptions are help strings too; their values' numbers are not.
            if (!nome.endsWith("HelpString") && !enumerazione.match(nome).hasMatch())
                continue;
            SCOPED_TRACE((interfaccia.nome + " " + nome).toStdString());
            bool numero = false;
            const int testo = xml.attributes().value("testo").toInt(&numero);
            ASSERT_TRUE(numero) << valore.toStdString();
            ++numerate;
            EXPECT_EQ(testi[0].text(testo), valore);
            for (qsizetype i = 1; i < lingue.size(); ++i) {
                EXPECT_FALSE(testi[i].text(testo).isEmpty()) << lingue[i].toStdString() << " " << testo;
                EXPECT_NE(testi[i].text(testo), valore) << lingue[i].toStdString() << " " << testo;
            }
        }
        EXPECT_FALSE(xml.hasError()) << file;
        EXPECT_FALSE(interfaccia.XmlServito().contains("testo=")) << file;
    }
    EXPECT_EQ(numerate, 169);
    EXPECT_TRUE(
        Interfaccia("Quorel.IRTF")
            .XmlServito()
            .contains("<annotation name=\"Quorel.HelpString\" value=\"Dispatch interface per l&#x27;oggetto RTF\"/>"));
}

}  // namespace
