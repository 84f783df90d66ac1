#pragma once

#include <functional>

// Progress of a long piece of work: called with a percentage, it returns 0 to stop the work.
using FunzioneProgresso = std::function<int(int percentuale)>;
