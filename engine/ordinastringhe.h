#pragma once

#include <functional>
#include <string>
#include <vector>

// Sorts lista[primo..ultimo] in place by the Windows-1252 lower case of each string, compared
// byte by byte as unsigned values (accented letters after "z"). Not stable. `scambia`, when given,
// is called with the two indexes of every exchange, so that data kept beside the list follows its
// strings. An empty or out-of-range span is left alone.
void OrdinaStringhe(std::vector<std::string>& lista, int primo, int ultimo,
                    const std::function<void(int, int)>& scambia = {});
