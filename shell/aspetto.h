#pragma once

#include <QObject>
#include <QPixmap>

class QMdiArea;
class QMenu;
class QToolBar;
class TfPrincipale;

// The main window's look: the scheme's colours on toolbars and menus, the picture behind the
// toolbars and on the empty window area, the toolbar menu, and the edit toolbar's shape on a side.
class TAspetto : public QObject {
    Q_OBJECT

public:
    explicit TAspetto(TfPrincipale& principale);

    void ImpostaColori(bool sfondoBarre);
    // Before the toolbar menu opens: captions and check marks.
    void PopupBarre();
    void ClicBarre(const QString& voce);
    // Whether the toolbars show the scheme's picture behind them.
    bool ImmagineBarre() const { return immagineBarre_; }

    // 1 tiled, 2 centred, 3 stretched; any other draws no picture.
    int TipoSfondoClient = 1;
    QPixmap SfondoClient;
    QPixmap SfondoBarre;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    QList<QToolBar*> Barre() const;
    void DisegnaClient();
    void Forma(Qt::Orientation orientamento);

    TfPrincipale& principale_;
    QMdiArea* area_;
    QColor coloreClient_;
    bool immagineBarre_ = false;
};
