// A grouped figure and its "Ft" never break across lines in a box the clerk reads: the notice of a
// changed payment shown through the dialog seam in a real message box, its text laid out as the box
// lays it out, at the box's width and at every narrower one.
#include "common/Dialogs.h"
#include "payroll/KifizetesValtozas.h"
#include "ui/QtDialogs.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>
#include <QTextLayout>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The lines a label's text falls into at a width, as the label's font lays them out.
std::vector<QString> Sorok(const QString& szoveg, const QFont& betu, qreal szelesseg) {
    std::vector<QString> sorok;
    for (const QString& bekezdes : szoveg.split(QLatin1Char('\n'))) {
        QTextLayout l(bekezdes, betu);
        QTextOption o;
        o.setWrapMode(QTextOption::WordWrap);
        l.setTextOption(o);
        l.beginLayout();
        for (QTextLine sor = l.createLine(); sor.isValid(); sor = l.createLine()) {
            sor.setLineWidth(szelesseg);
            sorok.push_back(bekezdes.mid(sor.textStart(), sor.textLength()));
        }
        l.endLayout();
    }
    return sorok;
}

// A line that ends inside a figure: its last character a digit and the next line's first a digit or
// "Ft".
std::string Torott(const std::vector<QString>& sorok) {
    for (size_t i = 0; i + 1 < sorok.size(); ++i) {
        const QString vege = sorok[i].trimmed();
        const QString kov = sorok[i + 1].trimmed();
        if (!vege.isEmpty() && vege.back().isDigit() &&
            (kov.startsWith(QStringLiteral("Ft")) || (!kov.isEmpty() && kov.front().isDigit())))
            return (vege + " | " + kov).toStdString();
    }
    return {};
}

TEST(TagoltSzamDoboz, AGroupedFigureAndItsFtStayOnOneLine) {
    const engine::Date d = engine::Date::FromYmd(2015, 3, 20);
    const std::string uzenet = payroll::KifizetesValtozasUzenet(
        {{d, {{"750", "Kifizetendő", 1310}}, {{"750", "Kifizetendő", 0}}, false, {}},
         {engine::Date::FromYmd(2015, 3, 25),
          {{"420", "Bankszámlára utalás", 1234567}},
          {{"420", "Bankszámlára utalás", 23885}},
          false,
          {}}});
    const QString szoveg = QString::fromStdString(uzenet);
    ASSERT_TRUE(szoveg.contains(QStringLiteral("1\u00A0310\u00A0Ft"))) << uzenet;
    // No plain blank inside a figure nor between a figure and its "Ft".
    EXPECT_FALSE(szoveg.contains(QRegularExpression(QStringLiteral("\\d (\\d{3}\\b|Ft)")))) << uzenet;

    auto doboz = std::make_shared<ui::QtDialogs>();
    const auto elozo = common::SetDialogs(doboz);
    QString mutatott;
    QFont betu;
    int szelesseg = 0;
    QTimer klerk;
    klerk.setInterval(5);
    QObject::connect(&klerk, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        klerk.stop();
        if (const auto* l = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            mutatott = l->text();
            betu = l->font();
            szelesseg = l->contentsRect().width();
        }
        box->accept();
    });
    klerk.start();
    common::Dlg().ShowMessage(uzenet);
    common::SetDialogs(elozo);

    ASSERT_GT(szelesseg, 0);
    QString vart = szoveg;
    vart.replace(QLatin1Char('\r'), QLatin1Char('\n')); // the box's line breaks
    EXPECT_EQ(mutatott, vart);
    EXPECT_EQ(Torott(Sorok(mutatott, betu, szelesseg)), "") << "at the box's width";
    // The box may be narrower on another screen: at no width does a figure break.
    const qreal legszelesebb =
        QFontMetricsF(betu).horizontalAdvance(QStringLiteral("1\u00A0234\u00A0567\u00A0Ft"));
    for (int w = static_cast<int>(legszelesebb) + 1; w <= szelesseg; ++w) {
        const std::string torott = Torott(Sorok(mutatott, betu, w));
        ASSERT_EQ(torott, "") << "at " << w << " pixels";
    }
}

} // namespace
