// One rule for each field wherever its value comes from: over every field of every table that
// declares a rule (a range, digits, an identifier, a value the program derives), the same text gives
// the same answer through the input rule every data-bound edit and grid cell of the windows reads
// (ui::BevitelOlvasas) and through the import's own reading of a text of the file
// (masterdata::import::KarakteresOlvasas): refused by one, refused by the other, and the same value
// when both take it. Then the import itself, over a folder of dBase files with character and number
// fields, against the edit and a grid cell.
#include "import/SigmaniMappaIro.h"

#include "common/CodePage.h"
#include "common/Dialogs.h"
#include "common/MezoSzabaly.h"
#include "common/SzamMezo.h"
#include "common/SzamOlvasas.h"
#include "common/Szoveg.h"
#include "data/CegTablak.h"
#include "data/TableDefs.h"
#include "data/YearDirectory.h"
#include "data/tables/Tables.h"
#include "engine/Database.h"
#include "engine/MemTable.h"
#include "engine/Table.h"
#include "masterdata/ErtekHatarok.h"
#include "masterdata/import/SigmaniAtvitel.h"
#include "ui/Bevitel.h"
#include "ui/DBEditGrid.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <unistd.h>

namespace {

bool VanSzabaly(const engine::FieldDef& d) {
    const engine::MezoSzabaly& sz = d.szabaly;
    return sz.hatarolt || sz.szamjegy || common::JogcimKodMezo(d) ||
           sz.azonosito != engine::Azonosito::Nincs || !sz.gepelheto || sz.nemUres;
}

TEST(MezoSzabaly, EveryRuledFieldAnswersTheSameInAWindowAGridAndTheImport) {
    const char* const szovegek[] = {"0",
                                    "1",
                                    "3",
                                    "-3",
                                    "12",
                                    "13",
                                    "366",
                                    "1000",
                                    "31251",
                                    "-900000",
                                    "3000000000",
                                    "12,5",
                                    "12a",
                                    "1e1",
                                    "-90",
                                    "abc",
                                    "١٢",
                                    "123456788",
                                    "123456789",
                                    "8123456786",
                                    "8123456789",
                                    "12345676208",
                                    "12345678208",
                                    "11773016-11111111",
                                    "11773017-11111111",
                                    "105.000",
                                    "105 000",
                                    "1.000",
                                    "0.500",
                                    "0 500",
                                    "1.000.000",
                                    "0x10",
                                    "0,5",
                                    "327R",
                                    "2511"};
    int mezok = 0;
    for (const data::TableInfo& info : data::TablaLista()) {
        if (!info.defined)
            continue;
        for (const engine::FieldDef& d : data::TablaDefinicio(info.base).fields) {
            if (!VanSzabaly(d) || d.type == engine::FieldType::Date)
                continue;
            ++mezok;
            engine::MemTable t;
            t.SetFieldDefs({d});
            t.Open();
            t.Append();
            const engine::Field& f = t.Fields(0);
            for (const char* szoveg : szovegek) {
                // What no file could hold as it stands: a text longer than the field.
                if (d.type == engine::FieldType::String && d.size > 0 &&
                    common::Utf8Length(szoveg) > static_cast<std::size_t>(d.size))
                    continue;
                SCOPED_TRACE(info.base + "." + d.name + " \"" + szoveg + "\"");
                const ui::Bevitel b = ui::BevitelOlvasas(f, d.displayLabel, szoveg);
                const masterdata::import::KarakteresErtek k =
                    masterdata::import::KarakteresOlvasas(d, szoveg);
                const bool ablak = !b.Rendben();
                const bool import = !k.hiba.empty();
                if (!d.szabaly.gepelheto) {
                    EXPECT_TRUE(ablak) << "a derived value is never typed";
                    continue;
                }
                // A wrong identifier a clerk confirms in the window is kept there; a file has nobody
                // to ask, and the totals name it.
                if (d.szabaly.megtarthato && import && !ablak) {
                    EXPECT_FALSE(common::AzonositoHiba(d.szabaly.azonosito, szoveg).empty());
                    continue;
                }
                EXPECT_EQ(ablak, import) << b.hiba << k.hiba;
                if (!ablak && !import) {
                    EXPECT_EQ(b.ertek, k.ertek);
                }
            }
        }
    }
    EXPECT_GT(mezok, 60);
}

// A grid cell's answer to a text: the value it writes into the field, or the refusal it tells.
struct RacsValasz {
    engine::Value ertek;
    std::string hiba;
};
RacsValasz RacsbaGepel(const engine::FieldDef& d, const std::string& szoveg) {
    auto dialogs = std::make_shared<common::ScriptedDialogs>();
    const auto elozo = common::SetDialogs(dialogs);
    engine::FieldDef mezo = d;
    mezo.required = false; // the row is there before the cell is typed
    engine::MemTable t;
    t.Name = "RxMemory1";
    t.SetFieldDefs({mezo});
    t.Open();
    t.Append();
    t.Post();
    ui::DataSource src(&t);
    QWidget ablak;
    ui::DBEditGrid g(&ablak);
    g.SetDataSource(&src);
    g.AddColumn(d.name, 120);
    ablak.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&ablak));
    t.Edit();
    g.SetCellEditing(true);
    const QModelIndex i = g.model()->index(0, 0);
    g.setCurrentIndex(i);
    static_cast<QAbstractItemView&>(g).edit(i);
    RacsValasz v;
    if (auto* e = qobject_cast<QLineEdit*>(g.CellEditor())) {
        e->setFocus();
        e->selectAll();
        e->insert(QString::fromStdString(szoveg));
        if (!g.CommitEdit() && !dialogs->Messages().empty())
            v.hiba = dialogs->Messages().back();
    }
    v.ertek = t.Fields(0).AsValue();
    common::SetDialogs(elozo);
    return v;
}

