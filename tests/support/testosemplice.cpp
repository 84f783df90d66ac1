#include "tests/support/testosemplice.h"

#include "engine/rtfstream.h"

namespace testsupport {

std::string testoSemplice(const std::string& rtf)
{
    TRTFStream s;
    s.Aggiungi(rtf);
    std::string t = s.SenzaFormato();
    for (auto i = t.find("\r\n"); i != std::string::npos; i = t.find("\r\n", i))
        t.replace(i, 2, "\n");
    return t;
}

}  // namespace testsupport
