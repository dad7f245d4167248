#pragma once

#include <filesystem>

#include "Graphtext.h"
#include "U_Graph.h"

// Liest eine Graphdatei und meldet dabei den Fortschritt; TGraph::Laden ist dasselbe ohne
// Begleitung. Wirft EInOutError oder, nach einem Abbruch, ELesenAbgebrochen.
TGraph LadeGraph(const std::filesystem::path& Dateiname, const TLeseverlauf& Verlauf);
