// The Qt implementation of the dialog seam: real message boxes, input boxes and file dialogs.
// The application installs it at start-up (common::SetDialogs(std::make_shared<ui::QtDialogs>())).
// Its message and input boxes and its waits are boxes (ui/Doboz.h) while they are up; a file dialog
// is a window of the work that asked for it.
#pragma once

#include "common/Dialogs.h"
#include "ui/Doboz.h"

#include <QDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace ui {

class QtDialogs : public common::Dialogs {
  public:
    common::MsgButton Message(const common::MessageRequest& r) override;
    std::optional<std::string> Input(const std::string& caption, const std::string& prompt,
                                     const std::string& value, int maxLength = 0) override;
    std::optional<std::string> OpenFile(const std::string& caption, const std::string& dir,
                                        const std::string& filter) override;
    std::optional<std::string> SaveFile(const std::string& caption, const std::string& proposed,
                                        const std::string& filter, bool askOverwrite = true) override;
    std::optional<std::string> ChooseFolder(const std::string& caption, const std::string& dir) override;
    // The wait window "VarakozasAblak": "Várjon!" and the innermost wait's reason, over the active
    // window, taking no input; painted before the wait holds the event loop up.
    void VarakozasKezdete(const std::string& ok) override;
    void VarakozasVege() override;
    void VarakozasTart() override;
    // The window "VarakozasMegszakithato": "Várjon!", the reason and "Mégse", application modal.
    bool VarakozasAmig(const std::function<std::optional<std::string>()>& ok) override;

  private:
    void VarakozasMutatasa();
    std::vector<std::string> okok_;
    QPointer<QDialog> varakozas_;
    std::optional<DobozAlatt> varakozasDoboz_; // while a wait is shown
};

// The message box a request describes, not yet shown (the seam shows it; tests inspect it).
// The caller owns the box.
QMessageBox* BuildMessageBox(const common::MessageRequest& r, QWidget* parent = nullptr);
// The input box a request describes, not yet shown (maxLength > 0 stops the typing there).
QInputDialog* BuildInputBox(const std::string& caption, const std::string& prompt, const std::string& value,
                            int maxLength, QWidget* parent = nullptr);
// The button of the seam that a standard button of a box stands for.
common::MsgButton ToMsgButton(QMessageBox::StandardButton b);

inline QString Q(const std::string& s) {
    return QString::fromStdString(s);
}
inline std::string S(const QString& s) {
    return s.toStdString();
}

} // namespace ui
