#include "forms/OszlopSzelesseg.h"

#include "engine/Dataset.h"
#include "ui/DBGrid.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>

#include <algorithm>

namespace forms {

namespace {

int Legszelesebb(const QFontMetrics& fm, const QString& karakterek) {
    int w = 0;
    for (QChar c : karakterek)
        w = std::max(w, fm.horizontalAdvance(c));
    return w;
}

const QString& Szamjegyek() {
    static const QString s = QStringLiteral("0123456789");
    return s;
}

QString Betuk(common::EditMask::Case kis) {
    static const QString nagy = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZÁÉÍÓÖŐÚÜŰ");
    static const QString kicsi = QStringLiteral("abcdefghijklmnopqrstuvwxyzáéíóöőúüű");
    switch (kis) {
    case common::EditMask::Case::Upper:
        return nagy;
    case common::EditMask::Case::Lower:
        return kicsi;
    case common::EditMask::Case::AsTyped:
        break;
    }
    return nagy + kicsi;
}

} // namespace

int MaszkSzelesseg(const QFontMetrics& fm, const common::EditMask& maszk) {
    using K = common::EditMask::Kind;
    int w = 0;
    for (const common::EditMask::Position& p : maszk.Positions()) {
        switch (p.kind) {
        case K::Literal:
            w += fm.horizontalAdvance(QString::fromUcs4(&p.literal, 1));
            break;
        case K::Digit:
            w += Legszelesebb(fm, Szamjegyek());
            break;
        case K::DigitOrSign:
            w += Legszelesebb(fm, Szamjegyek() + QStringLiteral("+-"));
            break;
        case K::Letter:
            w += Legszelesebb(fm, Betuk(p.caseMode));
            break;
        case K::AlphaNum:
            w += Legszelesebb(fm, Betuk(p.caseMode) + Szamjegyek());
            break;
        case K::AnyChar:
            w += Legszelesebb(fm, Betuk(p.caseMode) + Szamjegyek() + QStringLiteral("@%&#"));
            break;
        }
    }
    return w;
}

int OszlopSzelesseg(const ui::DBGrid& grid, const engine::Field& mezo, int szelesseg) {
    if (szelesseg <= 0)
        return szelesseg;
    const QFontMetrics fm(grid.font());
    const int szamjegy = Legszelesebb(fm, Szamjegyek());
    const int aranyos = szamjegy > kRegiSzamjegySzelesseg
                            ? (szelesseg * szamjegy + kRegiSzamjegySzelesseg / 2) / kRegiSzamjegySzelesseg
                            : szelesseg;

    // The margins the grid itself lays around a heading and a cell's text (and the grid line).
    const QHeaderView* fejlec = grid.horizontalHeader();
    const QStyle* st = grid.style();
    const int fejlecMargo = 2 * st->pixelMetric(QStyle::PM_HeaderMargin, nullptr, fejlec) + 2;
    const int cellaMargo = 2 * (st->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1) + 1;

    QFont felkover = fejlec->font();
    felkover.setBold(true);
    const int cim =
        QFontMetrics(felkover).horizontalAdvance(QString::fromStdString(mezo.DisplayLabel())) + fejlecMargo;
    const common::EditMask maszk(mezo.EditMask());
    const int ertek = maszk.IsEmpty() ? 0 : MaszkSzelesseg(fm, maszk) + cellaMargo;
    return std::max({aranyos, cim, ertek});
}

} // namespace forms
