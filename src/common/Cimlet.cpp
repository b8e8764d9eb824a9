#include "common/Cimlet.h"

#include "common/Errors.h"

namespace common {

std::array<int32_t, kCimletek.size()> CimletFelbontas(int32_t osszeg) {
    std::array<int32_t, kCimletek.size()> db{};
    int32_t maradek = osszeg;
    for (size_t i = 0; i < kCimletek.size(); ++i) {
        db[i] = static_cast<int32_t>(int64_t{maradek} / kCimletek[i]);
        maradek = CheckedSub(maradek, CheckedMul(db[i], kCimletek[i]));
    }
    return db;
}

} // namespace common
