// The record set of the pension insurance data service (NYENYI): the whole content of one delivery
// to the pension authority as flat records in memory, never stored in a table. Every record carries
// all 96 fields; a record uses "Torzsszam", "Rekordjel" (its record mark "01" .. "20") and the fields
// whose names begin with its own mark. Marks 01 and 02 (the subject year and the employer) have no
// employee number and so sort first; each employee's records follow in mark order.
//
// The set lives in the window as a NyenyiRekordTabla: the collection fills it (NyenyiLekerdezes.h),
// the user corrects it in the grid, the XML writer reads it (NyenyiXmlIras.h).
#pragma once

#include "engine/Dataset.h"
#include "engine/Value.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace dataservices {

// The 96 fields in grid order with their display labels (the grid's column titles).
const std::vector<engine::FieldDef>& NyenyiMezok();

// The seventeen fields of a mark 09 record, "09_JogvSorsz" .. "09_START25befiz", in order.
const std::vector<std::string>& Nyenyi09Mezok();

// The record set as a dataset of the 96 fields whose records keep only the fields they hold: a
// record fills its key and the few fields of its own mark, so a flat row of all 96 values would be
// nine tenths empty (4 000 employees' records take tens of megabytes this way, hundreds as flat
// rows). Reads, edits and the grid see every field; an empty one reads as NULL.
class NyenyiRekordTabla : public engine::DataSet {
  public:
    NyenyiRekordTabla();
    ~NyenyiRekordTabla() override;

    void Open() override;
    void Close() override;
    void EmptyTable();
    // Stable sort on "Torzsszam; Rekordjel" (ascending, letters in Hungarian order, case deciding
    // only between otherwise equal texts), the current record kept.
    void Rendez();

    // The stored records without moving the cursor (the writer reads them so): how many, and a
    // field of record pos by its index (a NULL value when the record does not hold it).
    int Darab() const { return static_cast<int>(sorok_.size()); }
    const engine::Value& Ertek(int pos, int mezo) const;

  protected:
    int RawCount() const override { return Darab(); }
    void RawRead(int pos, std::vector<engine::Value>& out) const override;
    int64_t RawId(int pos) const override { return sorok_[static_cast<size_t>(pos)].id; }
    int RawFind(int64_t id, int hint) const override;
    int64_t RawInsert(const std::vector<engine::Value>& row, int beforePos) override;
    bool RawUpdate(int64_t id, int hint, const std::vector<engine::Value>& original,
                   const std::vector<engine::Value>& row) override;
    void RawDelete(int64_t id, int hint) override;

  private:
    struct Sor {
        int64_t id;
        std::vector<std::pair<uint16_t, engine::Value>> mezok; // the non-NULL fields, by index
    };
    Sor Tomorit(int64_t id, const std::vector<engine::Value>& row) const;
    static const engine::Value& Ertek(const Sor& s, size_t mezo);
    std::vector<Sor> sorok_;
    int64_t kovetkezoId_ = 1;
};

// Opens the set empty (closing it first when open).
void NyenyiTablaNyitasa(NyenyiRekordTabla& rekordok);

// Sorts on "Torzsszam; Rekordjel", ascending. Records of the same employee number and mark keep the
// order they were made in, so that the same set gives the same file on every run.
void NyenyiRendezes(NyenyiRekordTabla& rekordok);

// Moves to the first record of the employee (and of the mark, when jel is not empty); false, and the
// current record unchanged, when there is none.
bool NyenyiKeres(engine::DataSet& rekordok, const std::string& torzsszam, const std::string& jel = {});

} // namespace dataservices
