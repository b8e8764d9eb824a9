#include "engine/Errors.h"

#include "engine/IdegenFajl.h"

#include <cerrno>

namespace engine {

std::string FajlHibaOka(int err) {
    switch (err) {
    case ENOSPC:
        return "nincs elég hely a lemezen";
    case EDQUOT:
        return "elfogyott a felhasználó lemezkvótája";
    case EFBIG:
        return "a fájl túllépte a megengedett méretet";
    case EACCES:
    case EPERM:
        return "nincs jogosultság a mappa vagy a fájl írásához";
    case EROFS:
        return "a mappa csak olvasható lemezen van";
    case ENOENT:
    case ENOTDIR:
        return "a mappa nem létezik";
    case EEXIST:
        return "ezen a néven már áll egy fájl";
    case EISDIR:
        return "ezen a néven egy mappa áll";
    case EIO:
        return "lemezhiba (írási vagy olvasási hiba)";
    case ENAMETOOLONG:
        return "túl hosszú a fájl neve";
    // What another account may lay down in a shared folder in place of a file of the program's: never
    // followed nor written into, and removed only by someone who may (the clerk, or the administrator).
    case ELOOP:
        return "a helyén egy szimbolikus hivatkozás áll, amelyet a program biztonsági okból nem követ; "
               "törölje a hivatkozást, vagy kérje meg erre a rendszergazdát";
    case ENXIO:
        return "a helyén nem közönséges fájl áll; távolítsa el, vagy kérje meg erre a rendszergazdát";
    case kIdegenFajl:
        return "a helyén egy másik felhasználó fájlja áll, amelyet a program biztonsági okból nem használ; "
               "távolítsa el, vagy kérje meg erre a rendszergazdát";
    case kCsereltFajl:
        return "a fájlt a program ellenőrzése óta kicserélték vagy eltávolították; próbálja újra, és ha "
               "ismétlődik, kérje meg a rendszergazdát, hogy nézze meg, ki cseréli le";
    default:
        return "a rendszer hibakódja " + std::to_string(err);
    }
}

std::string SajatFajlHibaOka(int err) {
    if (err == EISDIR)
        return "ezen a néven egy mappa áll, a program pedig itt a saját fájlját tartja; nevezze át vagy "
               "helyezze át a mappát, vagy kérje meg erre a rendszergazdát";
    return FajlHibaOka(err);
}

} // namespace engine
