// Real message boxes, as the clerk meets them, in a window test: each box is shown modally (the
// window loses its activation while it is open, and gets it back as the platform gives it back), and
// a clerk closes it with Enter and goes on typing what they meant for the field. The texts of the
// boxes are kept, so that a test sees how many times a refusal was told; keys typed while a box was
// open are kept too (they would be lost to the clerk).
#pragma once

#include "common/Dialogs.h"
#include "ui/QtDialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

namespace testsupport {

class ValodiUzenetek : public ui::QtDialogs {
  public:
    // The keys the clerk types once a box is closed (after the first one only: a second box eats them).
    QString utana;
    std::vector<std::string> szovegek;
    // The keys that went into a box and were lost.
    int elveszettBillentyuk = 0;
    // Where a picture of the first box goes, when given.
    std::string kep;

    common::MsgButton Message(const common::MessageRequest& r) override {
        szovegek.push_back(r.text);
        // Once the box is up, the clerk types ahead (lost in the box, when it is a second one), then
        // presses Enter.
        const bool masodik = szovegek.size() > 1;
        QTimer::singleShot(0, [this, masodik] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            if (!masodik && !kep.empty())
                box->grab().save(QString::fromStdString(kep));
            if (masodik && !utana.isEmpty()) {
                QTest::keyClicks(box, utana);
                elveszettBillentyuk += static_cast<int>(utana.size());
            }
            QTest::keyClick(box, Qt::Key_Return);
        });
        return ui::QtDialogs::Message(r);
    }
};

// Real boxes installed for the life of the object; the dialogs installed before come back after.
class ValodiUzenetekKozott {
  public:
    ValodiUzenetekKozott()
        : dobozok(std::make_shared<ValodiUzenetek>()), elozo_(common::SetDialogs(dobozok)) {}
    ~ValodiUzenetekKozott() { common::SetDialogs(elozo_); }
    std::shared_ptr<ValodiUzenetek> dobozok;

  private:
    std::shared_ptr<common::Dialogs> elozo_;
};

} // namespace testsupport
