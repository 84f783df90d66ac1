// A plain text file of any bytes reads the same whether it is decoded whole or a piece at a time,
// and what is read can be written back.
//
// Input: a byte giving the size of the pieces (1 to 256), then the file.
#include "editor/testopiano.h"
#include "fuzz/controlla.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const std::size_t pezzo = std::size_t{data[0]} + 1;
    const std::string byte(reinterpret_cast<const char*>(data) + 1, size - 1);
    const TestoPiano intero = TestoPiano::Leggi(byte);
    TestoPiano::Lettura lettura(byte);
    while (lettura.Passo(pezzo))
        ;
    const TestoPiano aPezzi = lettura.Fine();
    Controlla(aPezzi.testo == intero.testo);
    Controlla(aPezzi.codifica == intero.codifica);
    Controlla(aPezzi.crlf == intero.crlf && aPezzi.intero == intero.intero);
    (void)intero.Scrivi();
    return 0;
}
