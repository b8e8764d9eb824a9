// The base of every report form (the "...QRForm" of a list): it owns the report QuickRep1 and
// implements the preview protocol, so that a form only builds its bands and writes its handlers.
//
//   class TList_TorzsKifhelyQRForm : public forms::ReportForm {
//   public:
//       TList_TorzsKifhelyQRForm() : ReportForm("List_TorzsKifhelyQRForm") { ...bands... }
//   };
//   form.QuickRep1.Preview(); // returns when the preview window has been closed
#pragma once

#include "report/Report.h"

#include <string>

class TNyomtatasForm;

namespace forms {

class ReportForm {
  public:
    explicit ReportForm(std::string name);
    virtual ~ReportForm();
    ReportForm(const ReportForm&) = delete;
    ReportForm& operator=(const ReportForm&) = delete;

    // The form's component name ("List_TorzsKifhelyQRForm"); it becomes the report's title.
    const std::string& Name() const { return name_; }

    report::Report QuickRep1;

    // The preview protocol: a preview window without owner gets the report's prepared pages and
    // the report, the report's title becomes the form's name, and the window is shown modally;
    // it frees itself when closed. An error of the preparation is rethrown here after the
    // window has closed, for the caller's error handling.
    virtual void QuickRep1Preview();

  private:
    std::string name_;
};

} // namespace forms
