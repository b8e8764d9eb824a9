// The "PDF" button of the report preview: finds the company's PDF folder under the base folder,
// proposes a name from the report's title and the time, asks for the file and hands the report to
// the exporter. The preview disables its buttons around the call.
#pragma once

#include "common/Clock.h"
#include "forms/ExportPack.h"

#include <filesystem>
#include <functional>
#include <string>

namespace forms {

// Said after the export, followed by the file's full path.
inline constexpr const char* kPdfElkeszult = "A PDF fájl elkészült:\r";

struct PdfExportRequest {
    std::string companyCode;          // the text of the main window's company code label
    std::filesystem::path baseFolder; // PDF/<year>/<company code>/ is created under it
    int year = 0;                     // the program year
    std::string reportTitle;          // the report form's name, e.g. "List_TorzsKifhelyQRForm"
};

// Runs the export of exporter.Report (palette images). Errors are shown with caption
// "Üzenetkezelő"; the exporter reports its own failure. A written file is told with its path
// (kPdfElkeszult). Returns the path written, or empty.
std::string PdfExportalas(TExportQR& exporter, const PdfExportRequest& request);

// The name proposed for a report title: "List_", "QR" and "Form" taken out (first occurrence of
// each), "_" when something is left, then the time stamp "yyyy-mm-dd_hh-nn-ss".
std::string PdfJavasoltNev(const std::string& reportTitle, const common::DateTime& now);

// Wires the preview window's "PDF" button (TNyomtatasForm::PdfExportHook) to PdfExportalas over
// the shown report's prepared pages. context supplies what the program knows at that moment: the
// company code label's text, the base folder and the program year (the report title is the
// report's own).
void InstallPdfExport(std::function<PdfExportRequest()> context);

} // namespace forms
