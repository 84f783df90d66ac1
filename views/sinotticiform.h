#pragma once

#include "app/registrocomandi.h"
#include "engine/sinottici.h"

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <array>

class ContestoApplicazione;
class QComboBox;
class QPushButton;
class QSplitter;
namespace platform {
class RichTextView;
class TArrowButton;
}  // namespace platform

// The Gospel synopsis: one section of the synoptic table at a time, Matthew, Mark and Luke side by
// side and the parallel passages of other books in a fourth pane, all in the current translation.
// The arrows step through the table or through one Gospel's own order. Bounds, pane widths and the
// section shown are kept in the settings. A double click, the pane's popup or the main window's
// Jump command follows the link at the caret of a pane.
class TfSinottici : public QWidget, public DestinatarioComandi {
    Q_OBJECT

public:
    // The table is read from `cartellaDati`; a missing or damaged table is reported and shows
    // empty sections.
    TfSinottici(ContestoApplicazione& contesto, const QString& cartellaDati, QWidget* owner = nullptr);

    int Sezione() const { return sezione_; }
    // Shows row `sezione`, brought into the table.
    void VaiA(int sezione);
    // One step of Gospel `vangelo` (0 Matthew, 1 Mark, 2 Luke) in its own order.
    void PassoVangelo(int vangelo, bool avanti);

    bool AccettaComando(const QString& nome) const override;
    void EseguiComando(const QString& nome) override;

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;

private:
    void MostraSezione();
    void SplitterMove();
    QWidget* Cornice();
    void SeguiIpertesto(const platform::RichTextView& pannello);
    void MostraMenu(platform::RichTextView& pannello, const QPoint& dove);

    ContestoApplicazione& contesto_;
    TTabellaSinottica tabella_;
    int sezione_ = 0;
    int LarghezzaPrecedente = 0;
    bool mostrata_ = false;
    QPixmap Sfondo;  // the scheme's window picture, tiled behind the panels
    QWidget* panSu = nullptr;
    QWidget* panGiu = nullptr;
    QComboBox* cbSezione = nullptr;
    platform::TArrowButton* arrSinistra = nullptr;
    platform::TArrowButton* arrDestra = nullptr;
    std::array<platform::TArrowButton*, 3> arrSu{};
    std::array<platform::TArrowButton*, 3> arrGiu{};
    QSplitter* splitter_ = nullptr;
    std::array<platform::RichTextView*, 4> pannelli_{};  // Matthew, Mark, Luke, other books
    platform::RichTextView* pannelloAttivo_ = nullptr;   // the pane that has or last had the focus
    QPushButton* bChiudi = nullptr;
    QPushButton* bGuida = nullptr;
};

// Brings the open synopsis to the front, or opens one.
TfSinottici& ApriSinottici(ContestoApplicazione& contesto, const QString& cartellaDati);
// Connects the command that opens the synopsis.
void CollegaSinottici(ContestoApplicazione& contesto, const QString& cartellaDati);
