// Laden der Dateiformen, die beliebig lang werden können, je neben einem bloßen Lesen derselben
// Datei: eine lange Knotenzeile, eine lange Anzahlzeile (Text hinter der Zahl), ein langer Lauf
// aus Leerzeilen vor der Anzahl der Kanten und ein langer Lauf aus Nullbytes dort (eine Datei
// mit Loch). Vor der Anzahl der Knoten darf höchstens 1 MiB Leerraum stehen: wie schnell eine
// Datei aus 5 GiB Nullbytes abgelehnt wird, misst "Ablehnung". Größe in MiB über
// GRAPHEN_BENCH_MIB (Vorgabe 1024); die Dateien entstehen im temporären Ordner und werden am
// Ende gelöscht.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "graph/U_Graph.h"
#include "texte/Fehler.h"

namespace fs = std::filesystem;

namespace {

const std::string Schluss = "\r\n---------------------\r\n1\r\nAA\r\n";
const std::string BisZurKantenzahl = "1\r\nA\r\n---------------------\r\n";

struct TForm {
  const char* Name;
  fs::path Datei;
  std::size_t Groesse = 0;
};

double SpitzeMiB() {
  rusage Nutzung{};
  getrusage(RUSAGE_SELF, &Nutzung);
  return static_cast<double>(Nutzung.ru_maxrss) / 1024.0;  // ru_maxrss in KiB
}

fs::path Dateiname(const char* Form) {
  return fs::temp_directory_path() /
         ("graphen-bench-" + std::to_string(getpid()) + "-" + Form + ".txt");
}

// Vorspann, MiB-mal ein MiB aus Block, dann Nachspann.
void Schreibe(const fs::path& Name, const std::string& Vorspann, const std::string& Block,
              std::size_t MiB, const std::string& Nachspann) {
  std::ofstream Aus(Name, std::ios::binary);
  Aus << Vorspann;
  for (std::size_t i = 0; i < MiB; ++i)
    Aus.write(Block.data(), static_cast<long>(Block.size()));
  Aus << Nachspann;
}

std::string Muster(const std::string& Stueck) {
  std::string Block;
  while (Block.size() < (std::size_t{1} << 20))
    Block += Stueck;
  Block.resize(std::size_t{1} << 20);
  return Block;
}

// Vorspann, dann MiB Mebibytes Loch, dann Nachspann.
void Loch(const fs::path& Name, const std::string& Vorspann, std::size_t MiB,
          const std::string& Nachspann) {
  Schreibe(Name, Vorspann, "", 0, "");
  const int Fd = open(Name.c_str(), O_WRONLY);
  const auto Ort = static_cast<off_t>(Vorspann.size() + (MiB << 20));
  if (pwrite(Fd, Nachspann.data(), Nachspann.size(), Ort) < 0) std::abort();
  close(Fd);
}

std::vector<TForm> ErzeugeDateien(std::size_t MiB) {
  std::vector<TForm> Formen{{"Knotenzeile", Dateiname("knoten")},
                            {"Anzahlzeile", Dateiname("anzahl")},
                            {"Leerzeilen", Dateiname("leer")},
                            {"Nullbytes", Dateiname("null")}};
  Schreibe(Formen[0].Datei, "1\r\n", Muster("A"), MiB, Schluss);
  Schreibe(Formen[1].Datei, "1 Knoten", Muster("x"), MiB, "\r\nA" + Schluss);
  // Leerzeilen aus Leerzeichen und CR LF, 64 Bytes je Zeile.
  Schreibe(Formen[2].Datei, BisZurKantenzahl, Muster(std::string(62, ' ') + "\r\n"), MiB,
           "1\r\nAA\r\n");
  // Ein Loch: das System liefert Nullbytes, ohne dass die Platte sie hält.
  Loch(Formen[3].Datei, BisZurKantenzahl, MiB, "1\r\nAA\r\n");
  for (TForm& F : Formen)
    F.Groesse = fs::file_size(F.Datei);
  return Formen;
}

void Laden(benchmark::State& State, const TForm* F) {
  const double Vorher = SpitzeMiB();
  for (auto _ : State) {
    TGraph G;
    G.Laden(F->Datei);
    benchmark::DoNotOptimize(G);
  }
  State.SetBytesProcessed(static_cast<int64_t>(State.iterations() * F->Groesse));
  State.counters["ZusatzspeicherMiB"] = SpitzeMiB() - Vorher;
  State.counters["SpitzeMiB"] = SpitzeMiB();
}

// Wie schnell eine Datei, die keine Graphdatei sein kann, abgelehnt wird.
void Ablehnung(benchmark::State& State, const TForm* F) {
  for (auto _ : State) {
    try {
      TGraph G;
      G.Laden(F->Datei);
      State.SkipWithError("nicht abgelehnt");
    } catch (const EInOutError&) {
    }
  }
}

void BlossesLesen(benchmark::State& State, const TForm* F) {
  std::vector<char> Puffer(std::size_t{64} * 1024);
  for (auto _ : State) {
    const int Fd = open(F->Datei.c_str(), O_RDONLY);
    std::size_t Summe = 0;
    for (ssize_t n; (n = read(Fd, Puffer.data(), Puffer.size())) > 0;)
      Summe += static_cast<std::size_t>(n);
    close(Fd);
    benchmark::DoNotOptimize(Summe);
  }
  State.SetBytesProcessed(static_cast<int64_t>(State.iterations() * F->Groesse));
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const char* Groesse = std::getenv("GRAPHEN_BENCH_MIB");
  const std::vector<TForm> Formen =
      ErzeugeDateien(Groesse ? std::strtoull(Groesse, nullptr, 10) : 1024);
  for (const TForm& F : Formen) {
    // Einmal vorweg lesen, damit beide Messungen aus dem Seitencache lesen.
    TGraph G;
    G.Laden(F.Datei);
    benchmark::RegisterBenchmark((std::string("BlossesLesen/") + F.Name).c_str(), BlossesLesen, &F)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("Laden/") + F.Name).c_str(), Laden, &F)
        ->Unit(benchmark::kMillisecond);
  }
  const TForm Nullen{"NullbytesVorDerKnotenzahl", Dateiname("ablehnung")};
  Loch(Nullen.Datei, "", 5120, "1\r\nA" + Schluss);
  benchmark::RegisterBenchmark("Ablehnung/5GiBNullbytesVorDerKnotenzahl", Ablehnung, &Nullen)
      ->Unit(benchmark::kMillisecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (const TForm& F : Formen)
    fs::remove(F.Datei);
  fs::remove(Nullen.Datei);
  return 0;
}
