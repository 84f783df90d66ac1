/*
 * Connects the format toolbar to whichever editor window is active. The constructor fills the font
 * and size lists, wires each control to Carattere, ImpostaAllineamento or ImpostaRientro on the
 * current editor, and follows the MDI area's activations through FinestraAttiva. On each change of
 * editor, FinestraAttiva moves the editor's format and status signals to this object, enables or
 * disables the controls and shows the new selection's format. MostraFormato writes that format
 * into the controls with aggiornando_ set, so Carattere ignores any call made meanwhile.
 */
#include "shell/barraformato.h"

#include "app/tipofinestra.h"
#include "editor/editor.h"
#include "platform/ui/richtextview.h"
#include "shell/principale.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolButton>

TBarraFormato::TBarraFormato(TfPrincipale& principale)
    : QObject(&principale), principale_(principale), cbFontTipo_(principale.findChild<QComboBox*>("cbFontTipo")),
      cbFontDim_(principale.findChild<QComboBox*>("cbFontDim")), tbutGrassetto_(principale.Pulsante("tbutGrassetto")),
      tbutCorsivo_(principale.Pulsante("tbutCorsivo")), tbutSotto_(principale.Pulsante("tbutSotto")),
      tbutASinistra_(principale.Pulsante("tbutASinistra")), tbutACentro_(principale.Pulsante("tbutACentro")),
      tbutADestra_(principale.Pulsante("tbutADestra")), tbutElenco_(principale.Pulsante("tbutElenco"))
{
    setObjectName("BarraFormato");
    QStringList font = QFontDatabase::families();
    font.sort(Qt::CaseInsensitive);
    cbFontTipo_->addItems(font);
    cbFontDim_->addItems(
        {"8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24", "26", "28", "36", "48", "72"});
    cbFontDim_->setMaxVisibleItems(16);
    // A typed size is applied on Enter but never added to the list.
    cbFontDim_->setInsertPolicy(QComboBox::NoInsert);
    for (QToolButton* b :
         {tbutGrassetto_, tbutCorsivo_, tbutSotto_, tbutASinistra_, tbutACentro_, tbutADestra_, tbutElenco_})
        b->setCheckable(true);
    // A QButtonGroup is exclusive by default, so at most one alignment button stays checked.
    auto* allinea = new QButtonGroup(this);
    for (QToolButton* b : {tbutASinistra_, tbutACentro_, tbutADestra_})
        allinea->addButton(b);

    // Type 0 applies the values of the font boxes, and true sends the focus back to the editor's
    // text afterwards.
    connect(cbFontTipo_, &QComboBox::activated, this, [this] { Carattere(0, true); });
    connect(cbFontDim_, &QComboBox::activated, this, [this] { Carattere(0, true); });
    connect(cbFontDim_->lineEdit(), &QLineEdit::returnPressed, this, [this] { Carattere(0, true); });
    const struct {
        QToolButton* pulsante;
        int tipo;
    } stili[] = {{tbutGrassetto_, 1}, {tbutCorsivo_, 2}, {tbutSotto_, 3}};
    // These buttons pass 1, 2 and 3 with the bar's values. A checkable button is already toggled
    // when clicked fires, so Valori carries its new state.
    for (const auto& s : stili)
        connect(s.pulsante, &QToolButton::clicked, this, [this, tipo = s.tipo] { Carattere(tipo, false); });
    const struct {
        QToolButton* pulsante;
        Allineamento allineamento;
    } allineamenti[] = {{tbutASinistra_, Allineamento::Sinistra},
                        {tbutACentro_, Allineamento::Centro},
                        {tbutADestra_, Allineamento::Destra}};
    for (const auto& a : allineamenti)
        connect(a.pulsante, &QToolButton::clicked, this, [this, valore = a.allineamento] {
            if (editor_)
                editor_->ImpostaAllineamento(valore);
        });
    const struct {
        const char* nome;
        int passo;
    } rientri[] = {{"tbutElenco", 0}, {"tbutRSinistra", -1}, {"tbutRDestra", 1}};
    // The list button and the two indent buttons share ImpostaRientro with steps 0, -1 and +1.
    // Each passes whether the list button is checked, which for the list button is already its new
    // state.
    for (const auto& r : rientri)
        connect(principale.Pulsante(r.nome), &QToolButton::clicked, this, [this, passo = r.passo] {
            if (editor_)
                editor_->ImpostaRientro(passo, tbutElenco_->isChecked());
        });
    connect(principale.Contesto().Area(), &QMdiArea::subWindowActivated, this, &TBarraFormato::FinestraAttiva);
    // With no window open yet, this disables the controls and empties the boxes.
    FinestraAttiva(nullptr);
}

