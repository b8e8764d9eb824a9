#include "annualtax/M30SorokSzamol.h"

#include "common/Errors.h"
#include "common/Ev2015.h"
#include "common/Kulcs.h"
#include "common/SegedUnit.h"
#include "data/AdoTablak.h"
#include "data/DataModule1.h"
#include "engine/Database.h"
#include "engine/Dataset.h"
#include "engine/Names.h"

#include <cstdlib>

namespace annualtax {

namespace {

class Cellak {
  public:
    explicit Cellak(engine::DataSet& ds) : ds_(ds) {}
    int32_t operator()(int sor, char oszlop) const {
        const engine::Field& f = ds_.FieldByName(data::AdoCellaNev("M30", sor, oszlop));
        return f.IsNull() ? 0 : common::CheckedInt32(f.AsInteger());
    }
    void Ir(int sor, char oszlop, int64_t v) {
        ds_.FieldByName(data::AdoCellaNev("M30", sor, oszlop)).SetAsInteger(common::CheckedInt32(v));
    }
    void Torol(int sor, char oszlop) { ds_.FieldByName(data::AdoCellaNev("M30", sor, oszlop)).Clear(); }

  private:
    engine::DataSet& ds_;
};

int32_t Osszeg(std::initializer_list<int32_t> v) {
    int32_t s = 0;
    for (int32_t x : v)
        s = common::CheckedAdd<int32_t>(s, x);
    return s;
}

int64_t Ado(int32_t alap) {
    return common::KulcsSzerint(alap, common::ev::kSzjaKulcs);
}

constexpr int kElkulonultSorok[] = {165, 167, 168, 173, 175};

// A whole number of forints as the clerk reads it: groups of three digits.
std::string Forint(int64_t v) {
    std::string s = std::to_string(v < 0 ? -v : v);
    for (size_t i = s.size(); i > 3; i -= 3)
        s.insert(i - 3, " ");
    return (v < 0 ? "-" : "") + s;
}

} // namespace

std::optional<std::string> M30Alkalmazas(data::TDM1& dm, const std::string& torzsszam) {
    engine::Statement s(*dm.GetDatabase(), "SELECT DG_ALKMIN FROM " +
                                               engine::QuoteTableName(dm.TableDolgozo.TableName()) +
                                               " WHERE DG_TORZSSZAM = :t");
    s.Bind(":t", engine::Value(torzsszam));
    if (!s.Step())
        return std::nullopt;
    return s.Column(0).AsString();
}

void M30SorokSzamol(data::TDM1& dm, engine::DataSet& m30) {
    Cellak c(m30);
    for (int r : {2, 3, 6, 7, 13, 15, 16})
        c.Ir(r, 'D', common::CheckedSub<int32_t>(c(r, 'B'), c(r, 'C')));
    c.Ir(17, 'D',
         Osszeg({c(1, 'D'), c(2, 'D'), c(3, 'D'), c(4, 'D'), c(5, 'D'), c(6, 'D'), c(7, 'D'), c(13, 'D'),
                 c(15, 'D'), c(16, 'D')}));
    for (int r : kElkulonultSorok)
        c.Ir(r, 'C', c(r, 'B'));
    for (int r : kElkulonultSorok)
        c.Ir(r, 'D', Ado(c(r, 'B')));
    for (int r : kElkulonultSorok)
        c.Ir(r, 'E', c(r, 'D'));
    c.Ir(176, 'C', Osszeg({c(165, 'C'), c(167, 'C'), c(168, 'C'), c(173, 'C'), c(175, 'C')}));
    c.Ir(57, 'E', Osszeg({c(165, 'E'), c(167, 'E'), c(168, 'E'), c(173, 'E'), c(175, 'E')}));
    c.Ir(42, 'A', Ado(c(42, 'B')));
    c.Ir(34, 'B', std::min(kM30FogyatekosKedvMax, c(34, 'B')));
    c.Ir(650, 'B', Osszeg({c(17, 'D'), c(176, 'C')}));
    c.Ir(651, 'B',
         common::CheckedSub<int64_t>(Ado(common::CheckedSub<int32_t>(c(650, 'B'), c(21, 'B'))), c(34, 'B')));
    c.Ir(652, 'B', Osszeg({c(55, 'D'), c(57, 'E')}));

    // The difference is the employer's (653) for an employment, a payer's (654) for the other kinds.
    // An employee no longer in the register has neither: a figure kept from an earlier run would
    // stand for a kind of employment nobody can check.
    const std::optional<std::string> alkmin =
        M30Alkalmazas(dm, m30.FieldByName("M30_DGTORZSSZAM").AsString());
    c.Torol(653, 'B');
    c.Torol(654, 'B');
    if (alkmin) {
        const int32_t kulonbozet = common::CheckedSub<int32_t>(c(652, 'B'), c(651, 'B'));
        c.Ir(*alkmin == "1" || *alkmin == "2" || *alkmin == "5" ? 653 : 654, 'B', kulonbozet);
    }
    const bool jogosult = std::llabs(static_cast<long long>(c(653, 'B'))) <= kM30NyilatkozatHatar;
    m30.FieldByName("M30_S655A").SetAsString(jogosult ? "" : kM30Jel);
    m30.FieldByName("M30_S655B").SetAsString(jogosult ? kM30Jel : "");
}

std::string M30KorlatUzenet(engine::DataSet& m30) {
    const int32_t beirt = Cellak(m30)(34, 'B');
    if (beirt <= kM30FogyatekosKedvMax)
        return {};
    // Named by the row of the printed certificate: the grid's column titles are the cells' codes.
    return "A 34. sor b oszlopába (Az adóelőleg megállapításánál figyelembe vett fogyatékos kedvezmény) "
           "legfeljebb " +
           Forint(kM30FogyatekosKedvMax) + " írható: a beírt " + Forint(beirt) + " helyett " +
           Forint(kM30FogyatekosKedvMax) + " kerül rögzítésre!";
}

} // namespace annualtax
