/*
 * Keeps one process-wide Dialogs implementation behind Dlg() and SetDialogs(), with a silent one
 * in place until another is installed. The shared boxes (ShowMessage, Warning, Error, Confirm) and
 * SaveFileAs are built on the virtual Message and SaveFile, so every implementation gets them
 * alike. The base wait hooks show nothing. ScriptedDialogs records each request in `shown` and
 * takes its answers from the front of its queues in call order: buttons from buttonAnswers, and
 * texts for input and file dialogs from the one textAnswers queue.
 */
#include "common/Dialogs.h"

#include "common/CodePage.h"

#include <chrono>
#include <filesystem>
#include <thread>

namespace common {

namespace {

// Used until the application or a test installs its own: answers every box with its default
// button and cancels every input, so that code running without a user never blocks.
class SilentDialogs : public Dialogs {
  public:
    MsgButton Message(const MessageRequest& r) override { return r.defaultButton; }
    std::optional<std::string> Input(const std::string&, const std::string&, const std::string&,
                                     int) override {
        return std::nullopt;
    }
    std::optional<std::string> OpenFile(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> SaveFile(const std::string&, const std::string&, const std::string&,
                                        bool) override {
        return std::nullopt;
    }
    std::optional<std::string> ChooseFolder(const std::string&, const std::string&) override {
        return std::nullopt;
    }
};

// A function-local static, made on first use; Dlg and SetDialogs both go through this one slot.
std::shared_ptr<Dialogs>& Current() {
    static std::shared_ptr<Dialogs> current = std::make_shared<SilentDialogs>();
    return current;
}

} // namespace

Dialogs& Dlg() {
    return *Current();
}

std::shared_ptr<Dialogs> SetDialogs(std::shared_ptr<Dialogs> d) {
    // The copy is taken before the slot is overwritten, so the old implementation stays alive for
    // the caller that restores it.
    auto previous = Current();
    // A null argument installs a fresh silent implementation, so Dlg never dereferences an empty
    // pointer.
    Current() = d ? std::move(d) : std::make_shared<SilentDialogs>();
    return previous;
}

void Dialogs::ShowMessage(const std::string& text) {
    Message({"", text, MsgIcon::None, {MsgButton::Ok}, MsgButton::Ok});
}

void Dialogs::Warning(const std::string& text, const std::string& caption) {
    Message({caption, text, MsgIcon::Warning, {MsgButton::Ok}, MsgButton::Ok});
}

void Dialogs::Error(const std::string& text, const std::string& caption) {
    Message({caption, text, MsgIcon::Error, {MsgButton::Ok}, MsgButton::Ok});
}

bool Dialogs::Confirm(const std::string& text, MsgIcon icon, bool defaultNo, const std::string& caption) {
    MessageRequest r{
        caption, text, icon, {MsgButton::Yes, MsgButton::No}, defaultNo ? MsgButton::No : MsgButton::Yes};
    return Message(r) == MsgButton::Yes;
}

void Dialogs::VarakozasKezdete(const std::string&) {}
void Dialogs::VarakozasVege() {}
void Dialogs::VarakozasTart() {}
bool Dialogs::VarakozasAmig(const std::function<std::optional<std::string>()>& ok) {
    // `ok` is asked only once: true only when there is nothing to wait for at the start.
    return !ok();
}

std::optional<std::string>
Dialogs::SaveFileAs(const std::string& caption, const std::string& proposed, const std::string& filter,
                    const std::function<std::string(const std::string&)>& written) {
    // The dialog is told not to ask about overwriting, because the question is asked below about
    // the written name: a typed "ber" that `written` turns into "ber.pdf" is checked as "ber.pdf".
    const auto chosen = SaveFile(caption, proposed, filter, false);
    // An empty name counts as cancelled, like nullopt.
    if (!chosen || chosen->empty())
        return std::nullopt;
    std::string file = written(*chosen);
    std::error_code ec;
    // When the existence check fails, the error_code overload returns false, and the file is
    // returned without asking.
    if (std::filesystem::exists(file, ec) &&
        !Confirm("A(z) " + file + " fájl már létezik.\nLecseréli?", MsgIcon::Warning, true, caption))
        return std::nullopt;
    return file;
}

MsgButton ScriptedDialogs::Message(const MessageRequest& r) {
    shown.push_back({"message", r, r.text});
    if (buttonAnswers.empty())
        return r.defaultButton;
    MsgButton b = buttonAnswers.front();
    buttonAnswers.erase(buttonAnswers.begin());
    return b;
}

namespace {
std::optional<std::string> NextText(std::vector<std::optional<std::string>>& answers) {
    if (answers.empty())
        return std::nullopt;
    auto a = answers.front();
    answers.erase(answers.begin());
    return a;
}
} // namespace

std::optional<std::string> ScriptedDialogs::Input(const std::string& caption, const std::string& prompt,
                                                  const std::string&, int maxLength) {
    Shown s{"input", {caption, prompt}, prompt};
    s.maxLength = maxLength;
    shown.push_back(s);
    auto answer = NextText(textAnswers);
    // Only a given answer with a positive limit is cut; nullopt and a limit of 0 pass unchanged.
    if (answer && maxLength > 0)
        *answer = Utf8Left(*answer, static_cast<std::size_t>(maxLength));
    return answer;
}

std::optional<std::string> ScriptedDialogs::OpenFile(const std::string& caption, const std::string&,
                                                     const std::string&) {
    shown.push_back({"open", {caption, ""}, caption});
    return NextText(textAnswers);
}

std::optional<std::string> ScriptedDialogs::SaveFile(const std::string& caption, const std::string& proposed,
                                                     const std::string&, bool askOverwrite) {
    shown.push_back({"save", {caption, proposed}, proposed, askOverwrite});
    // Input, open, save and folder dialogs all take from the same textAnswers queue, so a test
    // lists their answers in call order.
    return NextText(textAnswers);
}

std::optional<std::string> ScriptedDialogs::ChooseFolder(const std::string& caption, const std::string&) {
    shown.push_back({"folder", {caption, ""}, caption});
    return NextText(textAnswers);
}

void ScriptedDialogs::VarakozasKezdete(const std::string& ok) {
    varakozasok.push_back(ok);
    varakozikMost.push_back(ok);
}

void ScriptedDialogs::VarakozasVege() {
    // An end without a matching start does nothing; varakozasok keeps every reason ever started.
    if (!varakozikMost.empty())
        varakozikMost.pop_back();
}

bool ScriptedDialogs::VarakozasAmig(const std::function<std::optional<std::string>()>& ok) {
    for (std::optional<std::string> ok_ = ok(); ok_; ok_ = ok()) {
        // A new "wait" record is added only when the reason differs from the last record. Reasons
        // "A", "A", "B" and then nullopt leave two records and return true, if varakozasAlatt kept
        // answering true.
        if (shown.empty() || shown.back().kind != "wait" || shown.back().text != *ok_) {
            Shown s;
            s.kind = "wait";
            s.text = *ok_;
            shown.push_back(s);
        }
        // An empty varakozasAlatt gives up at the first reason, without sleeping.
        if (!varakozasAlatt || !varakozasAlatt())
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

std::vector<std::string> ScriptedDialogs::Messages() const {
    std::vector<std::string> out;
    for (const auto& s : shown)
        if (s.kind == "message")
            out.push_back(s.request.text);
    return out;
}

} // namespace common
