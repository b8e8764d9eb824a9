// A fresh database file in a private temporary folder for each test.
#pragma once

#include "engine/Database.h"
#include "engine/Table.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace enginetest {

class TempDir {
  public:
    TempDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "pelonar-engine-XXXXXX").string();
        path_ = ::mkdtemp(tmpl.data());
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

// Szamfejt-like table: key SF_DGTORZSSZAM;SF_JCKOD;SF_SORSZAM.
inline engine::TableDef ItemsDef(const std::string& name = "Items") {
    using engine::FieldType;
    engine::TableDef t;
    t.name = name;
    t.fields = {
        {"SF_DGTORZSSZAM", FieldType::String, 11, false, "Törzsszám"},
        {"SF_JCKOD", FieldType::String, 4, false, "Jogcím"},
        {"SF_SORSZAM", FieldType::SmallInt, 0},
        {"SF_OSSZEG", FieldType::Float, 0},
        {"SF_KIFIZDAT", FieldType::Date, 0},
        {"SF_NAPOK", FieldType::Integer, 0},
        {"SF_MEGJ", FieldType::String, 5},
    };
    t.primaryKey = {"SF_DGTORZSSZAM", "SF_JCKOD", "SF_SORSZAM"};
    return t;
}

inline void AddItem(engine::Table& t, const std::string& emp, const std::string& code, int serial,
                    double amount = 0) {
    t.Append();
    t.FieldByName("SF_DGTORZSSZAM").SetAsString(emp);
    t.FieldByName("SF_JCKOD").SetAsString(code);
    t.FieldByName("SF_SORSZAM").SetAsInteger(serial);
    t.FieldByName("SF_OSSZEG").SetAsFloat(amount);
    t.Post();
}

inline int CountRows(engine::Database& db, const std::string& sqlWhere) {
    engine::Statement st(db, "SELECT count(*) FROM " + sqlWhere);
    st.Step();
    return static_cast<int>(st.ColumnInt(0));
}

} // namespace enginetest
