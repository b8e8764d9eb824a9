// The shipped template rows of 2015: every value-set row and pay item code the program reads by key
// is there with a value of the right kind, helper and total items stay out of the totals, and the
// calendar carries the 2015 holidays and working-day swaps.
#include "data/TableDefs.h"
#include "data/TemplateRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <set>

using data::TemplateTable;

namespace {

const TemplateTable& Shipped(const char* table) {
    const TemplateTable* t = data::FindShippedTemplate(table);
    if (!t)
        throw std::runtime_error(std::string("no shipped template ") + table);
    return *t;
}

// Cell of a row by column name; nullopt for NULL and for a column the file does not list.
std::optional<std::string> Cell(const TemplateTable& t, size_t row, const char* column) {
    const int i = t.ColumnIndex(column);
    return i < 0 ? std::nullopt : t.rows[row][static_cast<size_t>(i)];
}

std::optional<double> Number(const std::optional<std::string>& s) {
    if (!s)
        return std::nullopt;
    double v = 0;
    const auto r = std::from_chars(s->data(), s->data() + s->size(), v);
    if (r.ec != std::errc() || r.ptr != s->data() + s->size())
        return std::nullopt;
    return v;
}

size_t Utf8Length(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

// Value sets keyed by (type, code).
std::map<std::pair<std::string, std::string>, size_t> ValueSetIndex() {
    const auto& t = Shipped("Ertekkeszlet");
    std::map<std::pair<std::string, std::string>, size_t> idx;
    for (size_t r = 0; r < t.rows.size(); ++r)
        idx[{Cell(t, r, "EK_TIPUS").value_or(""), Cell(t, r, "EK_ERTEK").value_or("")}] = r;
    return idx;
}

std::map<std::string, size_t> JogcimIndex() {
    const auto& t = Shipped("Jogcim");
    std::map<std::string, size_t> idx;
    for (size_t r = 0; r < t.rows.size(); ++r)
        idx[Cell(t, r, "JC_KOD").value_or("")] = r;
    return idx;
}

} // namespace

TEST(ShippedTemplates, EveryTemplateTableIsShippedAndParses) {
    std::vector<std::string> names;
    for (const auto& t : data::ShippedTemplates())
        names.push_back(t.table);
    EXPECT_EQ(names, (std::vector<std::string>{"Berminimum", "Ertekkeszlet", "FEOR", "JC2015", "Jogcim",
                                               "KonSP", "MAB", "Naptar"}));
    const auto& konsp = Shipped("KonSP");
    EXPECT_EQ(konsp.columns, (std::vector<std::string>{"KON_PELOTABLA", "KON_PELOMEZO", "KON_SIGMTABLA",
                                                       "KON_SIGMMEZO", "KON_PELOALAPERT"}));
}

// Cells must fit the fields they go to (the engine would cut a longer text silently), and every
// column must be a field of its table.
TEST(ShippedTemplates, TextsFitTheirFields) {
    for (const auto& t : data::ShippedTemplates()) {
        const engine::TableDef& def = data::TablaDefinicio(t.table);
        for (size_t c = 0; c < t.columns.size(); ++c) {
            const auto f = std::find_if(def.fields.begin(), def.fields.end(),
                                        [&](const engine::FieldDef& fd) { return fd.name == t.columns[c]; });
            ASSERT_NE(f, def.fields.end()) << t.table << " has no field " << t.columns[c];
            if (f->type != engine::FieldType::String)
                continue;
            for (const auto& row : t.rows) {
                if (!row[c])
                    continue;
                EXPECT_LE(Utf8Length(*row[c]), static_cast<size_t>(f->size)) << t.table << " " << *row[c];
            }
        }
    }
}

TEST(ShippedValueSets, ParametersReadByKeyExistWithAValueOfTheirKind) {
    const auto& t = Shipped("Ertekkeszlet");
    const auto idx = ValueSetIndex();
    // Every type "0" row the program reads, with its 2015 value where the reference facts give it.
    struct Num {
        const char* key;
        double value;
    } numbers[] = {
        {"17", 10},     {"18", 0},     {"19", 4},      {"19p", 3},     {"20", 1.5},    {"21", 1},
        {"23", 27},     {"26", 27},    {"28", 6930},   {"31", 5250},   {"32", 105000}, {"32a", 122000},
        {"33", 62500},  {"34", 62500}, {"35", 206250}, {"43", 105000}, {"44", 1.5},    {"45", 37},
        {"46", 16},     {"52", 14},    {"55", 0},      {"58", 16},     {"59", 27},     {"60", 14},
        {"61", 100000}, {"62", 12.5},  {"63", 27},
    };
    for (const auto& n : numbers) {
        const auto it = idx.find({"0", n.key});
        ASSERT_NE(it, idx.end()) << "parameter " << n.key;
        EXPECT_EQ(Number(Cell(t, it->second, "EK_ERTEKNUM")), n.value) << "parameter " << n.key;
    }
    // Texts: the year, the pay day (a day of the month), and the user name left empty on purpose.
    ASSERT_TRUE(idx.count({"0", "04"}));
    EXPECT_EQ(Cell(t, idx.at({"0", "04"}), "EK_ERTEKCHAR"), "2015");
    ASSERT_TRUE(idx.count({"0", "30"}));
    const auto payDay = Number(Cell(t, idx.at({"0", "30"}), "EK_ERTEKCHAR"));
    ASSERT_TRUE(payDay.has_value());
    EXPECT_GE(*payDay, 1);
    EXPECT_LE(*payDay, 31);
    ASSERT_TRUE(idx.count({"0", "02"}));
    EXPECT_FALSE(Cell(t, idx.at({"0", "02"}), "EK_ERTEKCHAR").has_value());
}

TEST(ShippedValueSets, CodeListsHoldTheCodesTheProgramTestsAndOffers) {
    const auto idx = ValueSetIndex();
    const std::map<std::string, std::vector<std::string>> required = {
        {"1", {"0", "1", "2"}},
        {"2", {"1", "2", "3", "4", "5", "6", "7", "8", "9"}},
        {"3", {"0", "1", "2", "3", "4", "5", "6", "8", "9", "A", "B", "C", "D", "E",
               "F", "G", "H", "I", "J", "K", "L", "M", "N", "T", "U", "V", "X", "Y"}},
        {"4", {"00", "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12"}},
        {"5", {"1", "2"}},
        {"8", {}},
        {"A", {}},
        {"B", {}},
        {"E", {}},
        {"K", {}},
        {"P", {}},
        {"Q", {}},
        {"R", {}},
        {"T", {}},
        {"D", {"00", "23"}},
        // The codes a new employee's kind gives (masterdata::AdatszolgaltatasiKod).
        {"G", {"20", "21", "30"}},
        // Every pensioner code the monthly return reads (sheet 09 row 576, 1508A NYUGBEVSZAM, the
        // year start of an import).
        {"H", {"0", "1", "2", "3", "7", "8", "9", "10", "11"}},
        {"L", {"00", "20", "21", "30"}},
        {"M", {}},
        {"N", {"1", "2"}},
        {"S", {"1", "2", "3", "4", "5", "6", "7", "8", "9"}},
        {"U", {"1", "2", "3"}},
    };
    for (const auto& [type, codes] : required) {
        for (const auto& code : codes)
            EXPECT_TRUE(idx.count({type, code})) << type << "/" << code;
        // Each list offers at least one code, and every row of a type carries the type's one name.
        std::set<std::string> names;
        int rows = 0;
        const auto& t = Shipped("Ertekkeszlet");
        for (const auto& [key, r] : idx)
            if (key.first == type) {
                ++rows;
                names.insert(Cell(t, r, "EK_TIPUSNEV").value_or(""));
                EXPECT_TRUE(Cell(t, r, "EK_ERTEKNEV").has_value()) << type << "/" << key.second;
            }
        EXPECT_GT(rows, 0) << "type " << type;
        EXPECT_EQ(names.size(), 1u) << "type " << type;
        EXPECT_FALSE(names.count("")) << "type " << type;
    }
}

TEST(ShippedValueSets, NoTypeAndCodeTwice) {
    const auto& t = Shipped("Ertekkeszlet");
    EXPECT_EQ(ValueSetIndex().size(), t.rows.size());
}

// Pay item codes that the calculation writes, or reads by code, must exist: an item of a missing
// code is posted without its type and name.
TEST(ShippedJogcim, EveryCodeTheCalculationUsesExists) {
    const auto idx = JogcimIndex();
    std::vector<std::string> codes = {
        "100", "101",  "102", "102F", "105",  "106",  "107",  "107F", "108",  "200",  "204", "205",
        "210", "220A", "230", "232",  "270",  "271",  "280",  "282A", "300",  "300A", "301", "304",
        "306", "307",  "309", "313A", "314A", "315",  "320",  "320A", "320B", "320C", "321", "322",
        "326", "330",  "334", "334A", "334B", "339",  "340A", "340B", "340C", "341",  "342", "351",
        "360", "390",  "394", "700A", "701A", "706A", "707A", "999X"};
    for (int c = 748; c <= 757; ++c)
        codes.push_back(std::to_string(c));
    for (const char* s : {"J", "K", "L", "M", "N", "P", "R", "S", "T", "U", "V", "W", "X", "Y", "1", "2"}) {
        codes.push_back(std::string("327") + s);
        codes.push_back(std::string("328") + s);
    }
    for (const auto& c : codes)
        EXPECT_TRUE(idx.count(c)) << "pay item code " << c;
    EXPECT_EQ(idx.size(), Shipped("Jogcim").rows.size()) << "a code twice";
}

TEST(ShippedJogcim, RowsAreCompleteAndCodedFromTheValueSets) {
    const auto& t = Shipped("Jogcim");
    const auto vs = ValueSetIndex();
    const char* yesNo[] = {"JC_KIFIZ",        "JC_SZJAKOT",      "JC_NYJKOT",     "JC_EBJKOT",
                           "JC_MPJDOLGKOT",   "JC_SZHAKOT",      "JC_SZAKKEPZES", "JC_MADOJKOT",
                           "JC_SZAKSZKOT",    "JC_BALJKOT",      "JC_EVAKOT",     "JC_EHOSZAZ",
                           "JC_EHOLEV",       "JC_BKJ",          "JC_BKJEHO",     "JC_KEDVBKJEHO",
                           "JC_LETILT",       "JC_ALAP1",        "JC_ALAP2",      "JC_RENDSZ",
                           "JC_BERJELL",      "JC_KERESET",      "JC_ELKULADO",   "JC_BERKARTONRA",
                           "JC_BESZAMOSSZEG", "JC_BESZAMIDOSZTO"};
    for (const char* col : yesNo)
        ASSERT_GE(t.ColumnIndex(col), 0) << col;
    for (size_t r = 0; r < t.rows.size(); ++r) {
        const std::string kod = Cell(t, r, "JC_KOD").value_or("");
        EXPECT_TRUE(kod.size() == 3 || kod.size() == 4) << kod;
        // The fields the pay item window requires.
        for (const char* col : {"JC_NEV", "JC_TIPUS", "JC_SZAMKEP", "JC_KIFIZ", "JC_SZAZ"})
            EXPECT_TRUE(Cell(t, r, col).has_value()) << kod << " " << col;
        EXPECT_TRUE(Number(Cell(t, r, "JC_SZAZ")).has_value()) << kod;
        for (const char* col : yesNo) {
            const auto v = Cell(t, r, col);
            EXPECT_TRUE(v == "I" || v == "N") << kod << " " << col;
        }
        // The formula kind is two digits: the kind-08 rules compare the text "08".
        EXPECT_EQ(Cell(t, r, "JC_SZAMKEP").value_or("").size(), 2u) << kod;
        // Coded fields hold codes of their value sets.
        const std::pair<const char*, const char*> coded[] = {
            {"JC_TIPUS", "3"}, {"JC_SZAMKEP", "4"}, {"JC_SZABTIP", "5"}, {"JC_JARULKOD", "D"}};
        for (const auto& [col, type] : coded) {
            if (const auto v = Cell(t, r, col)) {
                EXPECT_TRUE(vs.count({type, *v})) << kod << " " << col << " " << *v;
            }
        }
        EXPECT_TRUE(Cell(t, r, "JC_JARULKOD").has_value()) << kod << ": \"00\" when none";
    }
}

// The totals walk every item of the list, their own earlier items included; helper items carry
// amounts that other items already hold (700A beside 300, 327x beside 330). Both must stay out of
// every class, and only items of a class that the net pay takes may be payable.
TEST(ShippedJogcim, HelperAndTotalItemsStayOutOfTheTotals) {
    const auto& t = Shipped("Jogcim");
    const auto idx = JogcimIndex();
    const std::set<std::string> classTypes = {"1", "2", "3", "4", "F", "B", "M", "8", "9",
                                              "A", "D", "X", "Y", "E", "6", "C", "G", "H",
                                              "I", "J", "K", "L", "N", "T", "U", "V"};
    std::vector<std::string> helpers = {"270", "271",  "309",  "313A", "314A", "315",  "360", "390",
                                        "394", "700A", "701A", "706A", "707A", "999X", "800", "801",
                                        "802", "803",  "804",  "805",  "806",  "820"};
    for (int c = 748; c <= 757; ++c)
        helpers.push_back(std::to_string(c));
    for (const char* s : {"J", "K", "L", "M", "N", "P", "R", "S", "T", "U", "V", "W", "X", "Y", "1", "2"}) {
        helpers.push_back(std::string("327") + s);
        helpers.push_back(std::string("328") + s);
    }
    for (const auto& h : helpers) {
        ASSERT_TRUE(idx.count(h)) << h;
        EXPECT_FALSE(classTypes.count(Cell(t, idx.at(h), "JC_TIPUS").value_or(""))) << h;
        EXPECT_EQ(Cell(t, idx.at(h), "JC_KIFIZ"), "N") << h;
    }
    const std::set<std::string> netTypes = {"1", "2", "3", "4", "F", "M", "6", "8",
                                            "9", "A", "B", "D", "E", "X", "Y"};
    for (size_t r = 0; r < t.rows.size(); ++r) {
        if (Cell(t, r, "JC_KIFIZ") == "I") {
            EXPECT_TRUE(netTypes.count(Cell(t, r, "JC_TIPUS").value_or("")))
                << Cell(t, r, "JC_KOD").value_or("") << " is payable outside the net pay classes";
        }
    }
}

// What the 2015 calculation relies on, code by code: the withheld items enter the net pay in their
// classes, the due amounts do not, the base wage is liable to everything a wage is liable to. The
// working-time allowance (108) is absence pay in place of the days' wage and bears the social
// contribution tax and the vocational training contribution as they did; 390 and 394 only show the
// part of them the treasury pays back.
TEST(ShippedJogcim, FlagsOfThe2015Calculation) {
    const auto& t = Shipped("Jogcim");
    const auto idx = JogcimIndex();
    struct Case {
        const char* kod;
        const char* column;
        const char* value;
    } cases[] = {
        {"300", "JC_TIPUS", "9"},
        {"300", "JC_KIFIZ", "I"},
        {"301", "JC_KIFIZ", "I"},
        {"306", "JC_TIPUS", "8"},
        {"306", "JC_KIFIZ", "I"},
        {"307", "JC_TIPUS", "8"},
        {"307", "JC_KIFIZ", "I"},
        {"304", "JC_TIPUS", "D"},
        {"304", "JC_KIFIZ", "I"},
        {"320", "JC_TIPUS", "E"},
        {"320", "JC_KIFIZ", "I"},
        {"280", "JC_TIPUS", "F"},
        {"280", "JC_KIFIZ", "I"},
        {"330", "JC_TIPUS", "G"},
        {"330", "JC_KIFIZ", "N"},
        {"351", "JC_TIPUS", "H"},
        {"342", "JC_KIFIZ", "N"},
        {"341", "JC_KIFIZ", "N"},
        {"100", "JC_SZAMKEP", "01"},
        {"101", "JC_SZAMKEP", "01"},
        {"102", "JC_SZAMKEP", "01"},
        {"102F", "JC_SZAMKEP", "02"},
        {"107F", "JC_SZAMKEP", "02"},
        {"111", "JC_SZABTIP", "1"},
        {"103", "JC_SZABTIP", "2"},
        {"230", "JC_JARULKOD", "23"},
        {"272", "JC_BKJ", "I"},
        {"272", "JC_KEDVBKJEHO", "I"},
        {"274", "JC_BKJEHO", "I"},
        {"108", "JC_SZHAKOT", "I"},
        {"108", "JC_SZAKKEPZES", "I"},
        // wage in place of the base wage, as leave is: in a part month's relief limit (270)
        {"108", "JC_BERJELL", "I"},
        {"111", "JC_BERJELL", "I"},
        // the reliefs leave sick leave out of their base, and so out of that limit
        {"103", "JC_BERJELL", "N"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(idx.count(c.kod)) << c.kod;
        EXPECT_EQ(Cell(t, idx.at(c.kod), c.column), c.value) << c.kod << " " << c.column;
    }
    for (const char* wage : {"100", "101", "102", "102F", "105", "106", "107", "107F"}) {
        for (const char* col : {"JC_KIFIZ", "JC_SZJAKOT", "JC_NYJKOT", "JC_EBJKOT", "JC_MPJDOLGKOT",
                                "JC_SZHAKOT", "JC_SZAKKEPZES", "JC_BERJELL", "JC_KERESET"})
            EXPECT_EQ(Cell(t, idx.at(wage), col), "I") << wage << " " << col;
        EXPECT_EQ(Cell(t, idx.at(wage), "JC_TIPUS"), "1") << wage;
        EXPECT_EQ(Cell(t, idx.at(wage), "JC_ELKULADO"), "N") << wage;
    }
}

// The codes and types the documents and summaries read by number: the employer's certificate sums
// the pension contributions and its charges by type, the leaving certificate counts the days of 103
// and lists the recurring items of type 3, the labour statistics read 110, 120/121 and 160, the
// working-time allowance 108, the EFO certificate proposes 281A, the wage card's allowance row adds
// the 328 reliefs, the private fund services read 301, 302 and 333 by type.
TEST(ShippedJogcim, CodesAndTypesTheDocumentsRead) {
    const auto& t = Shipped("Jogcim");
    const auto idx = JogcimIndex();
    struct Case {
        const char* kod;
        const char* column;
        const char* value;
    } cases[] = {
        {"300", "JC_TIPUS", "9"},
        {"301", "JC_TIPUS", "A"},
        {"302", "JC_TIPUS", "B"},
        {"333", "JC_TIPUS", "C"},
        {"330", "JC_TIPUS", "G"},
        {"341", "JC_TIPUS", "K"},
        {"103", "JC_SZABTIP", "2"},
        {"400", "JC_TIPUS", "3"},
        {"110", "JC_NEV", "Túlóra"},
        {"120", "JC_TIPUS", "1"},
        {"121", "JC_TIPUS", "1"},
        {"160", "JC_KERESET", "N"},
        {"108", "JC_NEV", "Munkaidő-kedvezmény"},
        {"281A", "JC_KIFIZ", "I"},
        {"281B", "JC_KIFIZ", "N"},
        {"820", "JC_NEV", "Hozott táppénz"},
        // The net pay sent to the account of the recurring item: 100 % of the net before it (kind
        // 07), a payable deduction, so what is left to pay in cash is the rest.
        {"420", "JC_NEV", "Bankszámlára utalás"},
        {"420", "JC_TIPUS", "4"},
        {"420", "JC_SZAMKEP", "07"},
        {"420", "JC_SZAZ", "100"},
        {"420", "JC_KIFIZ", "I"},
        {"420", "JC_SZJAKOT", "N"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(idx.count(c.kod)) << c.kod;
        EXPECT_EQ(Cell(t, idx.at(c.kod), c.column), c.value) << c.kod << " " << c.column;
    }
    // No other code carries the types the employer's certificate sums: each sum holds one item.
    for (size_t r = 0; r < t.rows.size(); ++r) {
        const std::string kod = Cell(t, r, "JC_KOD").value_or("");
        const std::string tipus = Cell(t, r, "JC_TIPUS").value_or("");
        if (tipus == "9" || tipus == "A" || tipus == "G" || tipus == "K") {
            EXPECT_TRUE(kod == "300" || kod == "301" || kod == "330" || kod == "341") << kod << " " << tipus;
        }
    }
    // Every relief the calculation writes is on the wage card, for its allowance row.
    for (size_t r = 0; r < t.rows.size(); ++r) {
        const std::string kod = Cell(t, r, "JC_KOD").value_or("");
        if (kod.size() == 4 && kod.rfind("328", 0) == 0) {
            EXPECT_EQ(Cell(t, r, "JC_BERKARTONRA"), "I") << kod;
        }
    }
    // Brought-forward codes from "800": the window lists them, no calculation counts them.
    int hozott = 0;
    for (size_t r = 0; r < t.rows.size(); ++r) {
        const std::string kod = Cell(t, r, "JC_KOD").value_or("");
        if (kod >= "800" && kod != "999X") {
            ++hozott;
            EXPECT_EQ(Cell(t, r, "JC_TIPUS"), "0") << kod;
        }
    }
    EXPECT_EQ(hozott, 8);
}

TEST(ShippedCalendar, HoldsEveryDayOf2015InOrder) {
    const auto& t = Shipped("Naptar");
    ASSERT_EQ(t.rows.size(), 365u);
    static const char* kDayNames[] = {"Cs", "P", "Szo", "V", "H", "K", "Sze"}; // 2015-01-01 was a Thursday
    static const int kMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    size_t r = 0;
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= kMonthDays[m - 1]; ++d, ++r) {
            char iso[24];
            std::snprintf(iso, sizeof iso, "2015-%02d-%02d", m, d);
            EXPECT_EQ(Cell(t, r, "NT_DATUM"), iso);
            EXPECT_EQ(Cell(t, r, "NT_HONAP"), std::to_string(m)) << iso;
            EXPECT_EQ(Cell(t, r, "NT_NAP"), std::to_string(d)) << iso;
            EXPECT_EQ(Cell(t, r, "NT_MEGN"), kDayNames[r % 7]) << iso;
            const auto kind = Cell(t, r, "NT_ERTEK");
            EXPECT_TRUE(kind == "0" || kind == "1" || kind == "2") << iso;
            for (int s = 1; s <= 9; ++s) {
                const std::string col = "NT_ERTEK" + std::to_string(s);
                EXPECT_EQ(Cell(t, r, col.c_str()), kind) << iso << " " << col;
            }
        }
}

TEST(ShippedCalendar, HolidaysSwapsAndMonthCountsOf2015) {
    const auto& t = Shipped("Naptar");
    std::map<std::string, std::string> kind;
    for (size_t r = 0; r < t.rows.size(); ++r)
        kind[Cell(t, r, "NT_DATUM").value_or("")] = Cell(t, r, "NT_ERTEK").value_or("");
    struct Day {
        const char* date;
        const char* kind;
    } days[] = {
        // Public holidays on a weekday: paid holidays.
        {"2015-01-01", "2"},
        {"2015-04-06", "2"},
        {"2015-05-01", "2"},
        {"2015-05-25", "2"},
        {"2015-08-20", "2"},
        {"2015-10-23", "2"},
        {"2015-12-25", "2"},
        // Public holidays on a weekend, and Good Friday (a workday until 2017).
        {"2015-03-15", "0"},
        {"2015-04-05", "0"},
        {"2015-05-24", "0"},
        {"2015-11-01", "0"},
        {"2015-12-26", "0"},
        {"2015-04-03", "1"},
        // Swapped rest days and the Saturdays worked for them.
        {"2015-01-02", "0"},
        {"2015-01-10", "1"},
        {"2015-08-21", "0"},
        {"2015-08-08", "1"},
        {"2015-12-24", "0"},
        {"2015-12-12", "1"},
        // Ordinary days.
        {"2015-01-05", "1"},
        {"2015-01-03", "0"},
        {"2015-01-04", "0"},
        {"2015-12-31", "1"},
    };
    for (const auto& d : days)
        EXPECT_EQ(kind[d.date], d.kind) << d.date;

    const int workdays[] = {21, 20, 22, 21, 19, 22, 23, 20, 22, 21, 21, 22};
    int work[13] = {}, paid[13] = {};
    for (size_t r = 0; r < t.rows.size(); ++r) {
        const int m = std::stoi(Cell(t, r, "NT_HONAP").value_or("0"));
        const auto k = Cell(t, r, "NT_ERTEK");
        if (k == "1")
            ++work[m];
        if (k == "2")
            ++paid[m];
    }
    int totalWork = 0, totalPaid = 0;
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(work[m], workdays[m - 1]) << "month " << m;
        totalWork += work[m];
        totalPaid += paid[m];
    }
    EXPECT_EQ(totalWork, 254);
    EXPECT_EQ(totalPaid, 7);
}

TEST(ShippedFeor, OccupationCodesOfFeor08) {
    const auto& t = Shipped("FEOR");
    EXPECT_EQ(t.rows.size(), 485u);
    std::map<std::string, std::string> byCode;
    for (size_t r = 0; r < t.rows.size(); ++r) {
        const auto kod = Cell(t, r, "FE_KOD").value_or("");
        EXPECT_EQ(kod.size(), 4u) << kod;
        EXPECT_EQ(kod.find_first_not_of("0123456789"), std::string::npos) << kod;
        EXPECT_TRUE(Cell(t, r, "FE_NEV").has_value()) << kod;
        byCode[kod] = Cell(t, r, "FE_NEV").value_or("");
    }
    EXPECT_EQ(byCode.size(), t.rows.size()) << "a code twice";
    EXPECT_EQ(byCode["2142"], "Szoftverfejlesztő");
    EXPECT_EQ(byCode["5113"], "Bolti eladó");
    EXPECT_EQ(byCode["0110"], "Fegyveres szervek felsőfokú képesítést igénylő foglalkozásai");
}
