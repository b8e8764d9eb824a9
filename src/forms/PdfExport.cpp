#include "forms/PdfExport.h"

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/EvSajatFajlok.h"
#include "forms/Nyomtatas.h"
#include "forms/ReportExportSource.h"

#include <QString>

#include <cstdio>

#include <stdexcept>
#include <system_error>

namespace forms {

namespace {

// A message for the user, shown as it is.
struct ExportError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void EraseFirst(std::string& s, const std::string& part) {
    auto pos = s.find(part);
    if (pos != std::string::npos)
        s.erase(pos, part.size());
}

// One folder level; an existing folder is kept.
void EnsureFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    if (std::filesystem::is_directory(folder, ec))
        return;
    // Made as the program's own: the PDFs in it carry names and pay.
    if (common::MappaKeszit(folder.string()) != 0)
        throw ExportError(folder.string() + " mappa nem hozható létre.");
}

} // namespace

std::string PdfJavasoltNev(const std::string& reportTitle, const common::DateTime& now) {
    std::string name = reportTitle;
    EraseFirst(name, "List_");
    EraseFirst(name, "QR");
    EraseFirst(name, "Form");
    if (!name.empty())
        name += "_";
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d_%02d-%02d-%02d", now.year, now.month, now.day,
                  now.hour, now.minute, now.second);
    return name + stamp;
}

std::string PdfExportalas(TExportQR& exporter, const PdfExportRequest& request) {
    try {
        const QString code = QString::fromStdString(request.companyCode);
        if (code.size() != 3)
            throw ExportError("A cég kódja nem elérhető: " + request.companyCode);
        for (QChar c : code)
            if (c < u'0' || c > u'9')
                throw ExportError("'" + request.companyCode + "' nem érvényes egész szám");

        std::filesystem::path folder = request.baseFolder / "PDF";
        EnsureFolder(folder);
        folder /= QString::number(request.year).rightJustified(4, u'0').toStdString();
        EnsureFolder(folder);
        folder /= request.companyCode;
        EnsureFolder(folder);

        const std::string proposed =
            (folder / PdfJavasoltNev(request.reportTitle, common::Clock::Now())).string();
        // The exporter adds ".PDF" to whatever was chosen: that is the file asked about.
        const auto file =
            common::Dlg().SaveFileAs("Mentési útvonal és név megadása", proposed, "PDF fájlok (*.pdf *.PDF)",
                                     [](const std::string& n) { return n + ".PDF"; });
        if (!file)
            return {};
        if (!exporter.ExportToPDF(file->substr(0, file->size() - 4), true, 0))
            return {};
        common::Dlg().ShowMessage(std::string(kPdfElkeszult) + *file);
        return *file;
    } catch (const std::exception& e) {
        common::Dlg().Error(common::HibaSzoveg(e), "Üzenetkezelő");
        return {};
    }
}

void InstallPdfExport(std::function<PdfExportRequest()> context) {
    TNyomtatasForm::PdfExportHook = [context = std::move(context)](TNyomtatasForm& window) {
        report::Report* shown = window.Report();
        if (!shown)
            return;
        PreparedPagesSource pages(shown->Printer());
        TExportQR exporter(&window);
        exporter.Report = &pages;
        PdfExportRequest request = context ? context() : PdfExportRequest{};
        request.reportTitle = shown->ReportTitle;
        PdfExportalas(exporter, request);
    };
}

} // namespace forms
