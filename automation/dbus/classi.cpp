/*
 * Holds the table of the automation classes, each pairing its bus names and description with a
 * factory that builds its object on the application context. The table is built on the first call
 * and the same array is returned after that.
 */
#include "automation/dbus/classi.h"

#include "automation/objects/oggettoeditor.h"
#include "automation/objects/oggettoquoreltesto.h"
#include "automation/objects/oggettortf.h"
#include "automation/objects/oggettovisualizza.h"

namespace automazione {

namespace {

// One instance for each class gives every table row a plain function pointer of the signature crea
// expects.
template <class T>
std::unique_ptr<OggettoAutomazione> Crea(ContestoApplicazione& contesto)
{
    return std::make_unique<T>(contesto);
}

}  // namespace

const std::array<ClasseAutomazione, 4>& Classi()
{
    static const std::array<ClasseAutomazione, 4> classi = {{
        {"Quorel.Editor", "Editor", "Quorel.IEditor", "L'editor per modificare testo nel programma della Quorel",
         &Crea<OggettoEditor>},
        {"Quorel.QuorelTesto", "QuorelTesto", "Quorel.IQuorelTesto", "Un oggetto per analizzare il testo della Quorel",
         &Crea<OggettoQuorelTesto>},
        {"Quorel.RTF", "RTF", "Quorel.IRTF", "Un oggetto per modificare un testo RTF", &Crea<OggettoRTF>},
        {"Quorel.Visualizza", "Visualizza", "Quorel.IVisualizza",
         "Una finestra per sfogliare il testo della Quorel o una collezione", &Crea<OggettoVisualizza>},
    }};
    return classi;
}

}  // namespace automazione
