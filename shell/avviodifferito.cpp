/*
 * Runs the deferred start-up work: it reads the tooltip, menu-animation and font-list settings
 * from the main window's registry, fills the font combo once, and registers the file types for the
 * current user with the executable's path.
 */
#include "shell/avviodifferito.h"

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QStandardPaths>

#include "app/impostazioni.h"
#include "platform/ui/settings.h"
#include "shell/principale.h"
#include "shell/registrazionetipi.h"
#include "shell/suggerimentiattivi.h"

namespace {

void ElencoFont(QComboBox& combo, bool disegnati)
{
    // A list that is already filled is left as it is, so a second call adds no duplicates.
    if (combo.count() > 0)
        return;
    QStringList famiglie = QFontDatabase::families();
    famiglie.sort(Qt::CaseInsensitive);
    combo.addItems(famiglie);
    // Style 3 draws every name in its own face.
    if (disegnati)
        for (int i = 0; i < combo.count(); ++i)
            combo.setItemData(i, QFont(famiglie[i]), Qt::FontRole);
}

}  // namespace

void AnimazioneMenu(int tipo)
{
    // Any value outside 1 to 7, such as 0, turns both effects off; 7 turns on only the fade.
    QApplication::setEffectEnabled(Qt::UI_AnimateMenu, tipo >= 1 && tipo <= 6);
    QApplication::setEffectEnabled(Qt::UI_FadeMenu, tipo == 7);
}

void AvvioDifferito(TfPrincipale& principale)
{
    const platform::Settings& registro = principale.Registro();
    MostraSuggerimenti(Leggi(registro, impostazioni::Suggerimenti));
    AnimazioneMenu(Leggi(registro, impostazioni::MenuAnimation));
    if (auto* font = principale.findChild<QComboBox*>("cbFontTipo"))
        ElencoFont(*font, Leggi(registro, impostazioni::FontCombo) == 3);
    RegistraTipiFile(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
                     QCoreApplication::applicationFilePath());
}
