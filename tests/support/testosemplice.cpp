/*
 * Reads an RTF document's unformatted text through TRTFStream, either by appending the document to
 * an empty stream or by setting it as the stream's text.
 */
#include "tests/support/testosemplice.h"

#include "engine/rtfstream.h"

namespace testsupport {

std::string testoSemplice(const std::string& rtf)
{
    TRTFStream s;
    s.Aggiungi(rtf);
    const std::string testo = s.SenzaFormato();
    std::string t;
    for (std::size_t i = 0; i < testo.size(); ++i) {
        // A '\r' is dropped only when '\n' follows it, so "a\r\nb" gives "a\nb" while a lone '\r'
        // stays.
        if (testo[i] != '\r' || i + 1 == testo.size() || testo[i + 1] != '\n')
            t += testo[i];
    }
    return t;
}

std::string senzaFormato(const std::string& rtf)
{
    TRTFStream s;
    s.SetTesto(rtf);
    return s.SenzaFormato();
}

}  // namespace testsupport