// The import reads a character field's text as the clerk's typing is read, into every number field
// the shipped mapping fills: the same text is the same number, or the same refusal naming the field,
// through the import's own run over a dBase folder, the employee window's edit and a grid cell. A
// dBase number field's "." is its decimal point, as the format has it.
TEST(MezoSzabaly, TheImportReadsATextAsTheEditAndTheGridDo) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("pelonar_mezoszabaly_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    data::EnsureYearDatabase(dir.string());
    auto db = std::make_unique<engine::Database>(engine::DatabasePathInFolder(dir.string()));
    using masterdata::import::KonSPSor;
    const std::vector<KonSPSor> konsp = masterdata::import::KonSPBeolvas(*db);

    // The character fields tried, each with every text; the number fields of the file.
    const char* const karakteres[] = {"DG_ALAPBER", "DG_NAPIKOTORA", "DG_GYERMSZAM", "DG_FEOR"};
    const char* const szovegek[] = {"105.000", "105 000", "1.000",      "1.000.000", "12,5", "0,5",
                                    "24",      "25",      "-3",         "1e1",       "0x10", "0.500",
                                    "0 500",   "12a",     "3000000000", "2511"};
    struct Sor {
        std::string kulcs, mezo, szoveg;
    };
    std::vector<Sor> sorok;
    std::vector<importtest::SigmaniMappaIro::Adatok> dolgozok;
    const engine::TableDef& dolgozoDef = data::TablaDefinicio("Dolgozo");
    for (const char* mezo : karakteres)
        for (const char* szoveg : szovegek) {
            // A text longer than a text field, which the import tells by its length and the edit
            // never takes.
            const auto fd = std::find_if(dolgozoDef.fields.begin(), dolgozoDef.fields.end(),
                                         [&](const engine::FieldDef& d) { return d.name == mezo; });
            if (fd->type == engine::FieldType::String && std::string(szoveg).size() > std::size_t(fd->size))
                continue;
            const int i = static_cast<int>(sorok.size()) + 1;
            auto d = importtest::SigmaniMappaIro::Alap(i, "Dolgozó " + std::to_string(i));
            d[mezo] = szoveg;
            dolgozok.push_back(d);
            sorok.push_back({d["DG_TORZSSZAM"], mezo, szoveg});
        }
    // The file's number fields: "." is their decimal point.
    auto szamok = importtest::SigmaniMappaIro::Alap(static_cast<int>(sorok.size()) + 1, "Szám Szilvia");
    szamok["DG_HETIKOTORA"] = "37.5";
    szamok["DG_VALLALKMINBER"] = "105.000";
    dolgozok.push_back(szamok);

    importtest::SigmaniMappaIro iro(dir / "sigmani", konsp, {},
                                    {std::begin(karakteres), std::end(karakteres)});
    iro.Dolgozok(dolgozok);
    const masterdata::import::SigmaniForras f = masterdata::import::SigmaniForras::Beolvas(
        iro.Mappa(), {"00005", "Őrség"}, konsp, engine::Date::FromYmd(2015, 1, 12));
    {
        engine::Table cegek(db.get(), "Cegek");
        cegek.Open();
        cegek.Append();
        cegek.FieldByName("CG_KOD").SetValue(engine::Value("001"));
        for (const masterdata::import::MezoErtek& m : f.CegRekord())
            cegek.FieldByName(m.mezo).SetValue(m.ertek);
        cegek.Post();
        data::CegTablakLetrehoz(*db, "001");
    }
    const masterdata::import::AtvitelEredmeny e = masterdata::import::Adatatvitel(
        *db, "001", f, {2015, engine::Date::FromYmd(2015, 1, 12), {{101500, 105000}, {118000, 122000}}});

    const engine::TableDef& def = data::TablaDefinicio("Dolgozo");
    auto mezoDef = [&](const std::string& nev) {
        return *std::find_if(def.fields.begin(), def.fields.end(),
                             [&](const engine::FieldDef& d) { return d.name == nev; });
    };
    auto tarolt = [&](const std::string& kulcs, const std::string& mezo) -> std::optional<engine::Value> {
        engine::Statement st(*db, "SELECT " + mezo + " FROM Dolgozo_001 WHERE DG_TORZSSZAM = ?");
        st.Bind(1, engine::Value(kulcs));
        if (!st.Step())
            return std::nullopt;
        return st.Column(0, mezoDef(mezo).type);
    };
    for (const Sor& s : sorok) {
        SCOPED_TRACE(s.mezo + " \"" + s.szoveg + "\"");
        const engine::FieldDef d = mezoDef(s.mezo);
        engine::MemTable t;
        t.SetFieldDefs({d});
        t.Open();
        t.Append();
        const ui::Bevitel edit = ui::BevitelOlvasas(t.Fields(0), d.displayLabel, s.szoveg);
        const RacsValasz racs = RacsbaGepel(d, s.szoveg);
        const auto hiba = std::find_if(e.eldobott.begin(), e.eldobott.end(),
                                       [&](const auto& h) { return h.kulcs == s.kulcs && h.mezo == s.mezo; });
        const std::optional<engine::Value> import = tarolt(s.kulcs, s.mezo);
        EXPECT_EQ(racs.hiba, edit.hiba) << "the grid cell answers as the edit";
        if (edit.Rendben()) {
            EXPECT_EQ(hiba, e.eldobott.end()) << hiba->ok;
            ASSERT_TRUE(import.has_value()) << "the employee is stored";
            EXPECT_EQ(*import, edit.ertek) << import->AsString() << " / " << edit.ertek.AsString();
            EXPECT_EQ(racs.ertek, edit.ertek);
        } else {
            EXPECT_FALSE(import.has_value()) << "stored as " << import->AsString();
            ASSERT_NE(hiba, e.eldobott.end());
            EXPECT_EQ(hiba->ok, "hibás érték ('" + s.szoveg + "'): " + edit.hiba);
            EXPECT_NE(hiba->ok.find("\"" + d.displayLabel + "\""), std::string::npos) << hiba->ok;
        }
    }
    const std::string kulcs = szamok["DG_TORZSSZAM"];
    EXPECT_EQ(tarolt(kulcs, "DG_HETIKOTORA"), engine::Value(37.5));
    EXPECT_EQ(tarolt(kulcs, "DG_VALLALKMINBER"), engine::Value(105.0));
    db.reset();
    std::filesystem::remove_all(dir);
}

