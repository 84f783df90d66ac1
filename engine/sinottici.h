#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

// The built-in synoptic table of the Gospels, data/sinottici.txt: one row a line, row 0 empty,
// rows 1 to 267 the sections in the table's order. A row holds four fields separated by ";":
// Matthew, Mark, Luke (chapter:verses passages, "," between them, a single passage may end in
// "x" to mark the section as part of that Gospel's own running order) and the other passages
// ("book chapter:verses" items, "," between them).
class TTabellaSinottica {
public:
    static constexpr int nRighe = 268;
    static constexpr int nVangeli = 3;

    TTabellaSinottica();

    // False when the file is missing or damaged (not 268 lines, a row with content without
    // exactly three ";"); the table is then all empty rows, still safe to browse.
    bool Carica(const std::filesystem::path& cartellaDati);

    // Field `campo` (0 Matthew, 1 Mark, 2 Luke, 3 others) of row `riga`; "" out of range.
    std::string Campo(int riga, int campo) const;

    // The row `sezione` brought into 0..267.
    static int Limita(int sezione);

    static bool Marcato(const std::string& campo);

    // The position of a Gospel field in its Gospel, compared byte-wise: "1:1-17x" gives "01:01",
    // "16:24-28x" gives "16:24"; a field of several passages without "-" keeps its whole text.
    static std::string ChiaveInizio(const std::string& campo);

    // The row reached from `riga` by one step of Gospel `vangelo` (0-2) in that Gospel's own order:
    // among the marked fields with a key below (`avanti` false) or above the key of the row's
    // field, the nearest one; `riga` itself when there is none.
    int Passo(int riga, int vangelo, bool avanti) const;

private:
    std::vector<std::string> righe_;
    // Per Gospel and row: the start key of the row's field when it is marked, else "".
    std::array<std::vector<std::string>, nVangeli> inizi_;

    void CalcolaInizi();
};
