#pragma once

// Every benchmark runs beside its floor (Podloga.h) on the same files; at the end the program's time is
// printed as a multiple of the floor's, so a result reads the same on a fast machine and a slow one.

#include <benchmark/benchmark.h>
#include <functional>
#include <string>

namespace porownanie {
using Pomiar = std::function<void(benchmark::State&)>;

// Registers "<nazwa>/podloga" and "<nazwa>/tramel".
void Para(const std::string& nazwa, Pomiar podloga, Pomiar tramel);

// Runs the benchmarks named on the command line (all by default, each five times in random order, the
// median kept) and prints the ratios.
int Uruchom(int argc, char** argv);
} // namespace porownanie