// A tax number by the published rule (the check digit of the first eight, the VAT code 1-5, the
// office code 02-20, 22-44 or 51), at every door of every field that holds one: an edit, a grid cell
// (the monthly return's employer sheet, the pension record's employer record), the import's reading
// and the check every file writer makes. Each refuses the same numbers, telling the same words; a
// field where the clerk may keep a wrong one asks in its window, and no file or import keeps it.
TEST(MezoSzabaly, ATaxNumberFollowsThePublishedRuleAtEveryDoor) {
    const struct {
        const char* ertek;
        bool jo;
    } esetek[] = {{"12345676213", true},  {"12345676551", true},  {"12345676102", true},
                  {"12345676444", true},  {"10010000202", true},  {"12345678213", false},
                  {"42767536013", false}, {"12345676013", false}, {"12345676613", false},
                  {"12345676913", false}, {"56532313299", false}, {"12345676200", false},
                  {"12345676201", false}, {"12345676221", false}, {"12345676245", false},
                  {"12345676250", false}, {"12345676252", false}};
    std::vector<engine::FieldDef> mezok;
    for (const data::TableInfo& info : data::TablaLista()) {
        if (!info.defined)
            continue;
        for (const engine::FieldDef& d : data::TablaDefinicio(info.base).fields)
            if (d.szabaly.azonosito == engine::Azonosito::Adoszam)
                mezok.push_back(d);
    }
    for (const engine::FieldDef& d : data::tables::NyenyiDef().fields)
        if (d.szabaly.azonosito == engine::Azonosito::Adoszam)
            mezok.push_back(d);
    EXPECT_GT(mezok.size(), 8u);
    const std::set<std::string> racsban = {"CEGADOSZAM", "02_Adoszam"};
    for (const engine::FieldDef& d : mezok) {
        engine::MemTable t;
        t.SetFieldDefs({d});
        t.Open();
        t.Append();
        for (const auto& e : esetek) {
            SCOPED_TRACE(d.name + " \"" + e.ertek + "\"");
            const std::string egy = common::AzonositoHiba(engine::Azonosito::Adoszam, e.ertek);
            EXPECT_EQ(egy.empty(), e.jo) << "the one check";
            const std::string iras = common::IrasHiba(d, engine::Value(e.ertek));
            EXPECT_EQ(iras, e.jo ? "" : common::MezoHiba(d.displayLabel, egy)) << "the writers' check";
            const masterdata::import::KarakteresErtek k = masterdata::import::KarakteresOlvasas(d, e.ertek);
            EXPECT_EQ(k.hiba, e.jo ? "" : "hibás érték ('" + std::string(e.ertek) + "'): " + egy)
                << "the import";
            const ui::Bevitel b = ui::BevitelOlvasas(t.Fields(0), d.displayLabel, e.ertek);
            if (d.szabaly.megtarthato) {
                EXPECT_TRUE(b.Rendben()) << "the window asks: " << b.hiba;
                continue;
            }
            EXPECT_EQ(b.hiba, iras) << "the edit";
            if (racsban.count(d.name)) {
                const RacsValasz r = RacsbaGepel(d, e.ertek);
                EXPECT_EQ(r.hiba, iras) << "the grid cell";
                EXPECT_EQ(r.ertek.IsNull() ? std::string() : r.ertek.AsString(), e.jo ? e.ertek : "");
            }
        }
    }
}

