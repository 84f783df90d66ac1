/*
 * Keeps the table as raw lines and splits a row into fields only when asked. Construction and each
 * load rebuild, per Gospel, the start key of every marked field; Passo scans these keys to find
 * the nearest marked row before or after the current one. Keys are zero-padded so that byte-wise
 * order follows chapter and verse.
 */
#include "engine/sinottici.h"

#include <algorithm>
#include <fstream>

namespace {

std::vector<std::string> Campi(const std::string& riga)
{
    // Starts with one empty field, so "" gives one field and "a;b" two.
    std::vector<std::string> campi(1);
    for (char c : riga) {
        if (c == ';')
            campi.emplace_back();
        else
            campi.back() += c;
    }
    return campi;
}

}  // namespace

TTabellaSinottica::TTabellaSinottica() : righe_(nRighe)
{
    CalcolaInizi();
}

bool TTabellaSinottica::Carica(const std::filesystem::path& cartellaDati)
{
    std::ifstream in(cartellaDati / "sinottici.txt", std::ios::binary);
    std::vector<std::string> righe;
    std::string riga;
    bool valida = static_cast<bool>(in);
    while (valida && std::getline(in, riga)) {
        if (!riga.empty() && riga.back() == '\r')
            riga.pop_back();
        if (!riga.empty() && std::count(riga.begin(), riga.end(), ';') != 3)
            valida = false;
        righe.push_back(riga);
    }
    valida = valida && righe.size() == static_cast<size_t>(nRighe);
    righe_ = valida ? std::move(righe) : std::vector<std::string>(nRighe);
    CalcolaInizi();
    return valida;
}

std::string TTabellaSinottica::Campo(int riga, int campo) const
{
    // Field 3, the other passages, is in range, hence the bound nVangeli.
    if (riga < 0 || riga >= nRighe || campo < 0 || campo > nVangeli)
        return {};
    std::vector<std::string> campi = Campi(righe_[riga]);
    return campo < static_cast<int>(campi.size()) ? campi[campo] : std::string();
}

int TTabellaSinottica::Limita(int sezione)
{
    return std::clamp(sezione, 0, nRighe - 1);
}

bool TTabellaSinottica::Marcato(const std::string& campo)
{
    return campo.find('x') != std::string::npos;
}

std::string TTabellaSinottica::ChiaveInizio(const std::string& campo)
{
    std::string chiave;
    for (char c : campo)
        if (c != 'x')
            chiave += c;
    // A one-digit chapter gets a zero: "1:1-17" becomes "01:1-17".
    if (chiave.size() > 1 && chiave[1] == ':')
        chiave = std::string("0").append(chiave);
    chiave = chiave.substr(0, chiave.find('-'));
    // Four characters left mean a one-digit verse: "01:2" becomes "01:02", which then sorts below
    // "01:10".
    if (chiave.size() == 4)
        chiave = chiave.substr(0, 3).append("0").append(chiave, 3);
    return chiave;
}

void TTabellaSinottica::CalcolaInizi()
{
    for (int g = 0; g < nVangeli; ++g) {
        inizi_[g].assign(nRighe, std::string());
        for (int r = 0; r < nRighe; ++r) {
            const std::string campo = Campo(r, g);
            if (Marcato(campo))
                inizi_[g][r] = ChiaveInizio(campo);
        }
    }
}

int TTabellaSinottica::Passo(int riga, int vangelo, bool avanti) const
{
    riga = Limita(riga);
    if (vangelo < 0 || vangelo >= nVangeli)
        return riga;
    // An empty field gives "", so a forward step goes to the lowest key and a backward one stays.
    const std::string corrente = ChiaveInizio(Campo(riga, vangelo));
    int scelta = -1;
    for (int r = 0; r < nRighe; ++r) {
        const std::string& chiave = inizi_[vangelo][r];
        if (chiave.empty())
            continue;
        // Equal keys are never taken, so the row's own key and duplicates of it are passed over.
        const bool oltre = avanti ? chiave > corrente : chiave < corrente;
        if (!oltre)
            continue;
        // Only a strictly nearer key replaces the choice, so among equal keys the lowest row wins.
        if (scelta < 0 || (avanti ? chiave < inizi_[vangelo][scelta] : chiave > inizi_[vangelo][scelta]))
            scelta = r;
    }
    return scelta < 0 ? riga : scelta;
}
