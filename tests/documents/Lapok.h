// Reading prepared report pages in the document tests: a page as its printed lines, and the pages
// saved as pictures and as a PDF file (next to the test binary) to look at.
#pragma once

#include "../support/MezoHossz.h"

#include "forms/ExportPack.h"
#include "forms/ExportPageSource.h"
#include "report/PageModel.h"
#include "report/Render.h"
#include "report/TextMetrics.h"

#include <QString>

#include <algorithm>
#include <initializer_list>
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

// What does not read cleanly on a page: a text wider than its box (the box cuts it: "cut: text"),
// and two texts that stand side by side closer than resMm on overlapping lines ("a / b"), measured
// as the renderer draws them, with their alignment in their boxes.
inline std::vector<std::string> Utkozesek(const report::Page& p, double resMm = 0.8) {
    report::TextMetrics m;
    struct Tinta {
        double bal, jobb, teto, alj;
        std::string text;
    };
    std::vector<Tinta> t;
    std::vector<std::string> out;
    for (const auto& r : p.texts) {
        if (r.text.empty())
            continue;
        const double w = m.WidthMm(r.text, p.fonts.at(r.font)) * 10;
        if (r.w > 0 && w > r.w + 1)
            out.push_back("cut: " + r.text);
        const double szabad = r.w > 0 ? r.w - w : 0;
        const double bal = r.align == report::Align::Right    ? r.x + szabad
                           : r.align == report::Align::Center ? r.x + szabad / 2
                                                              : r.x;
        t.push_back({bal, bal + w, static_cast<double>(r.y), static_cast<double>(r.y + r.h), r.text});
    }
    for (size_t i = 0; i < t.size(); ++i)
        for (size_t j = i + 1; j < t.size(); ++j) {
            const Tinta &a = t[i], &b = t[j];
            const bool egySorban = a.teto < b.alj && b.teto < a.alj;
            if (egySorban && a.bal < b.jobb + resMm * 10 && b.bal < a.jobb + resMm * 10)
                out.push_back(a.text + " / " + b.text);
        }
    return out;
}

// What a document filled from field-length data (testsupport::TeleToltes) prints other than whole:
// each of the values it must print that stands whole on none of its pages ("missing: value"), each
// value of the filled rows it prints cut ("page n prints a value cut: ..."), and each text its box
// cuts ("page n: cut: text"). Empty when every field prints whole.
inline std::vector<std::string>
NemEgeszben(const std::vector<report::Page>& lapok, const std::vector<std::string>& ertekek,
            std::initializer_list<const std::map<std::string, std::string>*> kitoltve) {
    std::vector<std::string> out;
    for (const std::string& e : ertekek)
        if (std::none_of(lapok.begin(), lapok.end(),
                         [&](const report::Page& l) { return testsupport::Egeszben(l, e); }))
            out.push_back("missing: " + e);
    for (const report::Page& l : lapok) {
        for (const std::string& c : testsupport::CsonkaErtekek(l, kitoltve))
            out.push_back("page " + std::to_string(l.number) + " prints a value cut: " + c);
        for (const std::string& u : Utkozesek(l))
            if (u.rfind("cut: ", 0) == 0)
                out.push_back("page " + std::to_string(l.number) + ": " + u);
    }
    return out;
}

// The values of the fields of a filled row, in the order named.
inline std::vector<std::string> Mezoi(const std::map<std::string, std::string>& kitoltve,
                                      std::initializer_list<const char*> nevek) {
    std::vector<std::string> v;
    for (const char* n : nevek)
        v.push_back(kitoltve.at(n));
    return v;
}

// The company "001" and its employee 10000000001 with every text field as long as its table holds it
// (testsupport::TeleToltes), their keys and the codes other tables are found by kept.
struct TeleCegDolgozo {
    std::map<std::string, std::string> ceg, dolgozo;
};
inline TeleCegDolgozo TeleCegEsDolgozo(engine::Database& db) {
    return {testsupport::TeleToltes(db, "Cegek", "Cegek", "CG_KOD = '001'", {}, {"CG_KOD"}),
            testsupport::TeleToltes(db, "Dolgozo", "Dolgozo_001", "DG_TORZSSZAM = '10000000001'", {},
                                    {"DG_TORZSSZAM", "DG_MHKOD", "DG_MNYP", "DG_ELOZOMNYP"})};
}

// Two lists of values, one after the other.
inline std::vector<std::string> Es(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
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
