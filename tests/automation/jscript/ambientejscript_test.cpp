// The JScript environment is compiled in and runs as it is written: an error it throws names its
// own line in ambientejscript.js.
#include "automation/jscript/ambientejscript.h"

#include <QJSEngine>

#include <gtest/gtest.h>

namespace {

TEST(AmbienteJScript, IsFoundRunsAndItsErrorsNameItsOwnLines)
{
    const QString codice = CodiceAmbienteJScript();
    ASSERT_FALSE(codice.isEmpty());
    EXPECT_FALSE(codice.contains('%' + QStringLiteral("TIPO%")));
    QJSEngine motore;
    const QString file = QString::fromLatin1(kFileAmbienteJScript);
    const QJSValue ambiente = motore.evaluate(codice, file, 1);
    ASSERT_TRUE(ambiente.isCallable()) << ambiente.toString().toStdString();
    const QJSValue ganci = ambiente.call({motore.globalObject(), motore.newObject()});
    ASSERT_FALSE(ganci.isError()) << ganci.toString().toStdString();

    // A name found nowhere is refused by the environment's own code.
    const QJSValue errore = motore.evaluate(QStringLiteral("nessunNome"), QStringLiteral("script"), 1);
    ASSERT_TRUE(errore.isError());
    EXPECT_TRUE(errore.property("fileName").toString().endsWith(file));
    const int riga = errore.property("lineNumber").toInt();
    ASSERT_GE(riga, 1);
    EXPECT_TRUE(codice.split('\n').value(riga - 1).contains(QLatin1String("is not defined"))) << riga;
}

}  // namespace
