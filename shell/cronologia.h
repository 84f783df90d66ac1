#pragma once

class TfPrincipale;

// Enables Back and Forward from the history and gives each the entry it goes to in its hint.
void AggiornaPulsantiCronologia(TfPrincipale& principale);