void TBarraFormato::FinestraAttiva(QMdiSubWindow* finestra)
{
    // The area reports no window also when the program loses the focus; that changes nothing.
    if (!finestra && !principale_.Contesto().Area()->subWindowList().isEmpty())
        return;
    // A window that is not an editor counts as none, and the controls turn off.
    TfEditor* editor = finestra ? TfEditor::DiFinestra(finestra) : nullptr;
    // Reactivating the same editor keeps its connections and leaves the controls as they are.
    if (editor == editor_ && editor)
        return;
    // The old editor's signals stop reaching this object, so only the active editor drives the bar
    // and the panels.
    if (editor_)
        disconnect(editor_, nullptr, this, nullptr);
    // The position line belongs to the editor that was active: deactivated or closed, it goes.
    principale_.PannelloStato(1)->clear();
    editor_ = editor;
    for (QWidget* controllo : std::initializer_list<QWidget*>{
             cbFontTipo_, cbFontDim_, tbutGrassetto_, tbutCorsivo_, tbutSotto_, tbutASinistra_, tbutACentro_,
             tbutADestra_, tbutElenco_, principale_.Pulsante("tbutRSinistra"), principale_.Pulsante("tbutRDestra")})
        controllo->setEnabled(editor != nullptr);
    if (!editor) {
        // Without a document the boxes name no font and no size: the list's first font is no one's.
        cbFontTipo_->setCurrentIndex(-1);
        cbFontDim_->setCurrentIndex(-1);
        cbFontDim_->setEditText({});
        return;
    }
    connect(editor, &TfEditor::FormatoCambiato, this, &TBarraFormato::MostraFormato);
    connect(editor, &TfEditor::Stato, this,
            [this](int pannello, const QString& testo) { principale_.PannelloStato(pannello)->setText(testo); });
    MostraFormato();
    // This comes after the Stato connection, so anything it reports in response reaches the
    // panels.
    editor->AggiornaStato();
}

void TBarraFormato::MostraFormato()
{
    if (!editor_)
        return;
    const FormatoSelezione f = editor_->Formato();
    aggiornando_ = true;
    // An empty font, or one that is not in the list, leaves the box blank through index -1.
    cbFontTipo_->setCurrentIndex(f.font.isEmpty() ? -1 : cbFontTipo_->findText(f.font));
    // A size outside the list, for example 13, still shows as text with no item chosen; a size of
    // 0 or less shows nothing.
    if (f.dimensione > 0) {
        const int voce = cbFontDim_->findText(QString::number(f.dimensione));
        cbFontDim_->setCurrentIndex(voce);
        cbFontDim_->setEditText(QString::number(f.dimensione));
    } else {
        cbFontDim_->setCurrentIndex(-1);
        cbFontDim_->setEditText({});
    }
    tbutGrassetto_->setChecked(f.grassetto);
    tbutCorsivo_->setChecked(f.corsivo);
    tbutSotto_->setChecked(f.sottolineato);
    tbutASinistra_->setChecked(f.allineamento == Allineamento::Sinistra);
    tbutACentro_->setChecked(f.allineamento == Allineamento::Centro);
    tbutADestra_->setChecked(f.allineamento == Allineamento::Destra);
    tbutElenco_->setChecked(f.elenco);
    aggiornando_ = false;
}

ValoriBarra TBarraFormato::Valori() const
{
    ValoriBarra v;
    // A blank font box gives an empty font. The size is the raw box text, which may be typed or
    // empty.
    if (cbFontTipo_->currentIndex() >= 0)
        v.font = cbFontTipo_->currentText();
    v.dimensione = cbFontDim_->currentText();
    v.grassetto = tbutGrassetto_->isChecked();
    v.corsivo = tbutCorsivo_->isChecked();
    v.sottolineato = tbutSotto_->isChecked();
    return v;
}

void TBarraFormato::Carattere(int tipo, bool daCombo)
{
    // Skipped while MostraFormato is writing the editor's own format back into the controls.
    if (!editor_ || aggiornando_)
        return;
    editor_->ImpostaCarattere(tipo, Valori());
    if (daCombo)
        editor_->Editor().setFocus();
}
