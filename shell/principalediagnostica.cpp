// The Help menu's diagnostic report, with the facts of this machine.
#include "app/menu.h"
#include "shell/principale.h"

#include "platform/ui/formattext.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/settings.h"
#include "platform/ui/testointerfaccia.h"
#include "shell/diagnostica.h"
#include "shell/versione.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMenu>
#include <QStandardPaths>
#include <QSysInfo>

namespace {

// Collects the captions of a menu's items in order, skipping separators and turning each doubled
// ampersand, which shows a literal "&" in a caption, back into one, so the report lists names as
// the user reads them.
QStringList Didascalie(const QMenu* menu)
{
    QStringList voci;
    for (const QAction* azione : menu->actions()) {
        if (!azione->isSeparator())
            voci << azione->text().replace("&&", "&");
    }
    return voci;
}

}  // namespace

// Gathers this machine's facts into FattiDiagnostica, turns them into the report's lines and
// writes them into the user's documents folder, then tells the user the file's path or, when
// writing failed, which folder it tried.
void TfPrincipale::HelpDebugLogClick()
{
    FattiDiagnostica fatti;
    fatti.versione = VersioneProgramma;
    fatti.sistema = QSysInfo::kernelType() + " " + QSysInfo::kernelVersion() + " " + QSysInfo::prettyProductName();
    const QString font = QStandardPaths::writableLocation(QStandardPaths::FontsLocation);
    if (!font.isEmpty())
        fatti.cartellaFont = font.endsWith('/') ? font : font + '/';
    const QStringList famiglie = QFontDatabase::families();
    // Each font is checked twice, once for its file copied into the fonts folder and once for its
    // family in the font database, so the report tells a copied but uninstalled font from an
    // installed one.
    fatti.greekCopiato = QFileInfo::exists(fatti.cartellaFont + "greek.ttf");
    fatti.greekInstallato = famiglie.contains("Greek");
    fatti.heCopiato = QFileInfo::exists(fatti.cartellaFont + "he.ttf");
    fatti.heInstallato = famiglie.contains("Vodevedu");
    fatti.cartellaProgramma = DirProgramma;
    fatti.puntiPerPollice = logicalDpiY();
    // Translations and collections are taken from the status bar's and the note button's menus, as
    // they are listed now.
    fatti.traduzioni = Didascalie(Menu(menu::pmTradStato));
    fatti.collezioni = Didascalie(Menu(menu::pmNota1));
    fatti.processi = ProcessiDiagnostica("/proc");
    // Pending settings are written out first, so the file read next holds what the program is
    // using.
    registro_.sync();
    fatti.impostazioni = ImpostazioniDiagnostica(registro_.fileName());

    // Only the user's own documents folder: the report names folders and settings.
    const QString documenti = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // mkpath succeeds also when the folder is already there; when it cannot be made, or
    // ScriviDiagnostica returns an empty path, the warning below names the documents folder.
    const QString percorso =
        QDir().mkpath(documenti) ? ScriviDiagnostica(documenti, RigheDiagnostica(fatti)) : QString();
    platform::Message messaggio;
    if (percorso.isEmpty()) {
        messaggio.text = platform::formatText(TestoInterfaccia(8051), documenti);
        messaggio.caption = TestoInterfaccia(15);
        messaggio.icon = platform::MessageIcon::Warning;
    } else {
        messaggio.text = platform::formatText(TestoInterfaccia(8050), percorso);
        messaggio.caption = TestoInterfaccia(30);
    }
    platform::showMessage(messaggio);
}
