#include "ui/Bevitel.h"

#include "common/MezoSzabaly.h"
#include "common/Szoveg.h"
#include "ui/DataSource.h"

#include <QApplication>
#include <QLabel>
#include <QStackedWidget>
#include <QTabWidget>
#include <QWidget>

namespace ui {

common::ErtekHatar MezoHatar(const engine::Field& f) {
    return common::SzamHatar(f.Def());
}

Bevitel BevitelOlvasas(const engine::Field& f, const std::string& felirat, const std::string& szoveg) {
    common::MezoBevitel b = common::MezoOlvasas(f.Def(), felirat, szoveg);
    return {std::move(b.ertek), std::move(b.hiba)};
}

std::string Felirat(const QWidget* control, const engine::Field* f) {
    QString s;
    if (control && control->parentWidget())
        for (const QLabel* l : control->parentWidget()->findChildren<QLabel*>())
            if (l->buddy() == control) {
                s = l->text();
                break;
            }
    s.remove(QStringLiteral("(F2)"));
    // The blanks that align a caption are not part of its name.
    s = s.simplified();
    while (s.endsWith(QChar(':')))
        s = s.chopped(1).trimmed();
    if (!s.isEmpty())
        return s.toStdString();
    return f ? f->DisplayLabel() : std::string();
}

void Visszafokusz(QWidget* w) {
    if (!w)
        return;
    // Every tab page above the control is shown, outermost last, so that it can take the focus.
    for (QWidget* p = w; p; p = p->parentWidget())
        if (auto* stack = qobject_cast<QStackedWidget*>(p->parentWidget()))
            if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
                tabs->setCurrentWidget(p);
    w->setFocus();
}

namespace {
constexpr const char* kElvetes = "BevitelElvetes";
}

void ElvetoGomb(QWidget* gomb) {
    gomb->setProperty(kElvetes, true);
}

bool ElvetesFele() {
    const QWidget* uj = QApplication::focusWidget();
    return uj && uj->property(kElvetes).toBool();
}

FieldLink* LinkOf(const QObject* control) {
    return control ? control->findChild<FieldLink*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

bool BevitelVeglegesit(QWidget* ablak) {
    if (!ablak)
        return true;
    for (FieldLink* l : ablak->findChildren<FieldLink*>())
        if (!l->Veglegesit())
            return false;
    return true;
}

} // namespace ui
