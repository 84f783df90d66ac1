/*
 * Wraps one RTF builder owned by the object. Crea makes it over the object's clipboard helper, and
 * Distruggi frees it. Each other member reaches the builder through `Builder`, which reports 30600
 * when there is none, and runs under `Protetto`.
 */
#include "automation/objects/oggettortf.h"

#include "app/testomotore.h"
#include "engine/rtfstream.h"
#include "platform/ui/testointerfaccia.h"

OggettoRTF::OggettoRTF(ContestoApplicazione& contesto, QObject* parent) : OggettoAutomazione(contesto, parent) { }

OggettoRTF::~OggettoRTF() = default;

TRTFStream* OggettoRTF::Builder()
{
    if (!rtf_)
        Fallisce(TestoInterfaccia(30600));
    return rtf_.get();
}

template <class F>
void OggettoRTF::ConBuilder(F&& azione)
{
    Protetto([&] {
        if (TRTFStream* rtf = Builder())
            azione(*rtf);
    });
}

void OggettoRTF::Crea()
{
    // Scripts and other programs keep the bound their builder has always had.
    rtf_ = std::make_unique<TRTFStream>(&appunti_, TRTFStream::LimiteTesto);
}

void OggettoRTF::Distruggi()
{
    rtf_.reset();
}

QString OggettoRTF::Testo()
{
    // Reads go through `Protetto` directly, because `ConBuilder` returns nothing.
    return Protetto(QString(), [this] {
        TRTFStream* rtf = Builder();
        return rtf ? DaMotore(rtf->GetTesto()) : QString();
    });
}

void OggettoRTF::SetTesto(const QString& Value)
{
    ConBuilder([&](TRTFStream& rtf) { rtf.SetTesto(AlMotore(Value)); });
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
    ConBuilder([](TRTFStream& rtf) { rtf.Copia(); });
}

void OggettoRTF::Aggiungi(const QString& TestoRTF)
{
    ConBuilder([&](TRTFStream& rtf) { rtf.Aggiungi(AlMotore(TestoRTF)); });
}

void OggettoRTF::AggiungiRiga(const QString& Riga)
{
    ConBuilder([&](TRTFStream& rtf) { rtf.AggiungiRiga(AlMotore(Riga)); });
}

void OggettoRTF::AggiungiRigaRTF(const QString& Riga)
{
    ConBuilder([&](TRTFStream& rtf) { rtf.AggiungiRigaRTF(AlMotore(Riga)); });
}

void OggettoRTF::InserisceRiga(const QString& Riga)
{
    ConBuilder([&](TRTFStream& rtf) { rtf.InserisceRiga(AlMotore(Riga)); });
}
