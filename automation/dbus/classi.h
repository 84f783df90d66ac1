#pragma once

#include <QString>

#include <array>
#include <memory>

class ContestoApplicazione;
class OggettoAutomazione;

namespace automazione {

// One class that other programs can make objects of: its name on the bus (the ProgId), the last
// part of its object paths, its interface and its description.
struct ClasseAutomazione {
    const char* progId;
    const char* classe;
    const char* interfaccia;
    const char* descrizione;
    std::unique_ptr<OggettoAutomazione> (*crea)(ContestoApplicazione& contesto);
};

// The four classes, in the order in which they are registered and offered.
const std::array<ClasseAutomazione, 4>& Classi();

}  // namespace automazione
