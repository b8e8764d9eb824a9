#include "data/EvParameterek.h"

#include "engine/Errors.h"
#include "engine/Names.h"

namespace data {

namespace {

std::string Nev(std::string_view tipus, std::string_view kulcs) {
    return "\"" + std::string(tipus) + "\"/\"" + std::string(kulcs) + "\"";
}

std::string Szovege(ParameterHiba::Ok ok, std::string_view tipus, std::string_view kulcs,
                    const engine::Value& ertek) {
    switch (ok) {
    case ParameterHiba::Ok::Hianyzik:
        return "Hiányzik az értékkészletből a(z) " + Nev(tipus, kulcs) + " paraméter!";
    case ParameterHiba::Ok::Ures:
        return "Az értékkészlet " + Nev(tipus, kulcs) + " paraméterének nincs értéke!";
    case ParameterHiba::Ok::NemSzam:
        return "Az értékkészlet " + Nev(tipus, kulcs) + " paraméterének értéke nem szám: \"" +
               ertek.AsString() + "\"!";
    case ParameterHiba::Ok::Tobb:
        break;
    }
    return {};
}

// Reads a stored number. The column is a float column, but a store that was written by other means
// can hold text there; numeric text counts, anything else does not.
std::optional<double> SzamErtek(const engine::Value& v) {
    if (v.IsFloat())
        return v.Dbl();
    if (v.IsInteger())
        return static_cast<double>(v.Int());
    if (v.IsString()) {
        try {
            return v.AsFloat();
        } catch (const engine::DatabaseError&) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// Why a number parameter cannot be read, or nullopt when it can.
std::optional<ParameterHiba::Ok> SzamHiba(const EvParameterek::Sor* sor) {
    if (!sor)
        return ParameterHiba::Ok::Hianyzik;
    if (sor->ertekNum.IsNull() ||
        (sor->ertekNum.IsString() && sor->ertekNum.Str().find_first_not_of(' ') == std::string::npos))
        return ParameterHiba::Ok::Ures;
    if (!SzamErtek(sor->ertekNum))
        return ParameterHiba::Ok::NemSzam;
    return std::nullopt;
}

} // namespace

ParameterHiba::ParameterHiba(Ok ok, std::string tipus, std::string kulcs, const std::string& szoveg)
    : std::runtime_error(szoveg), ok_(ok), tipus_(std::move(tipus)), kulcs_(std::move(kulcs)) {}

EvParameterek EvParameterek::Betolt(engine::Database& db, const std::string& tabla) {
    EvParameterek p;
    engine::Statement st(
        db, "SELECT EK_TIPUS, EK_ERTEK, EK_TIPUSNEV, EK_ERTEKNEV, EK_ERTEKCHAR, EK_ERTEKNUM FROM " +
                engine::QuoteTableName(tabla) + " ORDER BY EK_TIPUS, EK_ERTEK");
    while (st.Step()) {
        Sor s;
        s.tipus = st.Column(0, engine::FieldType::String).AsString();
        s.ertek = st.Column(1, engine::FieldType::String).AsString();
        s.tipusNev = st.Column(2, engine::FieldType::String).AsString();
        s.ertekNev = st.Column(3, engine::FieldType::String).AsString();
        s.ertekChar = st.Column(4, engine::FieldType::String).AsString();
        s.ertekNum = st.Column(5, engine::FieldType::Float);
        p.Beallit(std::move(s));
    }
    return p;
}

std::string EvParameterek::Kulcs(std::string_view tipus, std::string_view kulcs) {
    std::string k;
    k.reserve(tipus.size() + kulcs.size() + 1);
    k.append(tipus);
    k.push_back('\x1f'); // no type or key holds a control character
    k.append(kulcs);
    return k;
}

void EvParameterek::Beallit(Sor sor) {
    std::string k = Kulcs(sor.tipus, sor.ertek);
    auto it = index_.find(k);
    if (it != index_.end()) {
        sorok_[it->second] = std::move(sor);
        return;
    }
    index_.emplace(std::move(k), sorok_.size());
    sorok_.push_back(std::move(sor));
}

const EvParameterek::Sor* EvParameterek::Keres(std::string_view tipus, std::string_view kulcs) const {
    auto it = index_.find(Kulcs(tipus, kulcs));
    return it == index_.end() ? nullptr : &sorok_[it->second];
}

double EvParameterek::Szam(std::string_view tipus, std::string_view kulcs) const {
    const Sor* sor = Keres(tipus, kulcs);
    if (auto hiba = SzamHiba(sor))
        throw ParameterHiba(*hiba, std::string(tipus), std::string(kulcs),
                            Szovege(*hiba, tipus, kulcs, sor ? sor->ertekNum : engine::Value()));
    return *SzamErtek(sor->ertekNum);
}

std::string EvParameterek::Szoveg(std::string_view tipus, std::string_view kulcs) const {
    const Sor* sor = Keres(tipus, kulcs);
    if (!sor)
        throw ParameterHiba(ParameterHiba::Ok::Hianyzik, std::string(tipus), std::string(kulcs),
                            Szovege(ParameterHiba::Ok::Hianyzik, tipus, kulcs, {}));
    return sor->ertekChar;
}

std::string EvParameterek::FizetesiNap() const {
    const Sor* sor = Keres("0", kFizetesiNapKulcs);
    if (!sor || sor->ertekChar.empty())
        return kAlapFizetesiNap;
    return sor->ertekChar;
}

std::string EvParameterek::EvSzoveg() const {
    const Sor* sor = Keres("0", "04");
    return sor ? sor->ertekChar : std::string();
}

std::optional<std::string> EvParameterek::KodNev(std::string_view tipus, std::string_view kod) const {
    const Sor* sor = Keres(tipus, kod);
    if (!sor)
        return std::nullopt;
    return sor->ertekNev;
}

std::vector<const EvParameterek::Sor*> EvParameterek::Tipus(std::string_view tipus) const {
    std::vector<const Sor*> v;
    for (const Sor& s : sorok_)
        if (s.tipus == tipus)
            v.push_back(&s);
    return v;
}

void EvParameterek::SzamokEllenorzese(const std::vector<std::string>& kulcsok) const {
    std::vector<std::pair<std::string, ParameterHiba::Ok>> hibak;
    std::string szoveg;
    for (const std::string& k : kulcsok) {
        const Sor* sor = Keres("0", k);
        if (auto hiba = SzamHiba(sor)) {
            if (!szoveg.empty())
                szoveg += "\r";
            szoveg += Szovege(*hiba, "0", k, sor ? sor->ertekNum : engine::Value());
            hibak.emplace_back(k, *hiba);
        }
    }
    if (hibak.empty())
        return;
    throw ParameterHiba(hibak.size() == 1 ? hibak.front().second : ParameterHiba::Ok::Tobb, "0",
                        hibak.front().first, szoveg);
}

} // namespace data
