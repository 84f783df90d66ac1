#include "platform/ui/mdisystemmenu.h"

#include "platform/ui/testointerfaccia.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>

#include <utility>
#include <vector>

namespace platform {

namespace {

// Each item as Qt writes it, and the interface text that replaces it.
struct Item {
    const char* qt;
    int text;
};
constexpr Item kItems[] = {{"&Restore", 650},  {"&Move", 651},        {"&Size", 652}, {"Mi&nimize", 653},
                           {"Ma&ximize", 654}, {"Stay on &Top", 655}, {"&Close", 656}};

class SystemMenuTexts : public QObject {
public:
    explicit SystemMenuTexts(QMdiSubWindow& window) : QObject(&window)
    {
        // Qt built the items in the words of its translation in use now: that is how each is known.
        if (const QMenu* menu = window.systemMenu())
            for (QAction* action : menu->actions())
                for (const Item& item : kItems)
                    if (!action->isSeparator() &&
                        action->text() == QCoreApplication::translate("QMdiSubWindow", item.qt)) {
                        items_.emplace_back(action, item.text);
                        break;
                    }
        SetTexts();
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange)
            SetTexts();
        return QObject::eventFilter(watched, event);
    }

private:
    void SetTexts()
    {
        for (const auto& [action, text] : items_)
            if (action)
                action->setText(TestoInterfaccia(text));
    }

    std::vector<std::pair<QPointer<QAction>, int>> items_;
};

}  // namespace

void keepSystemMenuTranslated(QMdiSubWindow& window)
{
    new SystemMenuTexts(window);
}

}  // namespace platform
