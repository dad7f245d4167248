// Spielt die Eingaben eines Fuzz-Ziels ohne libFuzzer ab: jede Datei der genannten Ordner einmal,
// in fester Folge. So baut jeder Bau der Prüfungen die Ziele mit (eine Änderung des Kerns bricht
// sie nicht still), und ihr Startkorpus läuft auch unter GCC und den Sanitizern. Ein Fund bricht
// ab wie unter libFuzzer.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Daten, std::size_t Groesse);

int main(int argc, char** argv) {
  std::vector<std::filesystem::path> Dateien;
  for (int i = 1; i < argc; ++i) {
    for (const auto& Eintrag : std::filesystem::directory_iterator(argv[i])) {
      if (Eintrag.is_regular_file()) Dateien.push_back(Eintrag.path());
    }
  }
  // Ein leerer oder falscher Ordner prüfte nichts und sähe doch grün aus.
  if (Dateien.empty()) {
    std::fputs("Keine Eingaben gefunden.\n", stderr);
    return 1;
  }
  std::sort(Dateien.begin(), Dateien.end());
  for (const std::filesystem::path& Datei : Dateien) {
    std::ifstream Ein(Datei, std::ios::binary);
    const std::string Inhalt{std::istreambuf_iterator<char>(Ein), std::istreambuf_iterator<char>()};
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(Inhalt.data()), Inhalt.size());
  }
  std::printf("%zu Eingaben ohne Befund\n", Dateien.size());
  return 0;
}
