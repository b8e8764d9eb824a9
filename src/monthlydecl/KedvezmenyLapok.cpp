// The allowance sheets of the return: 1508-10 (EKHO), 1508-11 (START cards, career bridge, keeping of
// jobs), 1508-12 (the social contribution tax reliefs) and 1508-13 (the last block).
#include "common/Ev2015.h"
#include "common/Kulcs.h"
#include "common/SegedUnit.h"
#include "common/Szoveg.h"
#include "monthlydecl/SzarmaztatottLapok.h"

#include <algorithm>
#include <string>

namespace monthlydecl {

namespace {

int64_t Szazalek(int64_t alap, double kulcs) {
    return common::KulcsSzerint(alap, kulcs);
}

void Urit(MunkaLap& l, std::initializer_list<const char*> cellak) {
    for (const char* c : cellak)
        l.Urit(c);
}

// The START card block (rows 635-645).
void StartBlokkUrites(MunkaLap& l) {
    Urit(l, {"S635A", "S635C", "S636C", "S637C", "S638A", "S638C", "S639A", "S639C", "S640A", "S640C",
             "S641A", "S641C", "S642A", "S642C", "S643A", "S643C", "S644A", "S644C", "S645A", "S645C"});
}

// The contribution bases of sheet 05 (rows 445, 446) into the two cells of an allowance block.
void Alapok05(FejMunka& m, MunkaLap& l, const char* a, const char* c) {
    FejLapjai& l05 = m.L("MAB05");
    if (!l05.Van())
        return;
    l.Szam(a, l05.Elso().N("S445C"));
    l.Szam(c, l05.Elso().N("S446C"));
}

} // namespace

void Lap10(FejMunka& m) {
    for (MunkaLap& l : m.L("MAB10")) {
        BiztositasiIdoszak(m, l, nullptr, nullptr);
        KapcsolatKodok(m, l);
        l.Szoveg("EKHOERTHAT", "1");
        if (l.N("S622C") > 0)
            l.Szam("S622A", l.N("S621A"));
        if (l.N("S625C") > 0) {
            l.Szam("S623C", l.N("S624C") + l.N("S625C") + l.N("S626C"));
            l.Szam("S623A", l.N("S621A"));
        }
    }
}

void Lap11(FejMunka& m) {
    m.startAlap = false;
    for (MunkaLap& l : m.L("MAB11")) {
        BiztositasiIdoszak(m, l, nullptr, nullptr);
        KapcsolatKodok(m, l);
        const auto startOsszeg = [&l] { return l.N("S639C") + l.N("S640C") + l.N("S641C"); };
        if (startOsszeg() > 0) {
            l.Datum("S635A", common::KesobbiDatum(m.dolgozo.D("DG_STARTKEZD"), m.bizTol));
            l.Datum("S635C", common::KorabbiDatum(m.dolgozo.D("DG_STARTVEG"), m.bizIg));
            Alapok05(m, l, "S638A", "S638C");
            l.Szam("S642A", l.N("S639A"));
            l.Szam("S643A", l.N("S640A"));
            l.Szam("S644A", l.N("S641A"));
            if (l.N("S642A") > 0)
                l.Szam("S642C", 0);
            l.Szam("S643C", Szazalek(l.N("S643A"), common::ev::kSzocho10Kedvezmeny));
            l.Szam("S644C", Szazalek(l.N("S644A"), common::ev::kSzocho20Kedvezmeny));
            if (l.N("S642A") + l.N("S643A") + l.N("S644A") > 0) {
                l.Szam("S645A", l.N("S638A") - l.N("S639A") - l.N("S640A") - l.N("S641A"));
                l.Szam("S645C", Szazalek(l.N("S645A"), common::ev::kSzochoKulcs));
            }
        }
        if (l.N("S652C") > 0) { // career bridge
            l.Datum("S650A", m.bizTol);
            l.Datum("S650C", m.bizIg);
            Alapok05(m, l, "S651A", "S651C");
            l.Szam("S653A", l.N("S652A"));
            l.Szam("S653C", l.N("S652C"));
            l.Szam("S654A", l.N("S651A") - l.N("S652A"));
            l.Szam("S654C", Szazalek(l.N("S654A"), common::ev::kSzochoKulcs));
        }
        if (l.N("S662A") > 0) { // keeping of jobs
            l.Datum("S660A", m.bizTol);
            l.Datum("S660C", m.bizIg);
            Alapok05(m, l, "S661A", "S661C");
            if (l.Ures("S664A")) {
                l.Szam("S663C", -l.N("S663C"));
                l.Szam("S664C", l.N("S662C") - l.N("S663C"));
                l.Szam("S665C", l.N("S661C") - l.N("S664C"));
            } else {
                const std::string berforma = m.dolgozo.T("DG_BERFORM");
                const double alapber = m.dolgozo.Ertek("DG_ALAPBER").AsFloat();
                if (berforma == "1")
                    l.Szam("S659C", std::max(Kerek(alapber), l.N("S661A")));
                else if (berforma == "2")
                    l.Szam("S659C", std::max(Kerek(alapber * common::ev::kHaviOra), l.N("S661A")));
                l.Szam("S662C", common::Szazalek(l.N("S662A"), m.p.p62));
                l.Szam("S663A", std::max<int64_t>(0, l.N("S659C") - l.N("S662A")));
                l.Szam("S663C", common::Szazalek(l.N("S663A"), m.p.p63));
                l.Szam("S665C", l.N("S661C") - l.N("S664A"));
            }
        }
        if (l.N("S638A") + l.N("S651A") + l.N("S661A") > 0)
            m.startAlap = true;
        if (m.dolgozo.T("DG_STARTNORMAL") == "I") {
            // A normal START card and another relief exclude each other: the larger one stays.
            const auto s = [&l] { return l.N("S640C") + l.N("S641C"); };
            if (s() < l.N("S652C"))
                StartBlokkUrites(l);
            if (s() >= l.N("S652C"))
                Urit(l, {"S650A", "S650C", "S651A", "S651C", "S652A", "S652C", "S653A", "S653C", "S654A",
                         "S654C"});
            if (s() < l.N("S664C"))
                StartBlokkUrites(l);
            if (s() >= l.N("S664C"))
                Urit(l, {"S659C", "S660A", "S660C", "S661A", "S661C", "S662A", "S662C", "S663A", "S663C",
                         "S664A", "S664C", "S665C"});
        }
        if (startOsszeg() > 0 && (l.N("S652C") > 0 || l.N("S664C") > 0 || l.N("S664A") > 0)) {
            l.Szam("S668C", l.N("S638C") - l.N("S639C") - l.N("S640C") - l.N("S641C") - l.N("S652C") -
                                l.N("S664C") - l.N("S664A"));
            Urit(l, {"S642A", "S643A", "S644A", "S642C", "S643C", "S644C", "S645A", "S645C", "S653A", "S653C",
                     "S654A", "S654C", "S665C"});
        }
        const int64_t minden = startOsszeg();
        if (m.dolgozo.T("DG_STARTNORMAL") == "I" && l.N("S640C") + l.N("S641C") > 0)
            l.Szoveg("KARTYATIPUS", "1");
        if (m.dolgozo.T("DG_STARTPLUSZ") == "I" && minden > 0)
            l.Szoveg("KARTYATIPUS", "2");
        if (m.dolgozo.T("DG_STARTEXTRA") == "I" && minden > 0)
            l.Szoveg("KARTYATIPUS", "3");
        if (m.dolgozo.T("DG_STARTBONUS") == "I" && minden > 0)
            l.Szoveg("KARTYATIPUS", "5");
        if (l.N("S652C") > 0)
            l.Szoveg("KARRIERHIDKEDV", "X");
        if (l.N("S662A") > 0)
            l.Szoveg("ERTMEGORZADOKEDV", "X");
    }
}

void Lap12(FejMunka& m) {
    const int szuletesEv = common::DatumResz(0, m.dolgozo.D("DG_SZULDAT"));
    for (MunkaLap& l : m.L("MAB12")) {
        BiztositasiIdoszak(m, l, nullptr, nullptr);
        KapcsolatKodok(m, l);
        if (l.N("S674C") >= 1 || l.N("S675C") >= 1 || l.N("S676C") >= 1 || l.N("S677C") >= 1) {
            // The code of the relief: a later flag of the employee replaces an earlier one.
            const std::pair<const char*, const char*> kJelzok[] = {
                {"DG_GYGONDKEDV", "01"},    {"DG_KOZFOGL", "02"},  {"DG_REHAB", "03"},
                {"DG_SZAKKEPZETLEN", "05"}, {"DG_PKEZDO", "06"},   {"DG_IDOSKORU", ""},
                {"DG_ALLASKER", "09"},      {"DG_GYESUTAN", "10"}, {"DG_SZABADVALL", "11"},
            };
            for (const auto& [mezo, kod] : kJelzok) {
                if (m.dolgozo.T(mezo) != "I")
                    continue;
                if (std::string(mezo) == "DG_IDOSKORU") // under 25 ("07") or over 55 ("08")
                    l.Szoveg("ADOKEDVJOGC", m.ev - szuletesEv < 31 ? "07" : "08");
                else
                    l.Szoveg("ADOKEDVJOGC", kod);
            }
            l.Datum("S670A", m.bizTol);
            l.Datum("S670C", m.bizIg);
            Alapok05(m, l, "S673A", "S673C");
            if (l.N("S674A") > 0) {
                l.Szam("S678A", l.N("S674A"));
                l.Szam("S678C", 0);
            }
            if (l.N("S675A") > 0) {
                l.Szam("S679A", l.N("S675A"));
                l.Szam("S679C", Szazalek(l.N("S679A"), common::ev::kSzocho125Kedvezmeny));
            }
            if (l.N("S676A") > 0) {
                l.Szam("S680A", l.N("S676A"));
                l.Szam("S680C", Szazalek(l.N("S680A"), common::ev::kSzocho135Kedvezmeny));
            }
            if (l.N("S677A") > 0) {
                l.Szam("S681A", l.N("S677A"));
                l.Szam("S681C", Szazalek(l.N("S681A"), common::ev::kSzocho20Kedvezmeny));
            }
            l.Szam("S682A", l.N("S673A") - l.N("S674A") - l.N("S675A") - l.N("S676A") - l.N("S677A"));
            int64_t c = l.N("S673C");
            for (int r = 674; r <= 681; ++r)
                c -= l.N("S" + std::to_string(r) + "C");
            l.Szam("S682C", c);
            if (l.N("S673A") > 0)
                l.Szam("S682A", std::max<int64_t>(0, l.N("S682A")));
            if (l.N("S673C") > 0)
                l.Szam("S682C", std::max<int64_t>(0, l.N("S682C")));
        }
        if (l.N("S673A") > 0)
            m.startAlap = true;
    }
    // The bases taken over by the allowance sheets are not declared twice.
    FejLapjai& l05 = m.L("MAB05");
    if (m.startAlap && l05.Van()) {
        l05.Elso().Urit("S445C");
        l05.Elso().Urit("S446C");
    }
}

void Lap13(FejMunka& m) {
    const std::string feor = common::Trim(m.dolgozo.T("DG_FEOR"));
    for (MunkaLap& l : m.L("MAB13")) {
        KapcsolatKodok(m, l);
        l.Szoveg("ALKMIN3", "000000");
        l.Szoveg("ALKMIN4", "000");
        // Simplified employment: elementary occupations (FEOR main group 9) are unskilled work.
        if (!l.Ures("S700E") && !feor.empty())
            l.Szoveg("S700G", feor[0] == '9' ? "N" : "I");
        if (!l.Ures("S700G")) {
            const std::string g = l.T("S700G");
            for (int r = 701; r <= 715; ++r)
                if (!l.Ures("S" + std::to_string(r) + "E"))
                    l.Szoveg("S" + std::to_string(r) + "G", g);
        }
        int64_t e = 0;
        int64_t f = 0;
        for (int r = 700; r <= 715; ++r) {
            e += l.N("S" + std::to_string(r) + "E");
            f += l.N("S" + std::to_string(r) + "F");
        }
        l.Szam("S716E", e);
        l.Szam("S716F", f);
    }
}

} // namespace monthlydecl
