#pragma once

#include <QMenu>

// A menu whose items may carry a colour of their own (ImpostaColoreVoce): such an item's text is
// drawn in it, underlined, as the link it makes is drawn in a document.
class TMenuColorato : public QMenu {
    Q_OBJECT

public:
    using QMenu::QMenu;

protected:
    void initStyleOption(QStyleOptionMenuItem* opzione, const QAction* azione) const override;
};

void ImpostaColoreVoce(QAction& voce, const QColor& colore);
