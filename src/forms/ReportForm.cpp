#include "forms/ReportForm.h"

#include "forms/Nyomtatas.h"
#include "forms/QRPreview.h"
#include "ui/Modal.h"

#include <memory>

namespace forms {

ReportForm::ReportForm(std::string name) : name_(std::move(name)) {
    QuickRep1.OnPreview = [this] { QuickRep1Preview(); };
}

ReportForm::~ReportForm() = default;

void ReportForm::QuickRep1Preview() {
    auto* w = new TNyomtatasForm(nullptr);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->QRPreview1->SetPrinter(nullptr);
    w->QRPreview1->SetPrinter(QuickRep1.Printer());
    w->SetReport(&QuickRep1);
    QuickRep1.ReportTitle = name_;
    auto error = std::make_shared<std::exception_ptr>();
    w->OnPreparationError = [error](std::exception_ptr e) { *error = e; };
    ui::ShowModal(*w);
    if (*error)
        std::rethrow_exception(*error);
}

} // namespace forms
