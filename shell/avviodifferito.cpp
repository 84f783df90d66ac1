#include "shell/avviodifferito.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QStandardPaths>

#include "platform/ui/settings.h"
#include "shell/principale.h"
#include "shell/registrazionetipi.h"

namespace {

// Swallows every tooltip while the user has switched them off.
class FiltroSuggerimenti : public QObject {
public:
    using QObject::QObject;
    bool spenti = false;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        return (spenti && evento->type() == QEvent::ToolTip) || QObject::eventFilter(oggetto, evento);
    }
};

FiltroSuggerimenti* Filtro() {
    static FiltroSuggerimenti* filtro = [] {
        auto* f = new FiltroSuggerimenti(qApp);
        qApp->installEventFilter(f);
        return f;
    }();
    return filtro;
}

// The menu animations of the settings: 0 none, 1 to 6 the sliding kinds, 7 a fade.
void AnimazioneMenu(int tipo) {
    QApplication::setEffectEnabled(Qt::UI_AnimateMenu, tipo >= 1 && tipo <= 6);
    QApplication::setEffectEnabled(Qt::UI_FadeMenu, tipo == 7);
}

void ElencoFont(QComboBox& combo, bool disegnati) {
    if (combo.count() > 0) return;
    QStringList famiglie = QFontDatabase::families();
    famiglie.sort(Qt::CaseInsensitive);
    combo.addItems(famiglie);
    // Style 3 draws every name in its own face.
    if (disegnati)
        for (int i = 0; i < combo.count(); ++i) combo.setItemData(i, QFont(famiglie[i]), Qt::FontRole);
}

}  // namespace

void MostraSuggerimenti(bool mostra) { Filtro()->spenti = !mostra; }

void AvvioDifferito(TfPrincipale& principale) {
    const platform::Settings& registro = principale.Registro();
    MostraSuggerimenti(registro.readBool("Interfaccia", "Suggerimenti", true));
    AnimazioneMenu(registro.readInteger("Interfaccia", "MenuAnimation", 3));
    if (auto* font = principale.findChild<QComboBox*>("cbFontTipo"))
        ElencoFont(*font, registro.readInteger("Interfaccia", "FontCombo", 2) == 3);
    RegistraTipiFile(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
                     QCoreApplication::applicationFilePath());
}
