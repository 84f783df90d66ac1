#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/fileinmemoria.h"

// One data file of a translation kept open for reading by seek and read. Every read is bounded by
// the file's size: past the end it gives fewer bytes (or 0 for a number), never anything else.
class FileDati {
public:
    FileDati() = default;
    ~FileDati() { Chiudi(); }
    FileDati(const FileDati&) = delete;
    FileDati& operator=(const FileDati&) = delete;

    bool Apri(const std::filesystem::path& percorso);
    // Idempotent: a closed file is not closed again.
    void Chiudi();
    bool Aperto() const { return file_ != nullptr; }
    std::uint64_t Dimensione() const { return dimensione_; }

    // The read position, for readers that go on reading where the last read stopped.
    bool Posiziona(std::uint64_t posizione);
    std::uint64_t Posizione() const { return posizione_; }
    std::string Leggi(std::size_t quanti);

    std::string LeggiDa(std::uint64_t posizione, std::size_t quanti);
    // Big-endian numbers at a byte offset; 0 when they do not lie wholly inside the file.
    std::uint32_t Numero2Da(std::uint64_t posizione);
    std::uint32_t Numero3Da(std::uint64_t posizione);

private:
    std::FILE* file_ = nullptr;
    std::uint64_t dimensione_ = 0;
    std::uint64_t posizione_ = 0;
};

// One data file of a translation held whole in memory: read in one call when the translation
// opens, then read from memory. Every read is bounded by the file's size like FileDati's.
class FileCaricato {
public:
    void Carica(FileInMemoria file);
    // Frees the bytes; idempotent.
    void Chiudi();
    bool Aperto() const { return aperto_; }
    std::uint64_t Dimensione() const { return byte_.size(); }

    // The read position, for readers that go on reading where the last read stopped.
    bool Posiziona(std::uint64_t posizione);
    std::uint64_t Posizione() const { return posizione_; }
    std::string Leggi(std::size_t quanti);

    std::string LeggiDa(std::uint64_t posizione, std::size_t quanti);
    // The bytes from `posizione`, at most `quanti`, without a copy; valid until the file is closed.
    std::string_view Vista(std::uint64_t posizione, std::size_t quanti) const;
    // Big-endian numbers at a byte offset; 0 when they do not lie wholly inside the file.
    std::uint32_t Numero2Da(std::uint64_t posizione) const;
    std::uint32_t Numero3Da(std::uint64_t posizione) const;

private:
    FileInMemoria file_;
    std::string_view byte_;
    bool aperto_ = false;
    std::uint64_t posizione_ = 0;
};
