#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// A note collection named on the command line by one of its files (".qni", ".qnc", ".qnm" or
// ".qno", in any case): its folder and its name.
struct CollezioneArgomento {
    QString cartella;  // absolute, ends with "/"
    QString nome;
};

std::vector<CollezioneArgomento> CollezioniDegliArgomenti(const QStringList& argomenti);
