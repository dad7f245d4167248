#pragma once

// Die Nutzlast des Zusammenhangs steht für sich, damit auch die gerichtete Fassung sie füllt.
#include "analysen/Zerlegungsergebnis.h"
