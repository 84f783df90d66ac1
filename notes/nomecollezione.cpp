#include "notes/nomecollezione.h"

#include "platform/text/cp1252.h"

namespace {

// A file name holds at most 255 bytes; the name is stored in UTF-8 and gets ".qni.tmp" or
// ".commit.tmp" behind it.
constexpr size_t kMaxNameBytes = 240;

}  // namespace

bool NomeCollezioneValido(std::string_view nome)
{
    if (nome.empty() || nome == "." || nome == "..")
        return false;
    for (unsigned char c : nome) {
        if (c < 0x20 || c == 0x7F || c == '/' || c == '\\')
            return false;
    }
    return platform::cp1252ToUtf8(nome).size() <= kMaxNameBytes;
}
