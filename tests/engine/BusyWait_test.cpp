// A statement waiting for another connection's write tells of the wait once it has lasted a second,
// keeps telling while it lasts and says when it ends, however it ends; what it tells cannot enter
// the waiting connection.
#include "TestDb.h"

#include "engine/Database.h"
#include "engine/Errors.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

using namespace engine;
using enginetest::TempDir;

namespace {

// Another connection holds a write for tartMs while f runs on db.
template <class F> void MasikIrMikozben(const std::string& path, int tartMs, F f) {
    std::promise<void> fogja;
    std::thread masik([&] {
        try {
            Database m(path);
            m.Exec("BEGIN IMMEDIATE");
            fogja.set_value();
            std::this_thread::sleep_for(std::chrono::milliseconds(tartMs));
            m.Exec("COMMIT");
        } catch (...) {
            fogja.set_exception(std::current_exception());
        }
    });
    fogja.get_future().get();
    f();
    masik.join();
}

TEST(BusyWait, AWaitPastASecondIsToldUntilItsCallReturnsAndItsNotifierCannotUseTheConnection) {
    TempDir dir;
    const std::string path = dir.File("y.db");
    Database db(path);
    db.Exec("CREATE TABLE t (a INT)");
    std::vector<std::string> esemenyek;
    int kozben = 0;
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
         [&] { ++kozben; }, [&] { esemenyek.push_back("vege"); }});

    // The other write ends after a second and a half: this one gets the database, the wait told.
    MasikIrMikozben(path, 1500, [&] { db.Exec("INSERT INTO t VALUES (1)"); });
    EXPECT_EQ(esemenyek, (std::vector<std::string>{"kezdet", "elutasitva", "vege"}));
    EXPECT_GE(kezdteMp, 1.0);
    EXPECT_GT(kozben, 0);
    db.Exec("INSERT INTO t VALUES (2)"); // nothing told of a call that did not wait
    EXPECT_EQ(esemenyek.size(), 3u);

    // Past the limit: refused as before, the wait's end told before the refusal reaches the caller.
    esemenyek.clear();
    db.SetBusyTimeout(1500);
    MasikIrMikozben(path, 3000, [&] {
        try {
            db.Exec("INSERT INTO t VALUES (3)");
            ADD_FAILURE() << "the write got the database";
        } catch (const EngineError& e) {
            EXPECT_EQ(e.Code(), ecLocked);
            EXPECT_EQ(esemenyek, (std::vector<std::string>{"kezdet", "elutasitva", "vege"}));
        }
    });
}

} // namespace