// An occupation code is four digits at every door: the employee window's edit, the pension record's
// grid cell (the NYENYI window's), the import and the writers, and the monthly return's sheet 08 (its
// row 520: the sheet editor's cell, the value stored, the declaration file's writer); a code of four
// digits the year's table lacks is kept (the employee window takes it with an empty job title). A
// longer code is refused whole, never cut to the field's four characters.
TEST(MezoSzabaly, AFeorCodeIsFourDigitsAtEveryDoor) {
    const struct {
        const char* ertek;
        const char* hiba; // "" when taken
    } esetek[] = {{"1110", ""},
                  {"9999", ""},
                  {"123", "mezőbe pontosan 4 számjegy írható: \"123\"!"},
                  {"1", "mezőbe pontosan 4 számjegy írható: \"1\"!"},
                  {"12345", "mezőbe pontosan 4 számjegy írható: \"12345\"!"},
                  {"12a4", "mezőbe csak számjegy írható: \"12a4\"!"}};
    std::vector<engine::FieldDef> mezok = {*common::MezoDef(data::TablaDefinicio("Dolgozo"), "DG_FEOR")};
    for (const engine::FieldDef& d : data::tables::NyenyiDef().fields)
        if (d.name == "12_FEOR")
            mezok.push_back(d);
    const engine::FieldDef s520a = *common::MezoDef(data::TablaDefinicio("MAB08"), "S520A");
    mezok.push_back(s520a);
    ASSERT_EQ(mezok.size(), 3u);
    for (const engine::FieldDef& d : mezok) {
        engine::MemTable t;
        t.SetFieldDefs({d});
        t.Open();
        t.Append();
        for (const auto& e : esetek) {
            SCOPED_TRACE(d.name + " \"" + e.ertek + "\"");
            const std::string hiba = *e.hiba ? "A(z) \"" + d.displayLabel + "\" " + e.hiba : "";
            const ui::Bevitel b = ui::BevitelOlvasas(t.Fields(0), d.displayLabel, e.ertek);
            EXPECT_EQ(b.hiba, hiba) << "the edit";
            EXPECT_EQ(common::IrasHiba(d, engine::Value(e.ertek)), hiba) << "the writers";
            if (d.name == s520a.name) {
                EXPECT_EQ(common::ErtekHiba(d, d.displayLabel, engine::Value(e.ertek)), hiba) << "the store";
                continue;
            }
            const RacsValasz racs = RacsbaGepel(d, e.ertek);
            EXPECT_EQ(racs.hiba, hiba) << "the grid cell";
            EXPECT_EQ(racs.ertek.IsNull() ? std::string() : racs.ertek.AsString(), *e.hiba ? "" : e.ertek)
                << "the grid cell's value";
            EXPECT_EQ(masterdata::import::KarakteresOlvasas(d, e.ertek).hiba,
                      hiba.empty() ? "" : "hibás érték ('" + std::string(e.ertek) + "'): " + hiba)
                << "the import";
        }
        // A blank typed before the code is no part of it: the grid cell stores the code, never " 412".
        if (d.name != s520a.name)
            for (const char* szoveg : {" 4121", "  4121"}) {
                SCOPED_TRACE(d.name + " \"" + szoveg + "\"");
                const RacsValasz racs = RacsbaGepel(d, szoveg);
                EXPECT_EQ(racs.hiba, "");
                EXPECT_EQ(racs.ertek.IsNull() ? std::string() : racs.ertek.AsString(), "4121");
            }
    }
}

