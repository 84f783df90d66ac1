/*
 * Turns an import report into worded lines of interface text, and lines into an RTF document for
 * the engine.
 */
#include "importexport/rapportotesto.h"

#include "app/testomotore.h"
#include "engine/documentortf.h"
#include "platform/ui/testointerfaccia.h"

#include <cstdio>

QStringList RigheRapporto(const std::vector<RigaRapporto>& rapporto)
{
    QStringList righe;
    if (rapporto.empty())
        return righe;
    righe << TestoInterfaccia(TestoRapporto::TitoloRapporto) << QString();
    for (const RigaRapporto& riga : rapporto) {
        QString testo;
        // A part with a nonzero number is interface text; otherwise its word comes from the
        // engine.
        for (const ParteRapporto& parte : riga)
            testo += parte.testo != 0 ? TestoInterfaccia(parte.testo) : DaMotore(parte.parola);
        righe << testo;
    }
    return righe;
}

std::string DocumentoRighe(const QStringList& righe)
{
    std::string corpo;
    for (const QString& riga : righe) {
        for (const char c : AlMotore(riga)) {
            const auto byte = static_cast<unsigned char>(c);
            if (c == '\\' || c == '{' || c == '}') {
                corpo += '\\';
                corpo += c;
            } else if (byte >= 0x80) {
                char esadecimale[5];
                std::snprintf(esadecimale, sizeof esadecimale, "\\'%02x", byte);
                corpo += esadecimale;
            } else {
                corpo += c;
            }
        }
        corpo += "\\par\n";
    }
    return DocumentoRtf(corpo, "", 10);
}
