// Errors of the table engine.
//
// DatabaseError is what a dataset raises for misuse (no such field, not in edit mode, a required
// field left empty); EngineError is an error of the store itself and carries a numeric code, so that
// a post-error handler can tell a key violation from an empty required field the way the program
// always has. AbortError is the silent abort: the operation stops, nothing is shown or logged.
#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace engine {

// Codes of EngineError. The first two are the ones the program's post-error handler tests.
enum EngineErrorCode : int {
    ecKeyViolation = 9729,         // a row with the same primary key already exists
    ecRequiredFieldMissing = 9732, // a field the stored table requires (NOT NULL) is empty
    ecCorruptFile = 8449,          // the database file is damaged or is not a database
    ecCannotOpen = 8450,           // the database file cannot be opened or created
    ecRecordDeleted = 8708,        // the row being saved no longer exists (deleted elsewhere)
    ecRecordChanged = 10259,       // the row being saved was changed elsewhere since the edit began
    ecLocked = 10243,              // another workstation holds the file too long
    ecTableNotFound = 10024,       // no stored table of that name
    ecFieldNotFound = 10025,       // the stored table lacks a field the program declares
    ecInvalidStructure = 10030,    // bad table definition (duplicate field, key on unknown field...)
    ecReadOnlyDatabase = 10253,    // writing into a read-only (attached) database
    ecIoError = 10254,             // the system refused a read or a write of the database's files
    ecSql = 10500,                 // any other error reported by the store
};

// Why the system refused a file, in the words the clerk reads ("nincs elég hely a lemezen"), from its
// errno: the one list of the system's causes, for the store's own files (the database that cannot be
// opened) as for every file the program writes (common::FajlHibaOka, files::RendszerHibaSzoveg).
std::string FajlHibaOka(int err);
// The same for a file the program keeps for itself at a name of its own choosing (the database and its
// journal, the log, the record of unfinished writes, the opening lock, a presence): a folder at its
// name is told with what to do, as renamed or moved it loses nothing it holds.
std::string SajatFajlHibaOka(int err);

// The store ran out of memory (SQLITE_NOMEM); std::bad_alloc is told in the same words.
inline constexpr const char* kNincsMemoria = "Nincs elég memória a művelethez!";

class DatabaseError : public std::runtime_error {
  public:
    explicit DatabaseError(const std::string& msg) : std::runtime_error(msg) {}
};

class EngineError : public DatabaseError {
  public:
    EngineError(int code, const std::string& msg, std::string table = {}, std::string field = {},
                std::string reszlet = {})
        : DatabaseError(msg), code_(code), table_(std::move(table)), field_(std::move(field)),
          reszlet_(std::move(reszlet)) {}
    int Code() const { return code_; }
    const std::string& TableName() const { return table_; }
    const std::string& FieldName() const { return field_; }
    // The store's own words and the statement that failed, for the log only: what() is the clerk's.
    const std::string& Reszlet() const { return reszlet_; }

  private:
    int code_;
    std::string table_;
    std::string field_;
    std::string reszlet_;
};

// The silent abort ("EAbort"): raised after a handler already told the user what went wrong.
// The application's exception handler ignores it and does not log it. An abort of a failed post
// carries the error that failed it, so that the caller can still learn the cause (to log it, or to
// roll back a transaction of many rows) without showing anything again.
class AbortError : public std::runtime_error {
  public:
    AbortError() : std::runtime_error("EAbort") {}
    explicit AbortError(std::exception_ptr cause) : std::runtime_error("EAbort"), cause_(std::move(cause)) {}

    const std::exception_ptr& Cause() const { return cause_; }
    // The cause's message; "" without a cause.
    std::string CauseMessage() const {
        try {
            if (cause_)
                std::rethrow_exception(cause_);
        } catch (const std::exception& e) {
            return e.what();
        } catch (...) {
        }
        return {};
    }
    // The cause's EngineErrorCode; 0 when the cause is no engine error (or there is none).
    int CauseCode() const {
        try {
            if (cause_)
                std::rethrow_exception(cause_);
        } catch (const EngineError& e) {
            return e.Code();
        } catch (...) {
        }
        return 0;
    }

  private:
    std::exception_ptr cause_;
};

} // namespace engine
