/*
 * Installs on the view's viewport an event filter, owned by the view, that runs `segui` on a left
 * double click and then returns false. The view therefore still handles the same event itself
 * afterwards.
 */
#include "views/doppioclic.h"

#include "platform/ui/richtextview.h"

#include <QEvent>
#include <QMouseEvent>

#include <utility>

namespace {

class FiltroDoppioClic : public QObject {
public:
    FiltroDoppioClic(QObject* genitore, std::function<void()> segui) : QObject(genitore), segui_(std::move(segui)) { }

protected:
    bool eventFilter(QObject*, QEvent* evento) override
    {
        if (evento->type() == QEvent::MouseButtonDblClick &&
            static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton)
            segui_();
        return false;
    }

private:
    std::function<void()> segui_;
};

}  // namespace

void SeguiConDoppioClic(platform::RichTextView& vista, std::function<void()> segui)
{
    vista.viewport()->installEventFilter(new FiltroDoppioClic(&vista, std::move(segui)));
}
