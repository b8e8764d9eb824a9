// Reading prepared report pages in the document tests: a page as its printed lines, and the pages
// saved as pictures and as a PDF file (next to the test binary) to look at.
#pragma once

#include "forms/ExportPack.h"
#include "forms/ExportPageSource.h"
#include "report/PageModel.h"
#include "report/Render.h"

#include <QString>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace documentstest {

// A page as printed lines: the texts that stand on one line, left to right, joined by " | ";
// a rule is "____".
inline std::vector<std::string> Sorok(const report::Page& p) {
    std::map<report::Unit, std::vector<std::pair<report::Unit, std::string>>> sorok;
    for (const auto& t : p.texts)
        sorok[t.y].push_back({t.x, t.text});
    for (const auto& l : p.lines)
        sorok[l.y1].push_back({l.x1, "____"});
    std::vector<std::string> out;
    for (auto& [y, elemek] : sorok) {
        std::stable_sort(elemek.begin(), elemek.end());
        std::string s;
        for (const auto& [x, t] : elemek)
            s += (s.empty() ? "" : " | ") + t;
        out.push_back(s);
    }
    return out;
}

// The pages of a preview as the PDF export reads them.
class Lapok : public forms::ExportPageSource {
  public:
    explicit Lapok(std::vector<report::Page> p) : p_(std::move(p)) {}
    int PageCount() const override { return static_cast<int>(p_.size()); }
    bool Landscape() const override { return false; }
    QImage RenderPage(int index, double dpi) const override {
        return report::RenderPageImage(p_.at(index), dpi);
    }

  private:
    std::vector<report::Page> p_;
};

// The first page as "<nev>.png" and every page into "<nev>.pdf", in the folder given.
inline bool Ment(const std::vector<report::Page>& lapok, const std::string& mappa, const std::string& nev) {
    if (lapok.empty())
        return false;
    if (!report::RenderPageImage(lapok[0], 100).save(QString::fromStdString(mappa + "/" + nev + ".png")))
        return false;
    Lapok forras(lapok);
    forms::TExportQR pdf;
    pdf.Report = &forras;
    return pdf.ExportToPDF(mappa + "/" + nev, true, 0);
}

} // namespace documentstest
