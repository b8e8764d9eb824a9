// The dataset interface every table, query and in-memory table of the program shares.
//
// The program was designed around record-at-a-time datasets with a current row, browse/edit/insert
// states, filters and events. This header keeps that model (and its method names, so that the
// program's own logic reads as it was written) over our SQLite store. Plain C++: no Qt here.
#pragma once

#include "engine/Value.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class FieldType {
    String,   // text with a size in characters
    SmallInt, // 16-bit integer
    Integer,  // 32-bit integer
    Float,    // double (money is a double of whole forints)
    Date,     // calendar day; stored as ISO text YYYY-MM-DD
    Boolean,  // logical
    Memo,     // text without a size limit
};

// One field of a table definition: the single source of a table's structure.
struct FieldDef {
    std::string name;
    FieldType type = FieldType::String;
    int size = 0;              // characters, for String fields
    bool required = false;     // marked required by the program (checked before the write)
    std::string displayLabel;  // shown in grids and in "Field '%s' must have a value"
    std::string editMask;      // the original platform's mask language, empty when none
    bool storageRequired = false; // NOT NULL in the stored table (engine error 9732 when empty)
};

struct TableDef {
    std::string name;
    std::vector<FieldDef> fields;
    std::vector<std::string> primaryKey; // field names; empty: no primary index
};

enum class DataSetState { Inactive, Browse, Edit, Insert };

class DataSet;

// A field of an open dataset. Reads and writes go to the current record's buffer.
class Field {
public:
    const std::string& FieldName() const { return def_.name; }
    FieldType DataType() const { return def_.type; }
    int Size() const { return def_.size; }
    const std::string& DisplayLabel() const {
        return def_.displayLabel.empty() ? def_.name : def_.displayLabel;
    }
    void SetDisplayLabel(std::string s) { def_.displayLabel = std::move(s); }
    bool Required() const { return def_.required; }
    void SetRequired(bool r) { def_.required = r; }
    const std::string& EditMask() const { return def_.editMask; }
    int Tag = 0;
    bool Visible = true;
    int DisplayWidth = 0; // characters; 0 = from the size
    int Index() const { return index_; }
    bool IsLookup() const { return lookup_; }

    const Value& AsValue() const;
    void SetValue(const Value& v); // applies the text rules (cut to size, trailing blanks, empty = NULL)
    bool IsNull() const { return AsValue().IsNull(); }
    void Clear() { SetValue(Value()); }
    std::string AsString() const { return AsValue().AsString(); }
    double AsFloat() const { return AsValue().AsFloat(); }
    int64_t AsInteger() const { return AsValue().AsInteger(); }
    Date AsDate() const { return AsValue().AsDate(); }
    bool AsBoolean() const { return AsValue().AsBoolean(); }
    void SetAsString(const std::string& s);   // converts text to the field's type
    void SetAsFloat(double d) { SetValue(Value(d)); }
    void SetAsInteger(int64_t i) { SetValue(Value(i)); }
    void SetAsDate(Date d) { SetValue(Value(d)); }

    const FieldDef& Def() const { return def_; }
    DataSet& Owner() const { return *owner_; }

private:
    friend class DataSet;
    FieldDef def_;
    DataSet* owner_ = nullptr;
    int index_ = 0;
    bool lookup_ = false;
};

// A lookup field: shows a field of another dataset found by key (the pay item name beside a code).
struct LookupDef {
    std::string name;        // the lookup field's own name
    int size = 30;
    std::string keyFields;   // in this dataset, ";"-separated
    DataSet* lookupDataSet = nullptr;
    std::string lookupKeyFields; // in the other dataset
    std::string resultField;
};

enum LocateOption : unsigned { loCaseInsensitive = 1, loPartialKey = 2 };

// Receives a dataset's changes: data-aware controls and data sources follow a dataset with it.
class DataSetObserver {
public:
    virtual ~DataSetObserver() = default;
    virtual void DataSetChanged(DataSet&) {}    // opened, closed, refreshed, records changed
    virtual void RecordChanged(DataSet&) {}     // the current record moved or its values changed
    virtual void StateChanged(DataSet&) {}      // browse/edit/insert/inactive
};

using Bookmark = std::shared_ptr<const void>;

// What happens after a post error handler ran.
enum class DataAction { Fail, Abort, Retry };

class DataSet {
public:
    virtual ~DataSet();
    DataSet(const DataSet&) = delete;
    DataSet& operator=(const DataSet&) = delete;

