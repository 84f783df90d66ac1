/*
 * Builds the text that explains why a translation failed to open and shows it as a warning. The
 * name comes from the context's translation list, the folder from the last engine version of that
 * name, and the reason from the engine's last failed opening, all joined into interface text
 * 30800.
 */
#include "app/traduzionenonaperta.h"

#include "app/contesto.h"
#include "app/percorsotesto.h"
#include "app/testomotore.h"
#include "engine/datitraduzione.h"
#include "platform/ui/formattext.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/testointerfaccia.h"

namespace {

// Each defect has its own interface text, filled with the file name and, for a wrong size, the
// size found and the size expected.
QString Motivo(const Dati::MotivoDifetto& motivo)
{
    const QString file = QString::fromStdString(motivo.file);
    switch (motivo.difetto) {
    case Dati::Difetto::FileIlleggibile:
        return TestoInterfaccia(30801).arg(file);
    case Dati::Difetto::FileTroppoGrande:
        return TestoInterfaccia(30802).arg(file);
    case Dati::Difetto::DimensioneErrata:
        return TestoInterfaccia(30803).arg(file, QString::number(motivo.dimensione), QString::number(motivo.attesa));
    case Dati::Difetto::ContenutoErrato:
        if (!file.isEmpty())
            return TestoInterfaccia(30804).arg(file);
        // ContenutoErrato without a file name falls through, with Nessuno, to the generic text
        // 30805.
        break;
    case Dati::Difetto::Nessuno:
        break;
    }
    return TestoInterfaccia(30805);
}

}  // namespace

QString TraduzioneNonAperta(const ContestoApplicazione& contesto, int traduzione)
{
    // An index outside the list gives an empty name, which no engine version is likely to match.
    const QString nome = contesto.Traduzioni().value(traduzione);
    const TTesto& testo = contesto.Testo();
    // The engine opens the last entry of a name, so that is the folder that failed.
    std::filesystem::path cartella;
    // Versions are numbered from 1 to nVersioni and walked from the last; the loop stops at the
    // first match, and with none the folder stays empty.
    for (int n = testo.nVersioni(); n >= 1 && cartella.empty(); --n)
        if (DaMotore(testo.VersioneNome(n)) == nome)
            cartella = testo.CartellaVersione(n);
    return TestoInterfaccia(30800).arg(nome, TestoDaPercorso(cartella), Motivo(testo.MotivoNonAperta()));
}

void AvvisaTraduzioneNonAperta(const ContestoApplicazione& contesto, int traduzione)
{
    platform::showMessage({platform::formatText(TestoInterfaccia(30806), TraduzioneNonAperta(contesto, traduzione)),
                           TestoInterfaccia(15), platform::MessageIcon::Warning});
}
