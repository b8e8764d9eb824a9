#include "monthlydecl/windows/LapEpito.h"

#include "data/BevallasCellak.h"
#include "data/tables/Tables.h"
#include "monthlydecl/windows/LapMezoFelirat.h"
#include "monthlydecl/windows/SorFelirat.h"
#include "ui/DBControls.h"
#include "ui/Tag.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <stdexcept>

namespace monthlydecl {

namespace {

// The fields every page of a header carries: they stand in the window's header group, not on the
// sheet's page.
bool KulcsMezo(const std::string& n) {
    static const char* const kulcsok[] = {"TORZSSZAM", "HONAP", "JELLEG", "TOL", "IG", "ADOSZAM", "LAPSORSZ"};
    return std::find(std::begin(kulcsok), std::end(kulcsok), n) != std::end(kulcsok);
}

const engine::FieldDef& MezoDef(const engine::TableDef& def, const std::string& nev) {
    for (const engine::FieldDef& f : def.fields)
        if (f.name == nev)
            return f;
    throw std::out_of_range("A(z) " + def.name + " táblának nincs " + nev + " mezője.");
}

// Room for n characters of an entry, with the frame's margins.
int Szelesseg(const QWidget& w, int n) {
    return w.fontMetrics().horizontalAdvance(QString(std::max(n, 2), QChar('0'))) + 14;
}

QWidget* Vezerlo(QWidget* szulo, ui::DataSource& forras, const std::string& tabla, const engine::FieldDef& f,
                 const LapMezo& m, std::vector<ui::DBDateEdit*>& datumok, std::vector<SzamMezo>& szamok) {
    const QString nev = QString::fromStdString(f.name);
    if (!m.ertekek.empty()) {
        auto* c = new ui::DBComboBox(szulo);
        for (const std::string& e : m.ertekek)
            c->addItem(QString::fromStdString(e));
        c->setObjectName(nev);
        c->Bind(&forras, f.name);
        return c;
    }
    if (f.type == engine::FieldType::Date) {
        auto* d = new ui::DBDateEdit(szulo);
        d->setObjectName(nev);
        d->setFixedWidth(Szelesseg(*d, 10) + 8);
        d->Bind(&forras, f.name);
        datumok.push_back(d);
        return d;
    }
    auto* e = new ui::DBEdit(szulo);
    e->setObjectName(nev);
    if (f.type == engine::FieldType::String) {
        // Long names keep a readable width; the edit scrolls for the rest. Its width in characters
        // is the field's (ui::BevitelHossz, set by the edit's link).
        e->setFixedWidth(Szelesseg(*e, std::min(f.size, 30)));
    } else {
        // Whole forints, days or persons: room for ten digits. Every typed key stays (nothing is cut
        // or dropped); the editor checks the whole text as a number of the cell (SzamEllenorzes).
        e->setFixedWidth(Szelesseg(*e, 10));
        e->setAlignment(Qt::AlignRight);
        szamok.push_back({e, f.name, SzamMezoHatara(tabla, f.name)});
    }
    e->Bind(&forras, f.name);
    return e;
}

} // namespace

masterdata::ErtekHatar SzamMezoHatara(const std::string& tabla, const std::string& mezo) {
    constexpr double kMax = std::numeric_limits<int32_t>::max();
    if (data::FindBevallasCella(tabla, mezo))
        return {std::numeric_limits<int32_t>::min(), kMax, true};
    const engine::FieldDef* f = nullptr;
    for (const engine::FieldDef& d : data::tables::BevallasDef(tabla).fields)
        if (d.name == mezo)
            f = &d;
    // A working amount (a Float field) may stand below 0, as the totalling stores one after a
    // reversal; counts and serials start at 0.
    if (f && f->type == engine::FieldType::Float)
        return {std::numeric_limits<int32_t>::min(), kMax, true};
    return {0, f && f->type == engine::FieldType::SmallInt ? std::numeric_limits<int16_t>::max() : kMax,
            true};
}

std::vector<LapSor> LapSorai(const std::string& tabla) {
    const engine::TableDef& def = data::tables::BevallasDef(tabla);
    std::vector<LapSor> sorok;
    for (const engine::FieldDef& f : def.fields)
        if (!KulcsMezo(f.name) && !data::FindBevallasCella(tabla, f.name))
            sorok.push_back({QString::fromStdString(LapMezoFelirat(f.name)), {{f.name, {}}}, 0});
    for (const data::BevallasCella* c : data::LapCellai(tabla)) {
        if (sorok.empty() || sorok.back().sor != c->sor)
            sorok.push_back({QString::number(c->sor), {}, c->sor});
        sorok.back().mezok.push_back({c->Nev(), c->ertekek});
    }
    return sorok;
}

QWidget* EpitettLap::Vezerlo(const std::string& mezo) const {
    for (const auto& [n, w] : vezerlok)
        if (n == mezo)
            return w;
    return nullptr;
}

EpitettLap LapEpit(QWidget& lap, ui::DataSource& forras, const std::string& tabla,
                   const std::vector<LapSor>& sorok) {
    const engine::TableDef& def = data::tables::BevallasDef(tabla);
    EpitettLap ki;

    auto* terulet = new QScrollArea(&lap);
    terulet->setObjectName(QString::fromStdString("ScrollBox" + tabla));
    terulet->setWidgetResizable(true);
    terulet->setFrameShape(QFrame::NoFrame);
    // The scrolling area takes the whole page, whatever layout the page came with.
    if (auto* racs = qobject_cast<QGridLayout*>(lap.layout())) {
        racs->addWidget(terulet, 0, 0, 1, std::max(racs->columnCount(), 1));
        racs->setRowStretch(0, 1000);
    } else {
        if (!lap.layout())
            new QVBoxLayout(&lap);
        lap.layout()->addWidget(terulet);
    }
    lap.layout()->setContentsMargins(0, 0, 0, 0);

    auto* belso = new QWidget;
    auto* g = new QGridLayout(belso);
    g->setVerticalSpacing(2);
    g->setHorizontalSpacing(6);
    const int betuk = 11; // columns A-K
    g->setColumnStretch(betuk + 1, 1);

    // The column letters above the cells, only for the columns the sheet uses.
    int r = 0;
    std::map<int, bool> oszlopok;
    for (const LapSor& s : sorok)
        if (s.sor > 0)
            for (const LapMezo& m : s.mezok)
                oszlopok[m.nev.back() - 'A'] = true;
    if (!oszlopok.empty()) {
        for (const auto& [o, _] : oszlopok) {
            auto* l = new QLabel(QString(QChar('A' + o)), belso);
            l->setAlignment(Qt::AlignCenter);
            g->addWidget(l, r, o + 1);
        }
        ++r;
    }

    for (const LapSor& s : sorok) {
        auto* felirat = new QLabel(s.felirat, belso);
        felirat->setWordWrap(true);
        // A form row's caption is its number until MAB captions it; the header's captions are
        // the printed form's own, a line each where the page allows.
        felirat->setMinimumWidth(s.sor > 0 ? 150 : 320);
        felirat->setMaximumWidth(380);
        if (s.sor > 0) {
            felirat->setProperty(kFeliratMezo, "MAB_SOR");
            ui::SetTag(felirat, s.sor);
            felirat->setObjectName(QStringLiteral("Label%1").arg(s.sor));
        }
        g->addWidget(felirat, r, 0, Qt::AlignLeft | Qt::AlignVCenter);
        if (s.sor > 0) {
            for (const LapMezo& m : s.mezok) {
                QWidget* w = Vezerlo(belso, forras, tabla, MezoDef(def, m.nev), m, ki.datumok, ki.szamok);
                g->addWidget(w, r, m.nev.back() - 'A' + 1, Qt::AlignLeft | Qt::AlignVCenter);
                ki.vezerlok.emplace_back(m.nev, w);
            }
        } else {
            // A row of the window's own fields: side by side, whatever the cells' columns.
            auto* sor = new QWidget(belso);
            auto* h = new QHBoxLayout(sor);
            h->setContentsMargins(0, 0, 0, 0);
            for (const LapMezo& m : s.mezok) {
                QWidget* w = Vezerlo(sor, forras, tabla, MezoDef(def, m.nev), m, ki.datumok, ki.szamok);
                h->addWidget(w);
                ki.vezerlok.emplace_back(m.nev, w);
            }
            h->addStretch(1);
            g->addWidget(sor, r, 1, 1, betuk + 1);
        }
        ++r;
    }
    g->setRowStretch(r, 1);
    terulet->setWidget(belso);
    return ki;
}

} // namespace monthlydecl