// What a text field stores is the text its rule read: a blank typed or brought in around a code, a
// number of a range or an identifier is no part of it, at every field with a rule (" 4121" is the
// occupation code 4121, never " 412" cut at the field's four characters); and no text field takes a
// text longer than it holds: refused in words, never cut.
TEST(MezoSzabaly, AFieldStoresTheTextItsRuleReadAndNeverACutOne) {
    const char* const jok[] = {"4121",
                               "1",
                               "3",
                               "12",
                               "327R",
                               "2511",
                               "8123456786",
                               "123456788",
                               "12345676208",
                               "12345676-2-08",
                               "11773016-11111111",
                               "1000"};
    int szabalyos = 0, hosszu = 0;
    for (const data::TableInfo& info : data::TablaLista()) {
        if (!info.defined)
            continue;
        for (const engine::FieldDef& d : data::TablaDefinicio(info.base).fields) {
            if (d.type != engine::FieldType::String)
                continue;
            engine::MemTable t;
            t.SetFieldDefs({d});
            t.Open();
            t.Append();
            const engine::Field& f = t.Fields(0);
            if (d.size > 0) {
                SCOPED_TRACE(info.base + "." + d.name + " longer than its field");
                ++hosszu;
                const std::string szoveg(static_cast<std::size_t>(d.size) + 1, '1');
                EXPECT_FALSE(ui::BevitelOlvasas(f, d.displayLabel, szoveg).Rendben());
                if (!VanSzabaly(d) && d.szabaly.gepelheto) {
                    EXPECT_EQ(ui::BevitelOlvasas(f, d.displayLabel, szoveg).hiba,
                              (d.displayLabel.empty() ? std::string("A mező")
                                                      : "A(z) \"" + d.displayLabel + "\" mező") +
                                  "be legfeljebb " + std::to_string(d.size) + " karakter írható: \"" +
                                  szoveg + "\"!");
                    EXPECT_TRUE(ui::BevitelOlvasas(f, d.displayLabel, szoveg.substr(1) + "  ").Rendben())
                        << "the blanks at its end are no part of it";
                }
            }
            if (!VanSzabaly(d) || !d.szabaly.gepelheto)
                continue;
            for (const char* jo : jok) {
                const ui::Bevitel b = ui::BevitelOlvasas(f, d.displayLabel, jo);
                if (!b.Rendben() || b.ertek.IsNull())
                    continue;
                ++szabalyos;
                for (const std::string& szoveg : {std::string(" ") + jo, std::string("  ") + jo + " "}) {
                    SCOPED_TRACE(info.base + "." + d.name + " \"" + szoveg + "\"");
                    const ui::Bevitel k = ui::BevitelOlvasas(f, d.displayLabel, szoveg);
                    EXPECT_TRUE(k.Rendben()) << k.hiba;
                    EXPECT_EQ(k.ertek, b.ertek) << "the edit";
                    EXPECT_EQ(masterdata::import::KarakteresOlvasas(d, szoveg).ertek, b.ertek)
                        << "the import";
                }
            }
        }
    }
    EXPECT_GT(szabalyos, 20);
    EXPECT_GT(hosszu, 100);
}

