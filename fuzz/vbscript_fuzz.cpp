// Any source text either compiles and runs or gives a compile error with its position; running it
// ends in a result or a run-time error, never a fault. Endless loops end at the time-out.
#include "automation/vbscript/interpreter.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Bytes as Windows-1252-like code units: every input is some source text.
    std::u16string source(data, data + size);
    vbs::Interpreter in;
    in.setTimeout(std::chrono::milliseconds(200));
    if (auto e = in.addCode(source)) {
        if (!e->stopped && e->description.empty())
            std::abort();
        return 0;
    }
    (void)in.run(u"Main");
    vbs::Value v;
    (void)in.eval(source, v);
    in.reset();  // the end of the script: Class_Terminate of what it still holds
    return 0;
}
