#include "files/LapMezok.h"

#include "common/SegedUnit.h"
#include "data/BevallasCellak.h"
#include "files/Eazon.h"
#include "files/FajlDatum.h"

namespace files {

namespace {

// S700B to S715B and S700C to S715C: the dates of the sheet, written as MMDD.
bool DatumCella(const std::string& n) {
    if (n.size() != 5 || n[0] != 'S' || n[1] != '7' || (n[4] != 'B' && n[4] != 'C'))
        return false;
    if (n[2] < '0' || n[2] > '1' || n[3] < '0' || n[3] > '9')
        return false;
    return (n[2] - '0') * 10 + (n[3] - '0') <= 15;
}

// A cell written even when zero: its value as a whole number, an exact half to the even neighbour.
std::string EgeszErtek(engine::FieldType tipus, const engine::Value& v) {
    switch (tipus) {
    case engine::FieldType::SmallInt:
    case engine::FieldType::Integer:
        return std::to_string(v.AsInteger());
    case engine::FieldType::Float:
        return std::to_string(common::KerekitParosra(v.AsFloat()));
    case engine::FieldType::Date:
        return FajlDatum(engine::Value(v.AsDate()));
    default:
        return v.AsString();
    }
}

// MezoErtek of a value of a field of that type and name.
std::string Ertek(engine::FieldType tipus, const engine::Value& v, const std::string& nev, int szelesseg,
                  Ertesitesek& e) {
    switch (tipus) {
    case engine::FieldType::String:
    case engine::FieldType::Memo:
        return v.IsNull() ? std::string() : v.AsString();
    case engine::FieldType::SmallInt:
    case engine::FieldType::Integer:
        return v.IsNull() || v.AsInteger() == 0 ? std::string() : std::to_string(v.AsInteger());
    case engine::FieldType::Float: {
        if (v.IsNull())
            return {};
        const int64_t k = common::Kerekit(v.AsFloat());
        return k == 0 ? std::string() : std::to_string(k);
    }
    case engine::FieldType::Date:
        return v.IsNull() ? std::string()
                          : FajlDatum(engine::Value(v.AsDate()), szelesseg == 0 ? 8 : szelesseg);
    default:
        e.Felvesz("Nem található a mező típusa: " + nev);
        return {};
    }
}

} // namespace

bool NullavalIsIrt(const std::string& adathalmaz, const std::string& mezonev) {
    if (adathalmaz.rfind("Table", 0) != 0)
        return false;
    const data::BevallasCella* c = data::FindBevallasCella(adathalmaz.substr(5), mezonev);
    return c && c->nullaIsIrando;
}

std::string MezoErtek(const engine::Field& f, int szelesseg, Ertesitesek& e) {
    return Ertek(f.DataType(), f.AsValue(), f.FieldName(), szelesseg, e);
}

void XmlMezoElem(XmlIro& iro, const std::string& nev, const engine::Field& f, const std::string& eazon,
                 int szelesseg, int lap) {
    const std::string ertek = MezoErtek(f, szelesseg, iro.Figyelmeztetesek());
    // A cell left out needs no identifier (nor a notice about its name).
    if (ertek.empty())
        return;
    std::string azonosito = eazon;
    if (azonosito.empty() && lap > 0)
        azonosito = MezoEazon(f, lap, iro.Figyelmeztetesek());
    iro.XmlElem(nev, ertek, azonosito, false, true);
}

void LapMezokIras(XmlIro& iro, engine::DataSet& lap) {
    LapMezokIro().Ir(iro, lap);
}

const std::string& LapMezokIro::Azonosito(Mezo& m, const engine::Field& f, int oldal, Ertesitesek& e) {
    if (!m.reszekKeszek) {
        // The parts as MezoEazon and KulonEazon make them; a notice about the name goes into the
        // run's notices at the first cell written, as it did cell by cell.
        m.elotag = MezoLapKod(f, e);
        m.utotag = MezoSzakaszBetu(f, e);
        if (m.kulonKod)
            m.utotag += KulonMezoKod(f.FieldName());
        else
            m.utotag += MezoSorSzam(f, e) + MezoOszlopBetu(f, e) + "A";
        m.reszekKeszek = true;
    }
    azonosito_.assign(m.elotag);
    azonosito_ += LapSzam(oldal);
    azonosito_ += m.utotag;
    return azonosito_;
}

void LapMezokIro::Ir(XmlIro& iro, engine::DataSet& lap) {
    Ertesitesek& e = iro.Figyelmeztetesek();
    // The fields' kinds, once for a sheet whose dataset has these fields.
    bool ujra = adathalmaz_ != lap.Name || nevek_.size() != static_cast<size_t>(lap.FieldCount());
    for (size_t i = 0; !ujra && i < nevek_.size(); ++i)
        ujra = nevek_[i] != lap.Fields(static_cast<int>(i)).FieldName();
    if (ujra) {
        adathalmaz_ = lap.Name;
        nevek_.clear();
        irtak_.clear();
        mezok_.assign(static_cast<size_t>(lap.FieldCount()), Mezo{});
        for (int i = 0; i < lap.FieldCount(); ++i) {
            const std::string& nev = lap.Fields(i).FieldName();
            nevek_.push_back(nev);
            if (nev.empty() || nev[0] != 'S')
                continue;
            Mezo& m = mezok_[static_cast<size_t>(i)];
            const bool kulon = !KulonMezoKod(nev).empty();
            if (DatumCella(nev)) {
                m.fajta = Fajta::Datum;
            } else if (NullavalIsIrt(lap.Name, nev)) {
                m.fajta = Fajta::Nullaval;
                m.kulonKod = kulon;
            } else if (kulon) {
                m.fajta = Fajta::Kulon;
                m.kulonKod = true;
            } else {
                m.fajta = Fajta::Sima;
            }
            irtak_.push_back(i);
        }
    }
    // The written fields' values of every page, read once: each cell goes over all the pages.
    const int oldalak = lap.ReadRecords(irtak_, 0, ertekek_);
    const size_t w = irtak_.size();
    for (size_t j = 0; j < w; ++j) {
        Mezo& m = mezok_[static_cast<size_t>(irtak_[j])];
        const engine::Field& f = lap.Fields(irtak_[j]);
        const engine::FieldType tipus = f.DataType();
        for (int oldal = 1; oldal <= oldalak; ++oldal) {
            const engine::Value& v = ertekek_[static_cast<size_t>(oldal - 1) * w + j];
            switch (m.fajta) {
            case Fajta::Datum: {
                const std::string ertek = Ertek(tipus, v, f.FieldName(), 4, e);
                if (!ertek.empty())
                    iro.Mezo(Azonosito(m, f, oldal, e), ertek);
                break;
            }
            case Fajta::Nullaval:
                if (!v.IsNull())
                    iro.Mezo(Azonosito(m, f, oldal, e), EgeszErtek(tipus, v));
                break;
            case Fajta::Kulon: {
                // Its identifier is made whether or not the cell is written.
                const std::string& azonosito = Azonosito(m, f, oldal, e);
                const std::string ertek = Ertek(tipus, v, f.FieldName(), 0, e);
                if (!ertek.empty())
                    iro.Mezo(azonosito, ertek);
                break;
            }
            case Fajta::Sima: {
                const std::string ertek = Ertek(tipus, v, f.FieldName(), 0, e);
                if (!ertek.empty())
                    iro.Mezo(Azonosito(m, f, oldal, e), ertek);
                break;
            }
            case Fajta::Kihagyott:
                break;
            }
        }
    }
}

} // namespace files
