/*
 * Keeps a tool's combo box history of inputs in the settings and supplies a progress callback for
 * long runs. A tool loads the history when it opens, records an input after each successful run
 * and saves the list when it closes. RegistraInputRecente keeps the newest entry first, so the
 * five items SalvaInputRecenti writes are the five most recent.
 */
#include "views/inputrecenti.h"

#include "app/contesto.h"
#include "app/impostazioni.h"
#include "app/progresso.h"
#include "platform/ui/settings.h"
#include "widgets/autoriferimento.h"

#include <QComboBox>
#include <QCoreApplication>

#include <optional>

namespace {

constexpr int VociRecenti = 5;

}  // namespace

void CaricaInputRecenti(QComboBox& combo, const platform::Settings& impostazioni, const QString& prefisso)
{
    for (int n = 1; n <= VociRecenti; ++n) {
        const QString voce = impostazioni.readString(impostazioni::InputRecente, prefisso + QString::number(n), {});
        if (!voce.isEmpty())
            combo.addItem(voce);
    }
    // Adding the first item makes it the box's text; the box opens empty instead.
    combo.setEditText({});
}

void SalvaInputRecenti(const QComboBox& combo, platform::Settings& impostazioni, const QString& prefisso)
{
    for (int n = 1; n <= VociRecenti && n <= combo.count(); ++n)
        impostazioni.writeString(impostazioni::InputRecente, prefisso + QString::number(n), combo.itemText(n - 1));
}

void RegistraInputRecente(QComboBox& combo)
{
    const QString testo = combo.currentText();
    combo.insertItem(0, testo);
    // Goes backwards so that removing an entry does not shift those still to visit; the new entry
    // at 0 is never compared. For example, "Gen 1" over ["Ex 2", "gen 1"] gives ["Gen 1", "Ex 2"].
    for (int i = combo.count() - 1; i >= 1; --i)
        if (combo.itemText(i).compare(testo, Qt::CaseInsensitive) == 0)
            combo.removeItem(i);
    combo.setCurrentIndex(-1);
    combo.setEditText({});
}

void ScegliInCombo(ContestoApplicazione& contesto, QComboBox& combo)
{
    if (const std::optional<QString> riferimenti = ScegliRiferimenti(contesto, contesto.TraduzioneCorrente()))
        combo.setEditText(*riferimenti);
}

std::function<bool(int fatti, int totale)> PassoProgresso(TfProgresso* progresso)
{
    // The gauge moves, and events run, once per hundredth of the work: a key steps through
    // thousands of words, and repainting after each would cost more than the key itself.
    return [progresso, centesimo = -1](int fatti, int totale) mutable {
        if (!progresso)
            return true;
        // 100LL keeps 100 * fatti from overflowing int. With totale 2000, fatti 19 gives 0 and
        // fatti 20 gives 1, so the gauge redraws at 20. A zero total counts as done, and centesimo
        // starting at -1 makes the first call always draw.
        const int ora = totale > 0 ? static_cast<int>(100LL * fatti / totale) : 100;
        if (ora != centesimo) {
            centesimo = ora;
            progresso->SetMassimo(totale);
            progresso->SetProgresso(fatti);
            QCoreApplication::processEvents();
        }
        return progresso->Tag == 0;
    };
}
