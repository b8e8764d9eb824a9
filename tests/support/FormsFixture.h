// The fixture of window tests: the company of CegTest (CegFixture.h: "001", "Minta Kft.", user
// "Kovács Anna", a fixed clock, the program's header data) and a pick dialog stand-in that records each
// showing and chooses pickAnswer; a preview captured is checked for ink beyond its texts' boxes
// (TintaKivul.h). Window test programs link tests/support/WidgetsTestApp.cpp for their application object.
#pragma once

#include "CegFixture.h"
#include "TintaKivul.h"

#include "forms/Kivalaszt.h"
#include "forms/Nyomtatas.h"
#include "report/Render.h"
#include "ui/Modal.h"
#include "ui/Vedett.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>

#include <string>
#include <vector>

namespace testsupport {

template <class Pred> bool PumpUntil(Pred pred, int ms = 5000) {
    QElapsedTimer t;
    t.start();
    while (!pred() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return pred();
}

inline void ShowActive(QWidget& w) {
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
}

// Types text as a clerk would, accented letters included (QTest's own typing knows ASCII only).
inline void Keys(QWidget* w, const QString& text) {
    for (QChar c : text) {
        const int key = c.unicode() < 128 ? int(QChar(c).toUpper().unicode()) : int(Qt::Key_unknown);
        QTest::sendKeyEvent(QTest::Press, w, Qt::Key(key), QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, w, Qt::Key(key), QString(c), Qt::NoModifier);
    }
}

class FormsTest : public CegTest {
  protected:
    void SetUp() override {
        CegTest::SetUp();
        forms::SetKivalaszt([this](const forms::KivalasztBeallitas& b) {
            picks.push_back(b);
            if (pickAnswer.empty())
                return false;
            return b.mezo->Tabla().Locate(b.mezo->kod, {engine::Value(pickAnswer)});
        });
        ui::SetHibaKezelo({});
    }
    void TearDown() override {
        forms::SetKivalaszt({});
        ui::SetModalScript({});
        CegTest::TearDown();
    }

    // Previews go through this: the pages of every preview shown, as texts and as the page models.
    std::vector<std::vector<report::Page>> previews;
    void CapturePreviews() {
        ui::SetModalScript([this](QDialog& d) {
            auto* w = dynamic_cast<TNyomtatasForm*>(&d);
            if (!w) { // the wait window
                d.show();
                return 0;
            }
            bool ended = false;
            QObject::connect(w, &TNyomtatasForm::preparationEnded, [&] { ended = true; });
            QPointer<TNyomtatasForm> alive(w);
            d.show();
            PumpUntil([&] { return ended || !alive; });
            // A failed preparation closes (and frees) the preview itself, right after it says it
            // ended: a preview that is gone or no longer shown printed nothing.
            if (!alive || !w->isVisible())
                return 0;
            previews.push_back(w->Report()->Printer()->Pages());
            // Every printed form a test previews is also looked at as the PDF draws it: no text's
            // ink beyond its box.
            for (const report::Page& lap : previews.back())
                for (const std::string& kivul : TintaDobozonKivul(lap))
                    ADD_FAILURE() << "page " << lap.number << ", ink beyond the box: " << kivul;
            w->close();
            return 0;
        });
    }

    std::vector<forms::KivalasztBeallitas> picks;
    std::string pickAnswer;
};

} // namespace testsupport
