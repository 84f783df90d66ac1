/*
 * Returns a note's plain text: text whose first five characters are "{\rtf" in any case goes
 * through `builder`; any other text comes back unchanged.
 */
#include "notes/testonota.h"

#include "engine/rtfstream.h"
#include "platform/text/case1252.h"

std::string TestoNota(const std::string& nota, TRTFStream& builder)
{
    if (platform::lower1252(std::string_view(nota).substr(0, 5)) != "{\\rtf")
        return nota;
    builder.SetTesto(nota);
    return builder.SenzaFormato();
}
