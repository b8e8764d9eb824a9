// The data module: every shared dataset of the program, its shared post-error and write-through
// handlers, the closing of all tables before a restore, and the record filters (DataModule1Filters.cpp).
//
// One instance, DM1, lives for the whole run. It opens nothing by itself: the start-up gives every
// dataset the year's database, the company switch points the company tables at the chosen company's
// tables, and windows open what they use. Data sources belong to the window kit, not to this module.
// Plain C++: no Qt here.
#pragma once

#include "engine/Database.h"
#include "engine/MemTable.h"
#include "engine/Query.h"
#include "engine/Table.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

namespace data {

// What the record filters read from the payroll window and the brought-forward data window: the
// texts of their month, payment-date and workplace edits, at the moment of each test. The windows
// implement it and register themselves while they are open (TDM1::SetSzamfejtForm and
// TDM1::SetHozottAdatokForm).
class FilterControls {
  public:
    virtual ~FilterControls() = default;
    virtual std::string MonthText() const = 0;               // CurrencyEdit1
    virtual std::string PaymentDateText() const = 0;         // DateEdit1
    virtual std::string WorkplaceText() const { return {}; } // MaskEdit3 (payroll window only)
};

// A text that is not a whole number or not a date, met while a filter converts an edit's text.
class ConvertError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class TDM1 {
  public:
    TDM1();
    ~TDM1();
    TDM1(const TDM1&) = delete;
    TDM1& operator=(const TDM1&) = delete;

    // --- the datasets, named as the program names them
    engine::Table TableCegek, TableErtekkeszlet, TableKifhely, TableMhely, TableJogcim, TableRJogcim,
        TableDolgozo, TableDolgRegi, TableSzamfejt, TableUtal, TableNaptar, TableFEOR, TableNyugP,
        TableFokFel, TableNyilat, TableM30, TableM29, TableK30, TableK32, TableM292, TableM294;
    engine::Table TableMAB00, TableMAB04, TableMAB05, TableMAB06, TableMAB07, TableMAB08, TableMAB09,
        TableMAB09a, TableMAB10, TableMAB11, TableMAB12, TableMAB13;
    engine::Table TableMABOSZ, TableMABOSZ01, TableMABOSZ01b, TableMABOSZ02, TableMABOSZ02b, TableMABOSZ02c;
    engine::Table Table1;       // scratch table: existence tests, template copies, work tables of lists
    engine::Query Query1;       // the shared query
    engine::MemTable RxMemory1; // the payroll items being calculated (or the calendar's snapshot)
    engine::MemTable RxMemory2; // the pick dialog's copy of the table it offers

    // Every table of the module (Table1 included), in the module's component order.
    const std::vector<engine::Table*>& Tablak() const { return tables_; }
    // The table whose component name is name ("TableDolgozo"), or nullptr.
    engine::Table* FindTable(const std::string& name) const;

    // The company tables of the module with their base names ("Szamfejt"), in the registry's order
    // (data/TableDefs.h): the tables the company switch names base + "_" + the company's code.
    struct CegesTabla {
        engine::Table* tabla;
        std::string alap;
    };
    std::vector<CegesTabla> CegesTablak() const;

    // The current company's code (CG_KOD): set by the company switch once the company's tables carry
    // its name, empty while no company is chosen. See data/AktualisCeg.h.
    const std::string& CegKod() const { return cegKod_; }
    void SetCegKod(std::string kod) { cegKod_ = std::move(kod); }

    // Gives every dataset the year's database (tables and the query must be closed).
    void SetDatabase(engine::Database* db);
    engine::Database* GetDatabase() const { return db_; }

    // --- shared handlers
    // Bound to every table's post-error event: a key violation or an empty field the stored table
    // requires is told to the user and the post is abandoned silently; other errors go on.
    void PostError(engine::DataSet& DataSet, const std::exception& E, engine::DataAction& Action);
    // Bound to every table's after-post and after-delete events: makes the change durable at once.
    void TableAfterPost(engine::DataSet& DataSet);
    void TableAfterDelete(engine::DataSet& DataSet);
    // Assigned by the payroll window: keeps the item list in key order after every post.
    void RxMemory1AfterPost(engine::DataSet& DataSet);
    // Assigned by the calendar window: a calendar row is never added there.
    void TableNaptarAfterInsert(engine::DataSet& DataSet);
    // Writes through and closes every open table (before a restore replaces the files).
    void TablaBezar();

    // --- record filters. Each returns whether the current row of DataSet is to be seen.
    bool TorzsszamFilter(engine::DataSet& DataSet);
    bool TorzsszamHoFilter(engine::DataSet& DataSet);
    bool TorzsszamHoKifizDatFilter(engine::DataSet& DataSet);
    bool KifizFilter(engine::DataSet& DataSet);
    bool EgyebFilter(engine::DataSet& DataSet);
    bool LevonFilter(engine::DataSet& DataSet);
    bool MunkahelyFilter(engine::DataSet& DataSet);
    bool HozottAdatokFilter(engine::DataSet& DataSet);
    bool List_AdatlFilter(engine::DataSet& DataSet);
    bool List_CimletjegyzFilter(engine::DataSet& DataSet);
    bool List_MNYPbevallFilter(engine::DataSet& DataSet);
    bool List_KifizFilter(engine::DataSet& DataSet);
    bool List_SzabFilter(engine::DataSet& DataSet);
    bool List_MunkidoKedvOsszFilter(engine::DataSet& DataSet);
    bool MABFilter(engine::DataSet& DataSet);
    bool MABOSZFilter(engine::DataSet& DataSet);

    using RecordFilter = bool (TDM1::*)(engine::DataSet&);
    // The way a window switches a filter on for its walk and off again afterwards.
    void SzuroBe(engine::DataSet& ds, RecordFilter filter);
    static void SzuroKi(engine::DataSet& ds);

    // The windows whose edits the filters read; nullptr when the window is not open.
    void SetSzamfejtForm(const FilterControls* w) { szamfejtForm_ = w; }
    void SetHozottAdatokForm(const FilterControls* w) { hozottAdatokForm_ = w; }

  private:
    void Bind(engine::Table& t, const char* componentName, const char* tableName);
    const FilterControls& SzamfejtForm() const;
    const FilterControls& HozottAdatokForm() const;

    engine::Database* db_ = nullptr;
    std::vector<engine::Table*> tables_;
    std::string cegKod_;
    const FilterControls* szamfejtForm_ = nullptr;
    const FilterControls* hozottAdatokForm_ = nullptr;
};

// The one instance: set when the main block creates the module, cleared when it is destroyed.
extern TDM1* DM1;

} // namespace data
