#include "Porownanie.h"

#include <cstdio>
#include <map>
#include <thread>
#include <vector>

namespace porownanie {
namespace {
constexpr const char* Podloga = "/podloga";
constexpr const char* Tramel = "/tramel";

std::vector<std::string>& pary() {
    static std::vector<std::string> p;
    return p;
}

// The console's report, and the median real time of each benchmark kept for the ratios.
class Raport : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& przebiegi) override {
        ConsoleReporter::ReportRuns(przebiegi);
        for (const Run& r : przebiegi) {
            const bool wynik =
                r.run_type == Run::RT_Iteration ? r.repetitions <= 1 : r.aggregate_name == "median";
            if (wynik && !r.error_occurred) czasy_[r.run_name.function_name] = r.GetAdjustedRealTime();
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\nProcessors: %u. Median real time of the program as a multiple of the floor's:\n",
                    std::thread::hardware_concurrency());
        for (const std::string& nazwa : pary()) {
            const auto p = czasy_.find(nazwa + Podloga), t = czasy_.find(nazwa + Tramel);
            if (p == czasy_.end() || t == czasy_.end() || p->second <= 0) continue;
            std::printf("  %-32s %6.2fx  (%.2f ms against %.2f ms)\n", nazwa.c_str(), t->second / p->second,
                        t->second, p->second);
        }
    }

  private:
    std::map<std::string, double> czasy_;
};
} // namespace

void Para(const std::string& nazwa, Pomiar podloga, Pomiar tramel) {
    pary().push_back(nazwa);
    benchmark::RegisterBenchmark((nazwa + Podloga).c_str(), podloga)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((nazwa + Tramel).c_str(), tramel)->Unit(benchmark::kMillisecond);
}

int Uruchom(int argc, char** argv) {
    // The defaults go first, so that the same flags given on the command line win.
    std::vector<char*> argumenty(argv, argv + argc);
    std::string domyslne[] = {"--benchmark_repetitions=5", "--benchmark_enable_random_interleaving=true",
                              "--benchmark_report_aggregates_only=true"};
    for (std::string& flaga : domyslne)
        argumenty.insert(argumenty.begin() + 1, flaga.data());
    int n = int(argumenty.size());
    benchmark::Initialize(&n, argumenty.data());
    if (benchmark::ReportUnrecognizedArguments(n, argumenty.data())) return 1;
    Raport raport;
    benchmark::RunSpecifiedBenchmarks(&raport);
    benchmark::Shutdown();
    return 0;
}
} // namespace porownanie
