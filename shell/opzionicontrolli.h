#pragma once

#include <QString>

#include <initializer_list>

class QBoxLayout;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QWidget;

// The controls of the options pages, captioned and hinted by interface-text number.
QCheckBox* CasellaOpzione(QWidget* padre, const char* nome, int testo, int suggerimento);
QLabel* EtichettaOpzione(QWidget* padre, const char* nome, int testo);
// A group box of radio buttons captioned by `voci` (interface texts, or the fixed captions
// `fisse` when given); the button ids are the item indices.
QButtonGroup* GruppoOpzioni(QBoxLayout& layout, const char* nome, int testo, int suggerimento,
                            std::initializer_list<int> voci, std::initializer_list<const char*> fisse = {});
// The group box that holds a radio group.
QGroupBox* RiquadroDi(const QButtonGroup& gruppo);
// Selects item `indice`; none for an index outside the group.
void Seleziona(QButtonGroup& gruppo, int indice);
