// The "PDF" button of the report preview: finds the company's PDF folder under the base folder,
// proposes a name from the report's title and the time, asks for the file and hands the report to
// the exporter. The preview disables its buttons around the call.
#pragma once

#include "common/forms/ExportPack.h"

#include <QDateTime>

#include <filesystem>
#include <string>

namespace forms {

struct PdfExportRequest {
    std::string companyCode;          // the text of the main window's company code label
    std::filesystem::path baseFolder; // PDF/<year>/<company code>/ is created under it
    int year = 0;                     // the program year
    std::string reportTitle;          // the report form's name, e.g. "List_TorzsKifhelyQRForm"
    QDateTime now;                    // for the proposed name
};

// Runs the export of exporter.Report (palette images). Errors are shown with caption
// "Üzenetkezelő"; the exporter reports its own failure. Returns the path written, or empty.
std::string PdfExportalas(TExportQR& exporter, const PdfExportRequest& request);

// The name proposed for a report title: "List_", "QR" and "Form" taken out (first occurrence of
// each), "_" when something is left, then the time stamp "yyyy-mm-dd_hh-nn-ss".
std::string PdfJavasoltNev(const std::string& reportTitle, const QDateTime& now);

} // namespace forms
