#include "app/vocirare.h"

#include "platform/ui/testointerfaccia.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

#include <memory>

void NascondiVociRare(QMenu& menu, const QList<QAction*>& rare, std::function<bool()> nascoste)
{
    QAction* tutte = menu.addAction(TestoInterfaccia(6529));
    tutte->setObjectName("VociTutte");
    // Asked for by "Show all items": the next opening, and only that one, shows every item.
    auto espansa = std::make_shared<bool>(false);
    QObject::connect(&menu, &QMenu::aboutToShow, &menu, [rare, tutte, espansa, nascoste = std::move(nascoste)] {
        const bool nascondi = !*espansa && nascoste();
        *espansa = false;
        for (QAction* voce : rare)
            voce->setVisible(!nascondi);
        tutte->setVisible(nascondi);
    });
    QMenu* m = &menu;
    QObject::connect(tutte, &QAction::triggered, &menu, [m, espansa] {
        *espansa = true;
        const QPoint dove = m->pos();
        // After the menu has closed on the click.
        QTimer::singleShot(0, m, [m, dove] { m->popup(dove); });
    });
}
