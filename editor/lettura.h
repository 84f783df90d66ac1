#pragma once

#include <QString>

#include <filesystem>
#include <string>

class ContestoApplicazione;
class QObject;

enum class Lettura { Letta, NonLetta, TroppoGrande, Fermata };

// Reads `file` into `testo` a slice at a time, the program's events running meanwhile, with the
// progress window past a second as a load shows it (with `nome`); a short file is read at once.
// TroppoGrande for a file larger than a document is read (kMassimoDocumento), which is not read.
// Fermata when the wait was stopped, or when `vivo` (whatever goes on with the text) went or is
// going meanwhile.
Lettura LeggiAttendendo(ContestoApplicazione& contesto, QObject& vivo, const std::filesystem::path& file,
                        const QString& nome, std::string& testo);
