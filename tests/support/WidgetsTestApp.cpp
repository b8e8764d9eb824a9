// One QApplication for a test program of windows (offscreen: CTest sets QT_QPA_PLATFORM).
// Linked into each such test program by its CMakeLists.
#include "ui/Feliratok.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {
class QtEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        if (QCoreApplication::instance())
            return; // a test of this program made its own already
        static int argc = 1;
        static char name[] = "pelonar_tests";
        static char* argv[] = {name, nullptr};
        app_ = new QApplication(argc, argv);
        QApplication::setApplicationName(QStringLiteral("Pelonar"));
        // As the program's application does: captions drawn whole.
        ui::FeliratokEgeszben();
    }
    void TearDown() override {
        delete app_;
        app_ = nullptr;
    }

  private:
    QApplication* app_ = nullptr;
};

[[maybe_unused]] ::testing::Environment* const kEnv = ::testing::AddGlobalTestEnvironment(new QtEnvironment);
} // namespace
