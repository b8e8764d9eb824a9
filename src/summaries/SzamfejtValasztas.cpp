#include "summaries/SzamfejtValasztas.h"

#include "common/Ev2015.h"

namespace summaries {

engine::Date HonapElseje(int honap) {
    return engine::Date::FromYmd(common::ev::kEv, honap, 1);
}

data::Feltetelek SzamfejtFeltetelek(const SzamfejtValasztas& v, const std::string& elotag,
                                    const std::string& alias) {
    data::Feltetelek f(elotag);
    auto mezo = [&](const std::string& m) { return alias.empty() ? m : alias + "." + m; };
    auto kodok = [&](const char* m, const std::optional<KodTartomany>& t) {
        if (t)
            f.Tartomany(mezo(m), *t);
    };
    if (v.honap)
        f.Tartomany(mezo("SF_HONAP"), engine::Value(v.honap->tol), engine::Value(v.honap->ig));
    if (v.kifizDatum)
        f.Tartomany(mezo("SF_KIFIZDAT"), engine::Value(v.kifizDatum->tol), engine::Value(v.kifizDatum->ig));
    kodok("SF_DGTORZSSZAM", v.dolgozo);
    kodok(v.munkahelyMezo.c_str(), v.munkahely);
    kodok("SF_DGKHKOD", v.kifizetohely);
    kodok("SF_JCKOD", v.jogcim);
    if (v.egyJogcim)
        f.Egyenlo(mezo("SF_JCKOD"), engine::Value(*v.egyJogcim));
    if (v.munkaszam)
        f.NyitottTartomany(mezo("SF_MUNKSZAM"), v.munkaszam->tol, v.munkaszam->ig);
    if (v.gyujto)
        f.NyitottTartomany(mezo("SF_GYUJTO"), v.gyujto->tol, v.gyujto->ig);
    return f;
}

} // namespace summaries
