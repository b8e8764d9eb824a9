#include "data/Cimek.h"

namespace data {

std::string MezokOsszefuzve(const engine::DataSet& sor, std::initializer_list<const char*> mezok) {
    std::string s;
    bool elso = true;
    for (const char* m : mezok) {
        if (!elso)
            s += ' ';
        elso = false;
        s += sor.FieldByName(m).AsString();
    }
    return s;
}

std::string CegUtcaCime(const engine::DataSet& ceg) {
    return MezokOsszefuzve(
        ceg, {"CG_KOZTER", "CG_KOZTERJEL", "CG_HAZSZ", "CG_EPULET", "CG_LEPCSOHAZ", "CG_EMELET", "CG_AJTO"});
}

std::string CegCime(const engine::DataSet& ceg) {
    return MezokOsszefuzve(ceg, {"CG_IRSZ", "CG_VAROS"}) + " " + CegUtcaCime(ceg);
}

std::string CegLevelezesiCime(const engine::DataSet& ceg) {
    for (const char* m : {"CG_LEVIRSZ", "CG_LEVVAROS", "CG_LEVKOZTER", "CG_LEVKOZTERJEL", "CG_LEVHAZSZ",
                          "CG_LEVEPULET", "CG_LEVLEPCSOHAZ", "CG_LEVEMELET", "CG_LEVAJTO"})
        if (ceg.FieldByName(m).AsString().find_first_not_of(' ') != std::string::npos)
            return MezokOsszefuzve(ceg, {"CG_LEVIRSZ", "CG_LEVVAROS"}) + " " +
                   MezokOsszefuzve(ceg, {"CG_LEVKOZTER", "CG_LEVKOZTERJEL", "CG_LEVHAZSZ", "CG_LEVEPULET",
                                         "CG_LEVLEPCSOHAZ", "CG_LEVEMELET", "CG_LEVAJTO"});
    return CegCime(ceg);
}

std::string DolgozoUtcaCime(const engine::DataSet& dolgozo) {
    return MezokOsszefuzve(dolgozo,
                           {"DG_KOZTER", "DG_KOZTERJEL", "DG_HAZSZ", "DG_EPULET", "DG_EMELET", "DG_AJTO"});
}

std::string NyugpCime(const engine::DataSet& nyugp) {
    return MezokOsszefuzve(nyugp, {"NP_VAROS", "NP_KOZTER", "NP_KOZTERJEL", "NP_HAZSZ", "NP_EPULET",
                                   "NP_LEPCSOHAZ", "NP_EMELET", "NP_AJTO"});
}

} // namespace data
