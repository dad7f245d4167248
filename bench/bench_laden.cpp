// Laden einer Datei, deren erste Knotenzeile sehr lang ist, neben einem bloßen Lesen derselben
// Datei. Größe in MiB über GRAPHEN_BENCH_MIB (Vorgabe 1024); die Datei wird am Ende gelöscht.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "U_Graph.h"

namespace fs = std::filesystem;

namespace {

fs::path Datei;
std::size_t Dateigroesse = 0;

double SpitzeMiB() {
  rusage Nutzung{};
  getrusage(RUSAGE_SELF, &Nutzung);
  return static_cast<double>(Nutzung.ru_maxrss) / 1024.0;  // ru_maxrss in KiB
}

void ErzeugeDatei(std::size_t MiB) {
  Datei = fs::temp_directory_path() / ("graphen-bench-" + std::to_string(getpid()) + ".txt");
  std::ofstream Aus(Datei, std::ios::binary);
  Aus << "1\r\n";
  const std::string Block(1 << 20, 'A');
  for (std::size_t i = 0; i < MiB; ++i)
    Aus.write(Block.data(), static_cast<long>(Block.size()));
  Aus << "\r\n---------------------\r\n1\r\nAA\r\n";
  Aus.close();
  Dateigroesse = fs::file_size(Datei);
}

void Laden(benchmark::State& State) {
  const double Vorher = SpitzeMiB();
  for (auto _ : State) {
    TGraph G;
    G.Laden(Datei);
    benchmark::DoNotOptimize(G);
  }
  State.SetBytesProcessed(static_cast<int64_t>(State.iterations() * Dateigroesse));
  State.counters["ZusatzspeicherMiB"] = SpitzeMiB() - Vorher;
  State.counters["SpitzeMiB"] = SpitzeMiB();
}

void BlossesLesen(benchmark::State& State) {
  std::vector<char> Puffer(std::size_t{64} * 1024);
  for (auto _ : State) {
    const int Fd = open(Datei.c_str(), O_RDONLY);
    std::size_t Summe = 0;
    for (ssize_t n; (n = read(Fd, Puffer.data(), Puffer.size())) > 0;)
      Summe += static_cast<std::size_t>(n);
    close(Fd);
    benchmark::DoNotOptimize(Summe);
  }
  State.SetBytesProcessed(static_cast<int64_t>(State.iterations() * Dateigroesse));
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const char* Groesse = std::getenv("GRAPHEN_BENCH_MIB");
  ErzeugeDatei(Groesse ? std::strtoull(Groesse, nullptr, 10) : 1024);
  // Einmal vorweg lesen, damit beide Messungen aus dem Seitencache lesen.
  {
    TGraph G;
    G.Laden(Datei);
  }
  benchmark::RegisterBenchmark("BlossesLesen", BlossesLesen)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Laden", Laden)->Unit(benchmark::kMillisecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  fs::remove(Datei);
  return 0;
}
