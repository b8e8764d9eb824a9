#include "payroll/MinJaralap.h"

namespace payroll {

// Both must match: employment kind "6" and pay form "0".
bool VallalkozoTag(const Kornyezet& k) {
    return k.dolgozo.Szoveg("DG_ALKMIN") == "6" && k.dolgozo.Szoveg("DG_BERFORM") == "0";
}

} // namespace payroll
