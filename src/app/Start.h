#pragma once

class BlokadaKopii;

// The program's start: the running-copy check comes before any file is read or any question asked.
// false when this copy must end (another one runs).
bool UruchomTramel(BlokadaKopii& blokada);
