// The rows the program ships for the year's template tables (value sets, pay item codes, calendar,
// occupation codes, import field mapping).
//
// They are kept as readable tab-separated files in data/templates/ and compiled into the program, so
// that setting up a new data directory lays them down the way an installer lays down data files.
// File format, one file per table named after it (Jogcim.tsv):
//   - UTF-8, lines separated by LF (a CR before it is dropped); a byte order mark is skipped;
//   - a line starting with "#" is a comment, an empty line is skipped;
//   - the first other line names the columns (field names of the table), separated by tabs;
//   - every further line is one row with exactly as many tab-separated cells as there are columns;
//   - an empty cell is NULL; dates are written YYYY-MM-DD.
// Only the columns a file lists are filled; the table's other fields stay NULL.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace data {

struct TemplateTable {
    std::string table;                                         // the template's table name ("Jogcim")
    std::vector<std::string> columns;                          // field names, in the file's order
    std::vector<std::vector<std::optional<std::string>>> rows; // one cell per column; nullopt = NULL

    // Index of a column, or -1 when the file does not list it.
    int ColumnIndex(std::string_view name) const;
};

// A template file that breaks the format; the message names the file and the line.
class TemplateFormatError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Parses one template file's text. `table` names the table (and the file in error messages).
// Throws TemplateFormatError.
TemplateTable ParseTemplateTsv(std::string_view table, std::string_view text);

// Every shipped template, parsed once on first use, in the order of their table names.
const std::vector<TemplateTable>& ShippedTemplates();

// The shipped template of one table, or nullptr when none is shipped for it.
const TemplateTable* FindShippedTemplate(std::string_view table);

} // namespace data
