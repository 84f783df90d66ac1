#pragma once

#include <QString>

// A warning box holding `testo`, under the program's caption for warnings.
void Avviso(const QString& testo);
