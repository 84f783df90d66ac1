/*
 * Thin wrappers that pass a setting's section, name and default to platform::Settings, so callers
 * name only an entry from the impostazioni catalogue. Integer reads also pass the allowed range,
 * and a Chiave takes its default from the caller at read time. Writes take no range, so the range
 * check applies only when the value is read back.
 */
#include "app/impostazioni.h"

#include "platform/ui/settings.h"

int Leggi(const platform::Settings& registro, const Impostazione<int>& i)
{
    return registro.readInteger(i.sezione, i.nome, i.predefinito, i.valori);
}

bool Leggi(const platform::Settings& registro, const Impostazione<bool>& i)
{
    return registro.readBool(i.sezione, i.nome, i.predefinito);
}

QString Leggi(const platform::Settings& registro, const Impostazione<const char*>& i)
{
    // The catalogue's defaults are narrow literals read as UTF-8, so a non-ASCII default keeps its
    // letters.
    return registro.readString(i.sezione, i.nome, QString::fromUtf8(i.predefinito));
}

int LeggiIntero(const platform::Settings& registro, const Chiave& chiave, int predefinito,
                platform::Settings::Range valori)
{
    // Same rule as the Impostazione<int> reading: a value outside valori comes back as
    // predefinito.
    return registro.readInteger(chiave.sezione, chiave.nome, predefinito, valori);
}

QString LeggiTesto(const platform::Settings& registro, const Chiave& chiave, const QString& predefinito)
{
    return registro.readString(chiave.sezione, chiave.nome, predefinito);
}

void Scrivi(platform::Settings& registro, const Impostazione<int>& i, int valore)
{
    registro.writeInteger(i.sezione, i.nome, valore);
}

void Scrivi(platform::Settings& registro, const Impostazione<bool>& i, bool valore)
{
    registro.writeBool(i.sezione, i.nome, valore);
}

void Scrivi(platform::Settings& registro, const Impostazione<const char*>& i, const QString& valore)
{
    registro.writeString(i.sezione, i.nome, valore);
}

void Scrivi(platform::Settings& registro, const Chiave& chiave, int valore)
{
    registro.writeInteger(chiave.sezione, chiave.nome, valore);
}

void Scrivi(platform::Settings& registro, const Chiave& chiave, const QString& valore)
{
    registro.writeString(chiave.sezione, chiave.nome, valore);
}
