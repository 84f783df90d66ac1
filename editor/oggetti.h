#pragma once

#include "platform/rtf/rtfdocument.h"

#include <QString>

#include <optional>
#include <vector>

class QMimeData;

// What the clipboard offers to paste special: one entry per format it holds that the editor can
// paste, in a fixed order, each with the interface texts of its name and of its result.
enum class FormatoIncolla { Testo, Rtf, Dib, Immagine };

struct VoceIncolla {
    FormatoIncolla formato;
    int nome;
    int risultato;
};

std::vector<VoceIncolla> VociIncollaSpeciale(const QMimeData& dati);

// A picture file's bytes as a picture of a document: PNG and JPEG kept as they are, any other
// picture turned into PNG. None for bytes that are no picture, or one too large.
std::optional<platform::RtfPicture> ImmagineDaByte(const QByteArray& byte);

// Pictures larger than this are not read.
constexpr qint64 kMassimoFileImmagine = 32LL * 1024 * 1024;
