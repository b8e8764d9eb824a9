// Report pages in the document tests: a page as printed lines, and the pages of a preview as the
// PDF export reads them.
#pragma once

#include "forms/ExportPageSource.h"
#include "report/PageModel.h"
#include "report/Render.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace documentstest {

// The texts that stand on one line, left to right, joined by " | "; a rule is "____".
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

} // namespace documentstest
