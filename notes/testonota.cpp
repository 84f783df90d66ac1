#include "notes/testonota.h"

std::string TestoNota(const std::string& nota) { return nota; }
