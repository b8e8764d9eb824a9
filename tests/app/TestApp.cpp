// One application for the program's tests: the program's own, so that its exception handling and
// window order are what the program has (offscreen: CTest sets QT_QPA_PLATFORM).
#include "app/Naplo.h"

#include <gtest/gtest.h>

namespace {
class QtEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "pelonar";
        static char* argv[] = {name, nullptr};
        app_ = new app::TApplication(argc, argv);
    }
    void TearDown() override {
        delete app_;
        app_ = nullptr;
    }

  private:
    app::TApplication* app_ = nullptr;
};

[[maybe_unused]] ::testing::Environment* const kEnv = ::testing::AddGlobalTestEnvironment(new QtEnvironment);
} // namespace