    // Identity (the component name of the data module: "TableDolgozo", "RxMemory1").
    std::string Name;

    // --- open / close
    virtual void Open() = 0;
    virtual void Close() = 0;
    bool Active() const { return state_ != DataSetState::Inactive; }
    void SetActive(bool a) { a ? Open() : Close(); }
    DataSetState State() const { return state_; }

    // --- fields
    int FieldCount() const { return static_cast<int>(fields_.size()); }
    Field& Fields(int i);
    Field& FieldByName(const std::string& name);   // throws EngineError when missing
    Field* FindField(const std::string& name);      // nullptr when missing
    std::vector<FieldDef> FieldDefs() const;         // the stored fields (no lookups)
    void AddLookupField(const LookupDef& def);      // before Open

    // --- navigation
    virtual void First() = 0;
    virtual void Last() = 0;
    virtual void Next() = 0;
    virtual void Prior() = 0;
    int MoveBy(int distance);
    bool Eof() const { return eof_; }
    bool Bof() const { return bof_; }
    bool IsEmpty() const { return RecordCount() == 0; }
    virtual int RecNo() const = 0;          // 1-based; 0 when empty or in insert state
    virtual void SetRecNo(int recNo) = 0;
    virtual int RecordCount() const = 0;    // rows that pass the filter
    virtual void Refresh() = 0;             // re-read the rows, staying on the current key

    // --- searching. fields: "A;B", values: one per field
    virtual bool Locate(const std::string& fields, const std::vector<Value>& values,
                        unsigned options = 0) = 0;
    Value Lookup(const std::string& keyFields, const std::vector<Value>& values,
                 const std::string& resultField);

    // --- filtering: an expression and/or a callback, applied while Filtered is on
    void SetFilter(const std::string& expr);
    const std::string& Filter() const { return filterText_; }
    void SetFiltered(bool on);
    bool Filtered() const { return filtered_; }
    std::function<bool(DataSet&)> OnFilterRecord; // accept = true; set, then SetFiltered(true)

    // --- bookmarks
    virtual Bookmark GetBookmark() const = 0;
    virtual void GotoBookmark(const Bookmark& b) = 0;
    virtual bool BookmarkValid(const Bookmark& b) const = 0;

    // --- editing
    virtual void Append() = 0;
    virtual void Insert() = 0;
    virtual void Edit() = 0;
    virtual void Post() = 0;
    virtual void Cancel() = 0;
    virtual void Delete() = 0;
    void CheckBrowseMode(); // posts a pending edit (as the original did before moving)

    // --- events (set by the data module or a window; empty = none)
    std::function<void(DataSet&)> BeforePost;
    std::function<void(DataSet&)> AfterPost;
    std::function<void(DataSet&)> AfterDelete;
    std::function<void(DataSet&)> AfterInsert;   // after Append/Insert put the dataset in insert state
    std::function<void(DataSet&)> AfterOpen;
    std::function<void(DataSet&)> AfterScroll;
    // Called when the write of a post fails; sets action. Abort raises AbortError (silent).
    std::function<void(DataSet&, const std::exception&, DataAction&)> OnPostError;

    // --- observers (data sources)
    void AddObserver(DataSetObserver* o);
    void RemoveObserver(DataSetObserver* o);

    // Suspend observer notifications while a routine walks the rows (DisableControls).
    void DisableControls();
    void EnableControls();

protected:
    DataSet();
    // For implementations.
    void SetFieldDefs(const std::vector<FieldDef>& defs); // rebuilds fields (keeps lookups)
    void SetState(DataSetState s);
    void NotifyDataSetChanged();
    void NotifyRecordChanged();
    std::vector<Value>& Buffer() { return buffer_; }
    const std::vector<Value>& Buffer() const { return buffer_; }
    void ResolveLookups();
    void CheckRequiredFields() const; // "Field '%s' must have a value"
    bool PassesFilter();              // the expression and the callback on the current buffer
    void RunPost(const std::function<void()>& write); // BeforePost, write, OnPostError, AfterPost

    bool eof_ = true;
    bool bof_ = true;
    bool filtered_ = false;
    std::string filterText_;

private:
    friend class Field;
    DataSetState state_ = DataSetState::Inactive;
    std::vector<std::unique_ptr<Field>> fields_;
    std::vector<LookupDef> lookups_;
    std::vector<Value> buffer_;
    std::vector<DataSetObserver*> observers_;
    int disableCount_ = 0;
    std::shared_ptr<void> filterProgram_; // compiled filter expression (implementation detail)
};

} // namespace engine
