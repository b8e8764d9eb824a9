// Real message boxes, as the clerk meets them, in a window test: each box is shown modally and is
// answered only once it has taken the activation from the window, as on the clerk's screen (the window
// gets it back as the platform gives it back: a test activates it again where a window manager
// would). The clerk closes the box with Enter and goes on typing what they meant for the field; an
// input box is closed with Enter too. The texts of the boxes are kept, so that a test sees how many
// times a refusal was told; keys typed while a box was open are kept too (they would be lost to the
// clerk).
#pragma once

#include "common/Dialogs.h"
#include "ui/QtDialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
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
        return Megvalaszolva(
            [&](QWidget& box) {
                if (!masodik && !kep.empty())
                    box.grab().save(QString::fromStdString(kep));
                if (masodik && !utana.isEmpty()) {
                    QTest::keyClicks(&box, utana);
                    elveszettBillentyuk += static_cast<int>(utana.size());
                }
            },
            [&] { return ui::QtDialogs::Message(r); });
    }
    // An input box is answered with Enter too: the text it proposes.
    std::optional<std::string> Input(const std::string& caption, const std::string& prompt,
                                     const std::string& value, int maxLength = 0) override {
        szovegek.push_back(prompt);
        return Megvalaszolva([](QWidget&) {},
                             [&] { return ui::QtDialogs::Input(caption, prompt, value, maxLength); });
    }

  private:
    // Shows the box (`mutat`) and answers it as the clerk does: only once it is up and has taken the
    // activation from the window (the window manager gives it to the box it shows), `elotte` and
    // Enter, its default button.
    template <class Elotte, class Mutat>
    static std::invoke_result_t<Mutat&> Megvalaszolva(Elotte elotte, Mutat mutat) {
        QTimer klerk;
        klerk.setInterval(5);
        QObject::connect(&klerk, &QTimer::timeout, [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box || !box->isVisible())
                return;
            if (!box->isActiveWindow()) {
                QApplication::setActiveWindow(box);
                return; // answered at the next tick, once active
            }
            klerk.stop();
            elotte(*box);
            QTest::keyClick(box, Qt::Key_Return);
        });
        klerk.start();
        return mutat();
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
