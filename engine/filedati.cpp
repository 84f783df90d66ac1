/*
 * Reads a translation's data files either through an open stdio stream (FileDati) or from bytes
 * loaded whole (FileCaricato); both keep a read position that Posiziona sets and Leggi advances by
 * the bytes it delivers, and LeggiDa is Posiziona followed by Leggi.
 */
#include "engine/filedati.h"

#include <algorithm>

#include "engine/datitraduzione.h"

bool FileDati::Apri(const std::filesystem::path& percorso)
{
    Chiudi();
    std::error_code errore;
    // The size is taken once, here, and every later read is clipped to it.
    const auto dimensione = std::filesystem::file_size(percorso, errore);
    if (errore)
        return false;
    file_ = std::fopen(percorso.c_str(), "rb");
    if (!file_)
        return false;
    dimensione_ = dimensione;
    posizione_ = 0;
    return true;
}

void FileDati::Chiudi()
{
    if (file_)
        std::fclose(file_);
    file_ = nullptr;
    dimensione_ = 0;
    posizione_ = 0;
}

bool FileDati::Posiziona(std::uint64_t posizione)
{
    // A position equal to the size is the end: it is accepted, and Leggi then returns nothing.
    if (!file_ || posizione > dimensione_)
        return false;
    posizione_ = posizione;
    return true;
}

std::string FileDati::Leggi(std::size_t quanti)
{
    if (!file_ || posizione_ >= dimensione_)
        return {};
    // Clipped to what is left: with size 10 and position 8, a request of 5 reads 2.
    quanti = static_cast<std::size_t>(std::min<std::uint64_t>(quanti, dimensione_ - posizione_));
    std::string dati(quanti, '\0');
    // The stream is sought on every read because posizione_, not the stream's own offset, is the
    // read position.
    if (std::fseek(file_, static_cast<long>(posizione_), SEEK_SET) != 0)
        return {};
    // A short fread shrinks the result, and the position advances only by what arrived.
    dati.resize(std::fread(dati.data(), 1, quanti, file_));
    posizione_ += dati.size();
    return dati;
}

std::string FileDati::LeggiDa(std::uint64_t posizione, std::size_t quanti)
{
    if (!Posiziona(posizione))
        return {};
    return Leggi(quanti);
}

std::uint32_t FileDati::Numero2Da(std::uint64_t posizione)
{
    const std::string b = LeggiDa(posizione, 2);
    if (b.size() < 2)
        return 0;
    // Most significant byte first: bytes 0x01 0x02 give 1 * 256 + 2 = 258.
    return static_cast<unsigned char>(b[0]) * 256u + static_cast<unsigned char>(b[1]);
}

std::uint32_t FileDati::Numero3Da(std::uint64_t posizione)
{
    const std::string b = LeggiDa(posizione, 3);
    if (b.size() < 3)
        return 0;
    return static_cast<unsigned char>(b[0]) * 65536u + static_cast<unsigned char>(b[1]) * 256u +
        static_cast<unsigned char>(b[2]);
}

void FileCaricato::Carica(FileInMemoria file)
{
    file_ = std::move(file);
    byte_ = file_.Byte();
    aperto_ = true;
    posizione_ = 0;
}

void FileCaricato::Chiudi()
{
    file_ = FileInMemoria();
    byte_ = {};
    aperto_ = false;
    posizione_ = 0;
}

bool FileCaricato::Posiziona(std::uint64_t posizione)
{
    if (!aperto_ || posizione > byte_.size())
        return false;
    posizione_ = posizione;
    return true;
}

std::string FileCaricato::Leggi(std::size_t quanti)
{
    // Vista does the clipping, so past the end the view is empty and the position stays where it
    // was.
    const std::string_view letti = Vista(posizione_, quanti);
    posizione_ += letti.size();
    return std::string(letti);
}

std::string FileCaricato::LeggiDa(std::uint64_t posizione, std::size_t quanti)
{
    if (!Posiziona(posizione))
        return {};
    return Leggi(quanti);
}

std::string_view FileCaricato::Vista(std::uint64_t posizione, std::size_t quanti) const
{
    // substr throws for an offset past the size, so this test returns an empty view instead.
    if (posizione >= byte_.size())
        return {};
    return byte_.substr(static_cast<std::size_t>(posizione), quanti);
}

std::uint32_t FileCaricato::Numero2Da(std::uint64_t posizione) const
{
    const std::string_view b = Vista(posizione, 2);
    return b.size() < 2 ? 0 : Dati::Leggi2(b, 0);
}

std::uint32_t FileCaricato::Numero3Da(std::uint64_t posizione) const
{
    const std::string_view b = Vista(posizione, 3);
    return b.size() < 3 ? 0 : Dati::Leggi3(b, 0);
}
