// The ground the month's generated check runs on: the payroll fixture's year, kept where thousands of
// stores a run wait on no disk, and a second workstation that holds the year's write lock while the
// clerk works in a payment.
#pragma once

#include "../SzamfejtesFixture.h"

#include "engine/Database.h"

#include <rapidcheck.h>

#include <sys/statvfs.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace haviellenorzes {

// When a second workstation holds the year's write lock (a store of its own under way, SQLite's
// RESERVED lock: the year can be read, not written) during a payment the clerk has open: it takes the
// lock before the clerk's action `tol` (0 the first, the number of actions "Rögzítés") and lets it go
// before action `ig`; an `ig` past "Rögzítés" holds it through the store, which must then be refused in
// words with nothing stored. Deleting a payment is held through its store.
// When the hold refused the window's trial of the store, "Rögzítés" tries again and may show figures
// other than those on the screen, asking the clerk: `igen` is the clerk's answer ("Nem" stores nothing).
struct Foglalas {
    int tol = 0;
    int ig = 1;
    bool igen = true;
};

inline void showValue(const Foglalas& f, std::ostream& os) {
    os << "másik munkaállomás foglal a(z) " << f.tol + 1 << ". művelettől a(z) " << f.ig + 1 << ". műveletig"
       << (f.igen ? "" : ", eltérő tételekre: Nem");
}
inline void showValue(const std::optional<Foglalas>& f, std::ostream& os) {
    if (f)
        showValue(*f, os);
    else
        os << "nincs foglalás";
}

// Most of a run's payments are not held; one in eight is, from and to any of its actions.
inline rc::Gen<std::optional<Foglalas>> FoglalasGen(int muveletek) {
    return rc::gen::exec([muveletek]() -> std::optional<Foglalas> {
        if (*rc::gen::weightedElement<bool>({{7, false}, {1, true}}))
            return std::nullopt;
        Foglalas f;
        // Any of the actions, whatever the size the generator runs at (inRange narrows to its low end at
        // small sizes).
        f.tol = *rc::gen::resize(rc::kNominalSize, rc::gen::inRange(0, muveletek + 1));
        f.ig = *rc::gen::resize(rc::kNominalSize, rc::gen::inRange(f.tol + 1, muveletek + 2));
        f.igen = *rc::gen::element(true, false);
        return f;
    });
}

// The second workstation: a connection of its own to the year's database file.
class MasikMunkaallomas {
  public:
    explicit MasikMunkaallomas(std::string utvonal) : utvonal_(std::move(utvonal)) {}

    // Before the clerk's action `i` of a payment (the number of its actions: before "Rögzítés"), the
    // lock taken or let go as `f` plans it.
    void Lepeskor(const std::optional<Foglalas>& f, int i) {
        if (!f)
            return;
        if (i == f->ig)
            Elenged();
        if (i == f->tol)
            Foglal();
    }
    bool Foglalja() const { return foglal_; }
    void Foglal() {
        if (foglal_)
            return;
        if (!db_)
            db_ = std::make_unique<engine::Database>(utvonal_);
        db_->Exec("BEGIN IMMEDIATE");
        foglal_ = true;
    }
    void Elenged() {
        if (!foglal_)
            return;
        db_->Exec("ROLLBACK");
        foglal_ = false;
    }

  private:
    std::string utvonal_;
    std::unique_ptr<engine::Database> db_;
    bool foglal_ = false;
};

// The check's year: the payroll fixture's, in memory (/dev/shm) where the machine has one with room
// for it, else in the temporary folder. A run stores the year some thirty times, each store waiting on
// the disk's syncs there (50 runs took 17 s for 2 s of processor time); in memory the file system
// syncs nothing. The program opens, locks and writes the year's files the same way on either.
class HaviEllenorzesEv : public payrolltest::SzamfejtesTest {
  protected:
    std::filesystem::path EvSzulo() const override {
        static const std::filesystem::path kMemoria = "/dev/shm";
        struct statvfs fs {};
        std::error_code hiba;
        // A few megabytes a year, one year a test program at a time: a quarter gigabyte leaves the
        // machine's other users their room.
        constexpr unsigned long long kKell = 256ull << 20;
        if (std::filesystem::is_directory(kMemoria, hiba) && ::access(kMemoria.c_str(), W_OK | X_OK) == 0 &&
            ::statvfs(kMemoria.c_str(), &fs) == 0 &&
            static_cast<unsigned long long>(fs.f_bavail) * fs.f_frsize >= kKell)
            return kMemoria;
        return SzamfejtesTest::EvSzulo();
    }

    void SetUp() override {
        SzamfejtesTest::SetUp();
        // The second workstation holds its lock until the clerk's step is over, so a wait for it would
        // end in the same refusal as no wait: the program refuses at once instead of after its 10 s.
        db_->SetBusyTimeout(0);
        masik_ = std::make_unique<MasikMunkaallomas>(db_->Path());
    }
    void TearDown() override {
        masik_.reset();
        SzamfejtesTest::TearDown();
    }

    std::unique_ptr<MasikMunkaallomas> masik_;
};

} // namespace haviellenorzes
