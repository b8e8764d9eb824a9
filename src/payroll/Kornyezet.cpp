/*
 * Builds the calculation context of one employee for one payroll month, and answers the steps'
 * questions about that month's calendar and employment days. Betolt reads the employee row, the
 * recurring items and whether the month already holds a payment, then hands them to the
 * constructor. The constructor checks the month and looks up the workplace. The day counts all
 * come from ev, honap, the employee's dates and work schedule, and Munkaviszony is the range the
 * three employment counts share.
 */
#include "payroll/Kornyezet.h"

#include "common/Datum.h"
#include "engine/Names.h"
#include "masterdata/JogcimSzabalyok.h"

namespace payroll {

namespace {

// Returns its argument so it can sit in the member initializer list and throw before honap is
// taken. The header's default month of 0 is refused too.
const Fejadatok& HonapEllenorzes(const Fejadatok& fej) {
    if (fej.honap < 1 || fej.honap > 12)
        throw SzamfejtesHiba("Hibás hónap: " + std::to_string(fej.honap) + "!");
    return fej;
}

} // namespace

// The returned reference is the row ceg.Munkahely found, so the context must not outlive ceg.
const Rekord& Kornyezet::MunkahelyKell(const CegAdatok& ceg, const Rekord& dolgozo) {
    const std::string kod = dolgozo.Szoveg("DG_MHKOD");
    if (const Rekord* mh = ceg.Munkahely(kod))
        return *mh;
    // The item head takes the payment place from the employee's workplace: without it there is no
    // item to write, so the employee is refused before anything is calculated.
    throw SzamfejtesHiba("A(z) " + dolgozo.Szoveg("DG_TORZSSZAM") + " törzsszámú dolgozó munkahelye (" + kod +
                         ") nem létezik a munkahelyek között!");
}

// Initializers run in member declaration order: dolgozo is moved in before munkahely and
// torzsszam_ read it, so those two must stay declared after it.
Kornyezet::Kornyezet(const CegAdatok& ceg_, const Fejadatok& fej, Rekord dolgozo_,
                     std::vector<Rekord> rjogcimek_, bool honapbanVolt_)
    : ceg(ceg_), ev(fej.ev), honap(HonapEllenorzes(fej).honap), kifizDat(fej.kifizDat),
      dolgozo(std::move(dolgozo_)), munkahely(MunkahelyKell(ceg_, dolgozo)), rjogcimek(std::move(rjogcimek_)),
      honapbanVolt(honapbanVolt_), torzsszam_(dolgozo.Szoveg("DG_TORZSSZAM")) {}

Kornyezet Kornyezet::Betolt(const CegAdatok& ceg, const Fejadatok& fej, std::string_view torzsszam) {
    // Checked before any query, so a bad month touches no table; the constructor checks it again.
    HonapEllenorzes(fej);
    engine::Database& db = *ceg.db;
    const std::string id(torzsszam);
    std::optional<Rekord> dolgozo =
        RekordKulcsra(db, ceg.Tabla("Dolgozo"), "DG_TORZSSZAM", engine::Value(id));
    if (!dolgozo)
        throw SzamfejtesHiba("Ilyen törzsszám nem létezik! (" + id + ")");

    const std::string rj = ceg.Tabla("RJogcim");
    // Ordered by code, then RJ_SORSZAM, which is the key order rjogcimek keeps.
    engine::Statement rst =
        db.Cached("SELECT * FROM " + engine::QuoteTableName(rj) +
                  " WHERE RJ_DGTORZSSZAM = ?1 ORDER BY RJ_DGTORZSSZAM, RJ_JCKOD, RJ_SORSZAM");
    rst.Bind(1, engine::Value(id));
    std::vector<Rekord> rjogcimek = RekordokOlvasasa(rst, rj);

    // Brought-forward items (codes from "800") are no payment of the month: they never take its base
    // wage. The month's rows of one employee are few.
    engine::Statement hst =
        db.Cached("SELECT SF_JCKOD FROM " + engine::QuoteTableName(ceg.Tabla("Szamfejt")) +
                  " WHERE SF_DGTORZSSZAM = ?1 AND SF_HONAP = ?2");
    hst.Bind(1, engine::Value(id));
    hst.Bind(2, engine::Value(fej.honap));
    bool honapbanVolt = false;
    // Stops at the first row that is not brought forward; a month holding only brought-forward
    // rows leaves it false.
    while (!honapbanVolt && hst.Step())
        honapbanVolt = !masterdata::HozottAdatKod(hst.Column(0).AsString());
    // The statement is cached and may be left mid-result when the loop stops early.
    hst.Reset();

    return Kornyezet(ceg, fej, std::move(*dolgozo), std::move(rjogcimek), honapbanVolt);
}

// Linear search; if a code and number repeat, the first match wins.
const Rekord* Kornyezet::RJogcim(std::string_view kod, int sorszam) const {
    for (const Rekord& rj : rjogcimek)
        if (rj.Szoveg("RJ_JCKOD") == kod && static_cast<int>(rj.Szam("RJ_SORSZAM")) == sorszam)
            return &rj;
    return nullptr;
}

int Kornyezet::MunkanapSzam() const {
    return ceg.naptar.MunkanapSzam(honap, dolgozo.Szoveg("DG_MUNKAREND"));
}

int Kornyezet::FizUnnepSzam() const {
    return ceg.naptar.FizUnnepSzam(honap, dolgozo.Szoveg("DG_MUNKAREND"));
}

// Counts the month of the program year ev, so February follows that year's leap rule.
int Kornyezet::HonapHossza() const {
    return engine::Date::DaysInMonth(ev, honap);
}

engine::Date Kornyezet::HonapEleje() const {
    // Dereferenced unchecked: honap is 1..12 by the constructor, and day 1 and day HonapHossza()
    // exist in every month.
    return *common::DateFromYmd(ev, honap, 1);
}

engine::Date Kornyezet::HonapVege() const {
    return *common::DateFromYmd(ev, honap, HonapHossza());
}

bool Kornyezet::HonapbaEsik(const std::optional<engine::Date>& d) const {
    return d && *d >= HonapEleje() && *d <= HonapVege();
}

// Example, a 30-day month with entry on the 10th and no leaving date: {10, 30}. A leaving date in
// the next month also gives {10, 30}.
Kornyezet::Napok Kornyezet::Munkaviszony() const {
    const int hossz = HonapHossza();
    const std::optional<engine::Date> belep = dolgozo.Datum("DG_BELEPDAT");
    const std::optional<engine::Date> kilep = dolgozo.Datum("DG_KILEPDAT");
    // Dates that contradict each other are the employee's data to mend: the month counts whole.
    if (belep && kilep && *kilep < *belep)
        return {1, hossz};
    // {1, 0} is the empty range: its last day precedes its first.
    if ((kilep && *kilep < HonapEleje()) || (belep && *belep > HonapVege()))
        return {1, 0};
    return {HonapbaEsik(belep) ? common::SplitDate(*belep).day : 1,
            HonapbaEsik(kilep) ? common::SplitDate(*kilep).day : hossz};
}

int Kornyezet::MunkaviszonyNapjai() const {
    const Napok n = Munkaviszony();
    // Example: {10, 30} gives 30 - 10 + 1 = 21 days; {1, 0} gives 0.
    return n.utolso >= n.elso ? n.utolso - n.elso + 1 : 0;
}

int Kornyezet::MunkaviszonyMunkanapSzam() const {
    const Napok n = Munkaviszony();
    // '1' counts workdays and '2' paid holidays, over days elso..utolso of the month.
    return ceg.naptar.NapSzam(honap, dolgozo.Szoveg("DG_MUNKAREND"), '1', n.elso, n.utolso);
}

int Kornyezet::MunkaviszonyFizUnnepSzam() const {
    const Napok n = Munkaviszony();
    return ceg.naptar.NapSzam(honap, dolgozo.Szoveg("DG_MUNKAREND"), '2', n.elso, n.utolso);
}

} // namespace payroll
