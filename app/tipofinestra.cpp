/*
 * Stores a window's kind as an int in its "Tag" property and reads it back, unwrapping an MDI
 * sub-window to its inner widget first.
 */
#include "app/tipofinestra.h"

#include <QMdiSubWindow>
#include <QVariant>

namespace {

// The window property that holds its kind.
constexpr char kProprietaTipo[] = "Tag";

}  // namespace

bool Editore(TipoFinestra tipo)
{
    // Every positive kind plus the two note kinds, so only Sfogliare and Nessuna are left out.
    return static_cast<int>(tipo) > 0 || tipo == TipoFinestra::Nota || tipo == TipoFinestra::NotaRiferimento;
}

void ImpostaTipoFinestra(QWidget& finestra, TipoFinestra tipo)
{
    finestra.setProperty(kProprietaTipo, static_cast<int>(tipo));
}

TipoFinestra TipoDi(const QWidget* finestra)
{
    if (const auto* sotto = qobject_cast<const QMdiSubWindow*>(finestra))
        finestra = sotto->widget();
    if (!finestra)
        return TipoFinestra::Nessuna;
    // A widget without the property reads as 0, that is Nessuna.
    return static_cast<TipoFinestra>(finestra->property(kProprietaTipo).toInt());
}
