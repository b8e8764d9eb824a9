// The report engine measures text, which needs a QGuiApplication (offscreen in the test run).
#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {
int g_argc = 1;
char g_arg0[] = "report_tests";
char* g_argv[] = {g_arg0, nullptr};

struct GuiEnvironment : ::testing::Environment {
    void SetUp() override {
        if (!QCoreApplication::instance()) {
            qputenv("QT_QPA_PLATFORM",
                    qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
            new QGuiApplication(g_argc, g_argv);
        }
    }
};
[[maybe_unused]] auto* g_env = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);
} // namespace
