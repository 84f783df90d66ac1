#pragma once

// Enables Back and Forward from the main window's history and gives each the entry it goes to in
// its hint.
void AggiornaPulsantiCronologia();
