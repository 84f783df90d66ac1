#include "automation/objects/oggettortf.h"

#include "app/testomotore.h"
#include "engine/rtfstream.h"
#include "platform/ui/testointerfaccia.h"

OggettoRTF::OggettoRTF(ContestoApplicazione& contesto, QObject* parent) : OggettoAutomazione(contesto, parent) {}

OggettoRTF::~OggettoRTF() = default;

TRTFStream* OggettoRTF::Builder()
{
    if (!rtf_)
        Fallisce(TestoInterfaccia(30600));
    return rtf_.get();
}

void OggettoRTF::Crea()
{
    rtf_ = std::make_unique<TRTFStream>(&appunti_);
}

void OggettoRTF::Distruggi()
{
    rtf_.reset();
}

QString OggettoRTF::Testo()
{
    return Protetto(QString(), [this] {
        TRTFStream* rtf = Builder();
        return rtf ? DaMotore(rtf->GetTesto()) : QString();
    });
}

void OggettoRTF::SetTesto(const QString& Value)
{
    Protetto([&] {
        if (TRTFStream* rtf = Builder())
            rtf->SetTesto(AlMotore(Value));
    });
}

QString OggettoRTF::SenzaFormato()
{
    return Protetto(QString(), [this] {
        TRTFStream* rtf = Builder();
        return rtf ? DaMotore(rtf->SenzaFormato()) : QString();
    });
}

void OggettoRTF::Copia()
{
    Protetto([this] {
        if (TRTFStream* rtf = Builder())
            rtf->Copia();
    });
}

void OggettoRTF::Aggiungi(const QString& TestoRTF)
{
    Protetto([&] {
        if (TRTFStream* rtf = Builder())
            rtf->Aggiungi(AlMotore(TestoRTF));
    });
}

void OggettoRTF::AggiungiRiga(const QString& Riga)
{
    Protetto([&] {
        if (TRTFStream* rtf = Builder())
            rtf->AggiungiRiga(AlMotore(Riga));
    });
}

void OggettoRTF::AggiungiRigaRTF(const QString& Riga)
{
    Protetto([&] {
        if (TRTFStream* rtf = Builder())
            rtf->AggiungiRigaRTF(AlMotore(Riga));
    });
}

void OggettoRTF::InserisceRiga(const QString& Riga)
{
    Protetto([&] {
        if (TRTFStream* rtf = Builder())
            rtf->InserisceRiga(AlMotore(Riga));
    });
}
