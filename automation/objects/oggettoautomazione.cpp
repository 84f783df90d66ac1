#include "automation/objects/oggettoautomazione.h"

#include <QMetaClassInfo>

OggettoAutomazione::OggettoAutomazione(ContestoApplicazione& contesto, QObject* parent)
    : QObject(parent), contesto_(contesto)
{
}

QString OggettoAutomazione::ProgId() const
{
    const QMetaObject* meta = metaObject();
    const int indice = meta->indexOfClassInfo("ProgId");
    return indice < 0 ? QString() : QString::fromLatin1(meta->classInfo(indice).value());
}
