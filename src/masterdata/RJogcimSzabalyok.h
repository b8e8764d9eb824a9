// The rules of the recurring pay items (table RJogcim) outside the calculation.
#pragma once

namespace engine {
class DataSet;
}

namespace masterdata {

// RJ_SORSZAM, RJ_OSSZEG and RJ_SZAZ become 0 when empty: when adding starts and again before the
// save, so that a recurring item always has a serial, an amount and a percent.
void RJogcimAlapertek(engine::DataSet& rjogcim);

} // namespace masterdata
