#include "masterdata/RJogcimSzabalyok.h"

#include "engine/Dataset.h"

namespace masterdata {

void RJogcimAlapertek(engine::DataSet& rjogcim) {
    for (const char* mezo : {"RJ_SORSZAM", "RJ_OSSZEG", "RJ_SZAZ"}) {
        engine::Field& f = rjogcim.FieldByName(mezo);
        if (f.IsNull())
            f.SetAsInteger(0);
    }
}

} // namespace masterdata
