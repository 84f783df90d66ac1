/*
 * Stores a help context number as a dynamic property on a widget and finds it by walking up the
 * parent chain.
 */
#include "app/contestoguida.h"

#include <QMdiSubWindow>
#include <QVariant>
#include <QWidget>

namespace {

constexpr char kProprieta[] = "contestoGuida";

}  // namespace

void ImpostaContestoGuida(QWidget& widget, int contesto)
{
    widget.setProperty(kProprieta, contesto);
}

int ContestoGuidaDi(const QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        // A sub-window frame checks the widget it holds first, since the context is set on that
        // inner widget.
        if (const auto* sotto = qobject_cast<const QMdiSubWindow*>(widget); sotto && sotto->widget())
            if (const int contesto = sotto->widget()->property(kProprieta).toInt(); contesto > 0)
                return contesto;
        // A missing property converts to 0, so zero and absent both count as no context.
        if (const int contesto = widget->property(kProprieta).toInt(); contesto > 0)
            return contesto;
    }
    return 0;
}
