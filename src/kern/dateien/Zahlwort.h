#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Wert einer Anzahl in der Graphdatei: dezimal mit Vorzeichen oder hexadezimal
// ("$", "x", "X", "0x", "0X"; höchstens acht Ziffern als 32-Bit-Muster). Sonst nichts.
std::optional<int32_t> WertDerZahl(std::string_view Wort);
