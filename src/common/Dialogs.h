// The one seam through which the program shows message boxes, confirmations, input boxes and file
// dialogs. The application installs the Qt implementation; tests install a scripted one that
// answers in order and records every text shown. Plain C++: the engine and the calculation code
// report through it without needing a display.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace common {

enum class MsgIcon { None, Information, Warning, Error, Question, Exclamation };
enum class MsgButton { Ok, Cancel, Yes, No };

struct MessageRequest {
    std::string caption; // empty: the application title
    std::string text;
    MsgIcon icon = MsgIcon::None;
    std::vector<MsgButton> buttons{MsgButton::Ok};
    MsgButton defaultButton = MsgButton::Ok;
};

class Dialogs {
  public:
    virtual ~Dialogs() = default;

    // A general message box; returns the button pressed.
    virtual MsgButton Message(const MessageRequest& r) = 0;
    // Input box: nullopt when cancelled. maxLength > 0 stops the typing at that many characters
    // (the field the answer goes to holds no more).
    virtual std::optional<std::string> Input(const std::string& caption, const std::string& prompt,
                                             const std::string& value, int maxLength = 0) = 0;
    // File dialogs: nullopt when cancelled. filter in Qt's form ("PDF (*.pdf)").
    virtual std::optional<std::string> OpenFile(const std::string& caption, const std::string& dir,
                                                const std::string& filter) = 0;
    // askOverwrite false: the dialog itself asks nothing about an existing file (SaveFileAs asks).
    virtual std::optional<std::string> SaveFile(const std::string& caption, const std::string& proposed,
                                                const std::string& filter, bool askOverwrite = true) = 0;
    virtual std::optional<std::string> ChooseFolder(const std::string& caption, const std::string& dir) = 0;

    // The shapes the program uses everywhere.
    void ShowMessage(const std::string& text); // plain box, OK
    void Warning(const std::string& text, const std::string& caption = {});
    void Error(const std::string& text, const std::string& caption = "Üzenetkezelő");
    // A save dialog for a file that is written under another name than the one typed (an extension
    // added or replaced): written gives that name. The question about an existing file is asked of
    // the file that will be written, not of the name typed. Returns the file to write; nullopt when
    // cancelled or when the user keeps the existing file.
    std::optional<std::string> SaveFileAs(const std::string& caption, const std::string& proposed,
                                          const std::string& filter,
                                          const std::function<std::string(const std::string&)>& written);
    // Yes/No box captioned "Üzenet"; defaultNo for deletes.
    bool Confirm(const std::string& text, MsgIcon icon = MsgIcon::Question, bool defaultNo = false,
                 const std::string& caption = "Üzenet");

    // A wait that may last longer than a second and that the user would otherwise sit through
    // before a blank screen (the year's database made ready for this build, another workstation's
    // write): "Várjon" with the reason, shown from VarakozasKezdete until the matching
    // VarakozasVege. Waits nest; the innermost reason shows. Through common::Varjon, never by hand.
    // Nothing is shown by default (a run without a user).
    virtual void VarakozasKezdete(const std::string& ok);
    virtual void VarakozasVege();
    // The wait shown still lasts, inside a step that holds the event loop up (the engine waiting
    // for another workstation's write): the wait's window is painted anew, and nothing else runs.
    virtual void VarakozasTart();
    // A wait for others that the user may give up: "Várjon!" with the reason `ok` gives and a
    // "Mégse" button, `ok` asked again every half second. Returns true as soon as `ok` gives no
    // reason (at once when it gives none at first), false when the user gave the wait up. Without a
    // user (the default) nobody could end it: false unless there is nothing to wait for.
    virtual bool VarakozasAmig(const std::function<std::optional<std::string>()>& ok);
};

// The installed implementation (never null: a silent default answers OK/No/cancel until one is set).
Dialogs& Dlg();
// Installs d and returns the previous one (tests restore it).
std::shared_ptr<Dialogs> SetDialogs(std::shared_ptr<Dialogs> d);

// Shows "Várjon" with the reason for as long as it lives (Dialogs::VarakozasKezdete):
//   const common::Varjon varj("Az év adatbázisa ...");
class Varjon {
  public:
    explicit Varjon(const std::string& ok) { Dlg().VarakozasKezdete(ok); }
    ~Varjon() {
        try {
            Dlg().VarakozasVege();
        } catch (...) {
        }
    }
    // A step that holds the event loop up calls it now and then: the window stays painted.
    void Tart() { Dlg().VarakozasTart(); }
    Varjon(const Varjon&) = delete;
    Varjon& operator=(const Varjon&) = delete;
};

// For tests: answers from a queue and records every request.
class ScriptedDialogs : public Dialogs {
  public:
    struct Shown {
        std::string kind;         // "message", "input", "open", "save", "folder"
        MessageRequest request;   // for messages
        std::string text;         // prompt or caption for the others
        bool askOverwrite = true; // save dialogs: whether the dialog itself asks about an existing file
        int maxLength = 0;        // input boxes: the longest answer the box takes (0: any)
    };
    std::vector<Shown> shown;
    std::vector<MsgButton> buttonAnswers;                // consumed in order; empty: default button
    std::vector<std::optional<std::string>> textAnswers; // for input and file dialogs

    MsgButton Message(const MessageRequest& r) override;
    // An answer longer than maxLength is cut to it, as the box stops the typing there.
    std::optional<std::string> Input(const std::string& caption, const std::string& prompt,
                                     const std::string& value, int maxLength = 0) override;
    std::optional<std::string> OpenFile(const std::string& caption, const std::string& dir,
                                        const std::string& filter) override;
    std::optional<std::string> SaveFile(const std::string& caption, const std::string& proposed,
                                        const std::string& filter, bool askOverwrite = true) override;
    std::optional<std::string> ChooseFolder(const std::string& caption, const std::string& dir) override;
    // Waits are recorded in varakozasok (not in shown: a box and a wait are different things), the
    // ones still shown in varakozikMost.
    void VarakozasKezdete(const std::string& ok) override;
    void VarakozasVege() override;
    std::vector<std::string> varakozasok;
    std::vector<std::string> varakozikMost;
    // A wait the user may give up: each reason shown is recorded in `shown` (kind "wait"); the wait
    // looks again every 10 ms, and before each look asks varakozasAlatt, which stands for the user:
    // false presses "Mégse". Empty: "Mégse" at the first look.
    bool VarakozasAmig(const std::function<std::optional<std::string>()>& ok) override;
    std::function<bool()> varakozasAlatt;

    // Texts of all message boxes shown, in order.
    std::vector<std::string> Messages() const;
};

} // namespace common
