/*
 * Reads each object's ProgId from its Qt class info and turns a font size or a reference out of
 * range into the member's failure, with a formatted interface text.
 */
#include "automation/objects/oggettoautomazione.h"

#include "automation/objects/argomenti.h"
#include "engine/formato.h"
#include "platform/ui/formattext.h"
#include "platform/ui/testointerfaccia.h"

#include <QMetaClassInfo>

OggettoAutomazione::OggettoAutomazione(ContestoApplicazione& contesto, QObject* parent)
    : QObject(parent), contesto_(contesto)
{
}

QString OggettoAutomazione::ProgId() const
{
    const QMetaObject* meta = metaObject();
    const int indice = meta->indexOfClassInfo("ProgId");
    // A class that declares no ProgId gets an empty name.
    return indice < 0 ? QString() : QString::fromLatin1(meta->classInfo(indice).value());
}

bool OggettoAutomazione::DimensioneFont(int punti)
{
    // Sizes run from 1 up to TFormato::FontDimensioneMassima, both ends included.
    if (punti >= 1 && punti <= TFormato::FontDimensioneMassima)
        return true;
    Fallisce(platform::formatText(TestoInterfaccia(30605), QString::number(punti)));
    return false;
}

bool OggettoAutomazione::RiferimentoAccettato(const QString& riferimento)
{
    if (argomenti::Riferimento(riferimento))
        return true;
    Fallisce(platform::formatText(TestoInterfaccia(30606), QString::number(riferimento.size())));
    return false;
}