// A date written with the day's closing point ("2012.01.01.", as Hungarian writes one) is the day
// at every door that reads a date's text: the import, an edit, a grid cell.
TEST(MezoSzabaly, ADateWithItsClosingPointIsTheDayAtEveryDoor) {
    const engine::FieldDef d = *common::MezoDef(data::TablaDefinicio("Dolgozo"), "DG_BELEPDAT");
    engine::MemTable t;
    t.SetFieldDefs({d});
    t.Open();
    t.Append();
    const engine::Value nap(engine::Date::FromYmd(2012, 1, 1));
    for (const char* szoveg : {"2012.01.01.", "2012.01.01", "20120101", "2012-01-01"}) {
        SCOPED_TRACE(szoveg);
        const masterdata::import::KarakteresErtek k = masterdata::import::KarakteresOlvasas(d, szoveg);
        EXPECT_EQ(k.hiba, "");
        EXPECT_EQ(k.ertek, nap);
    }
    const ui::Bevitel b = ui::BevitelOlvasas(t.Fields(0), d.displayLabel, "2012.01.01.");
    EXPECT_TRUE(b.Rendben()) << b.hiba;
    EXPECT_EQ(b.ertek, nap);
    for (const char* rossz : {"2012.01.01..", "2012.01.01.1", "2012.02.30."}) {
        SCOPED_TRACE(rossz);
        EXPECT_NE(masterdata::import::KarakteresOlvasas(d, rossz).hiba, "");
    }
}

} // namespace
