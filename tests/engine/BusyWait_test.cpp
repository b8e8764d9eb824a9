// A statement waiting for another connection's write tells of the wait once it has lasted a second,
// keeps telling while it lasts and says when it ends, however it ends; what it tells cannot enter
// the waiting connection.
#include "TestDb.h"

#include "engine/Database.h"
#include "engine/Errors.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <mutex>
#include <thread>

using namespace engine;
using enginetest::TempDir;

namespace {

// The end of another connection's write: given once what the test waits for has come (a wait told),
// and at the latest once the waiting call has returned, never after a fixed time, which a busy
// machine would stretch past the waiting call's own limits.
class Elengedes {
  public:
    void operator()() {
        std::call_once(egyszer_, [this] { jel_.set_value(); });
    }
    std::future<void> Jel() { return jel_.get_future(); }

  private:
    std::once_flag egyszer_;
    std::promise<void> jel_;
};

// Another connection holds a write while f runs on db, until `elenged` is given.
template <class F> void MasikIrMikozben(const std::string& path, Elengedes& elenged, F f) {
    std::promise<void> fogja;
    std::future<void> jel = elenged.Jel();
    std::thread masik([&] {
        try {
            Database m(path);
            m.Exec("BEGIN IMMEDIATE");
            fogja.set_value();
            jel.wait();
            m.Exec("COMMIT");
        } catch (...) {
            fogja.set_exception(std::current_exception());
        }
    });
    try {
        fogja.get_future().get();
        f();
    } catch (...) {
        elenged();
        masik.join();
        throw;
    }
    elenged();
    masik.join();
}

TEST(BusyWait, AWaitPastASecondIsToldUntilItsCallReturnsAndItsNotifierCannotUseTheConnection) {
    TempDir dir;
    const std::string path = dir.File("y.db");
    Database db(path);
    db.Exec("CREATE TABLE t (a INT)");
    std::vector<std::string> esemenyek;
    int kozben = 0;
    Elengedes* kozbenElenged = nullptr; // the other write ends once the wait is told
    const auto kezdet = std::chrono::steady_clock::now();
    double kezdteMp = 0;
    db.SetBusyWaitNotifier(
        {[&] {
             kezdteMp = std::chrono::duration<double>(std::chrono::steady_clock::now() - kezdet).count();
             esemenyek.push_back("kezdet");
             try {
                 db.Exec("SELECT 1");
                 esemenyek.push_back("olvasott");
             } catch (const EngineError& e) {
                 esemenyek.push_back(e.Code() == ecLocked ? "elutasitva" : "mas hiba");
             }
         },
         [&] {
             ++kozben;
             if (kozbenElenged)
                 (*kozbenElenged)();
         },
         [&] { esemenyek.push_back("vege"); }});

    // The other write ends once the wait is being told: this one gets the database, the wait told.
    Elengedes told;
    kozbenElenged = &told;
    MasikIrMikozben(path, told, [&] { db.Exec("INSERT INTO t VALUES (1)"); });
    EXPECT_EQ(esemenyek, (std::vector<std::string>{"kezdet", "elutasitva", "vege"}));
    EXPECT_GE(kezdteMp, 1.0);
    EXPECT_GT(kozben, 0);
    db.Exec("INSERT INTO t VALUES (2)"); // nothing told of a call that did not wait
    EXPECT_EQ(esemenyek.size(), 3u);

    // Past the limit (the other write held until this call returns): refused as before, the wait's
    // end told before the refusal reaches the caller.
    esemenyek.clear();
    db.SetBusyTimeout(2500);
    kozbenElenged = nullptr;
    Elengedes vegig; // released by the waiting call's return only
    MasikIrMikozben(path, vegig, [&] {
        try {
            db.Exec("INSERT INTO t VALUES (3)");
            ADD_FAILURE() << "the write got the database";
        } catch (const EngineError& e) {
            EXPECT_EQ(e.Code(), ecLocked);
            EXPECT_EQ(esemenyek, (std::vector<std::string>{"kezdet", "elutasitva", "vege"}));
        }
    });
}

// The wait is measured by the clock, not by the sum of the sleeps it asked for: a screen slow to tell
// it (a busy machine painting the wait's window) makes it no longer than its limit. The telling here
// takes as long as the limit's rest, so no retry follows it: the call is refused at the next one.
TEST(BusyWait, TheLimitIsTheClocksAndASlowTellingDoesNotProlongTheWait) {
    TempDir dir;
    const std::string path = dir.File("y.db");
    Database db(path);
    db.Exec("CREATE TABLE t (a INT)");
    db.SetBusyTimeout(1500);
    int kozben = 0;
    db.SetBusyWaitNotifier(
        {[] { std::this_thread::sleep_for(std::chrono::milliseconds(1000)); }, [&] { ++kozben; }, [] {}});
    Elengedes vegig;
    MasikIrMikozben(path, vegig, [&] {
        try {
            db.Exec("INSERT INTO t VALUES (1)");
            ADD_FAILURE() << "the write got the database";
        } catch (const EngineError& e) {
            EXPECT_EQ(e.Code(), ecLocked);
        }
    });
    EXPECT_EQ(kozben, 0) << "retries told after the limit had passed by the clock";
}

} // namespace
