#include "ui/NumEdit.h"

#include "common/SzamOlvasas.h"
#include "ui/Bevitel.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <cmath>
#include <limits>

namespace ui {

NumEdit::NumEdit(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    HosszFigyeles(this);
    SetDecimals(-1);
}

void NumEdit::SetSzabadBevitel() {
    szabad_ = true;
    setValidator(nullptr);
}

void NumEdit::SetDecimals(int d) {
    decimals_ = d;
    if (szabad_)
        return;
    // A sign, digits grouped by blanks or "." and (where decimals are allowed) the decimal comma with
    // the decimals after it; the whole text is read by the one reader of typed numbers.
    QString frac = d == 0  ? QString()
                   : d < 0 ? QStringLiteral("(,[0-9]*)?")
                           : QStringLiteral("(,[0-9]{0,%1})?").arg(d);
    setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[-+]?[0-9 .]*") + frac), this));
}

std::optional<double> NumEdit::Parse(const QString& text, bool egesz) {
    constexpr double kMax = std::numeric_limits<double>::max();
    const common::SzamBevitel b = common::SzamOlvasas("", text.toStdString(), {-kMax, kMax, egesz});
    return b.Rendben() ? b.ertek : std::nullopt;
}

QString NumEdit::Format(double v, int decimals) {
    if (v == 0)
        v = 0; // no "-0"
    QString s;
    if (decimals >= 0) {
        s = QString::number(v, 'f', decimals);
    } else {
        s = QString::number(v, 'f', 6);
        while (s.contains(QChar('.')) && (s.endsWith(QChar('0')) || s.endsWith(QChar('.'))))
            s.chop(1);
    }
    if (s == QStringLiteral("-0"))
        s = QStringLiteral("0");
    s.replace(QChar('.'), QChar(','));
    return s;
}

std::optional<double> NumEdit::Value() const {
    return Parse(text(), decimals_ == 0);
}

void NumEdit::SetValue(std::optional<double> v) {
    setText(v ? Format(*v, decimals_) : QString());
}

} // namespace ui
