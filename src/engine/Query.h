// SQL text over the year's database, as a read-only dataset (Open) or a statement (ExecSQL).
//
// The text is SQLite's dialect; values go in as named parameters ":name", never into the text.
// Open reads the whole result and finishes the statement at once, so that an open query never keeps
// the database's read lock (which would stop other workstations' writes) while a window waits.
// A plain one-table SELECT without ORDER BY comes in the table's key order (SqlOrder.h).
#pragma once

#include "engine/Database.h"
#include "engine/Dataset.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Query : public DataSet {
  public:
    explicit Query(Database* db = nullptr);
    ~Query() override;

    void SetDatabase(Database* db);
    Database* GetDatabase() const { return db_; }

    // The statement. Changing it closes the query and forgets the parameters' values.
    void SetSQL(const std::string& sql);
    const std::string& SQL() const { return sql_; }
    void ClearSQL() { SetSQL({}); }
    void AddSQL(const std::string& line); // appends a line (with a line break)

    // A parameter of the statement (":name" in the text); DatabaseError when the text has none.
    // Unset parameters are NULL.
    Value& ParamByName(const std::string& name);
    std::vector<std::string> ParamNames() const;

    void Open() override;
    void Close() override;
    // Keeps the statement prepared from one Open to the next while the text stays the same, for a
    // query reopened for each of thousands of keys in a run. It is reset after each read, so a
    // closed query holds no lock. While its columns stay the same (a change of the table's
    // structure gives new ones), its fields stay the same objects from one Open to the next.
    bool KeepPrepared = false;
    int ExecSQL(); // runs the statement; returns the rows changed
    int RowsAffected() const { return rowsAffected_; }
    bool CanModify() const override { return false; }

  protected:
    int RawCount() const override;
    void RawRead(int pos, std::vector<Value>& out) const override;
    const std::vector<Value>* RawRow(int pos) const override { return &rows_.at(static_cast<size_t>(pos)); }
    int64_t RawId(int pos) const override { return pos; }
    int RawFind(int64_t id, int hint) const override;
    int64_t RawInsert(const std::vector<Value>&, int) override;
    bool RawUpdate(int64_t, int, const std::vector<Value>&, const std::vector<Value>&) override;
    void RawDelete(int64_t, int) override;
    void RawRefresh() override;

  private:
    void BindParams(Statement& st);

    Database* db_ = nullptr;
    std::string sql_;
    std::string runSql_;                  // what Open ran: sql_, with the key order when it names none
    std::unique_ptr<Statement> prepared_; // KeepPrepared: runSql_ prepared, for sql_ as it stands
    std::map<std::string, Value> params_;
    std::vector<std::string> paramNames_; // the text's parameters in upper case, found at first use
    bool paramsScanned_ = false;
    // The kept statement's parameters by position ("" for one not named ":name"); whether the
    // fields were built from its columns (all of a declared type), and how many times SQLite had
    // prepared it anew (after a change of the structure) when they were.
    std::vector<std::string> preparedParams_;
    bool preparedFields_ = false;
    int preparedReprepares_ = 0;
    int rowsAffected_ = 0;
    std::vector<std::vector<Value>> rows_;
    std::vector<FieldType> types_;
};

} // namespace engine
