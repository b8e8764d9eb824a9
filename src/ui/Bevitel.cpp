#include "ui/Bevitel.h"

#include "common/MezoSzabaly.h"
#include "common/SzamSzoveg.h"
#include "common/Szoveg.h"
#include "ui/DataSource.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolTip>
#include <QWidget>

namespace ui {

common::ErtekHatar MezoHatar(const engine::Field& f) {
    return common::SzamHatar(f.Def());
}

std::string MezoHiba(const std::string& felirat, const std::string& hiba) {
    return common::MezoHiba(felirat, hiba);
}

std::string BevitelSzoveg(const engine::Value& v) {
    if (v.IsFloat())
        return common::SzamSzoveg(v.AsFloat());
    return v.AsString();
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
    // The field's own caption, never its name in the tables.
    return f ? f->Def().displayLabel : std::string();
}

std::string HosszHiba(const std::string& felirat, int hossz) {
    const std::string mezo = felirat.empty() ? "Ebbe a mezőbe" : "A(z) \"" + felirat + "\" mezőbe";
    if (hossz <= 0)
        return mezo + " több karakter nem írható!";
    return mezo + " legfeljebb " + std::to_string(hossz) + " karakter írható!";
}

namespace {

class HosszFigyelo : public QObject {
  public:
    explicit HosszFigyelo(QLineEdit* e) : QObject(e), e_(e) {}
    bool eventFilter(QObject* o, QEvent* ev) override {
        if (o != e_ || ev->type() != QEvent::KeyPress || e_->isReadOnly() || e_->hasSelectedText())
            return false;
        const auto* k = static_cast<QKeyEvent*>(ev);
        const QString t = k->text();
        if (t.isEmpty() || !t.at(0).isPrint() || (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;
        // With a mask the text always has the mask's length: the key fits unless the cursor is past
        // its last position.
        const bool teli = e_->inputMask().isEmpty() ? e_->text().size() >= e_->maxLength()
                                                    : e_->cursorPosition() >= e_->maxLength();
        if (!teli)
            return false;
        QApplication::beep();
        // A mask's width counts its literals too: a count the clerk would not recognise.
        const QString szo =
            QString::fromStdString(HosszHiba(Felirat(e_, LinkOf(e_) ? LinkOf(e_)->Field() : nullptr),
                                             e_->inputMask().isEmpty() ? e_->maxLength() : 0));
        QToolTip::showText(e_->mapToGlobal(QPoint(0, e_->height())), szo, e_, {}, 5000);
        return true;
    }

  private:
    QLineEdit* e_;
};

} // namespace

void HosszFigyeles(QLineEdit* edit) {
    edit->installEventFilter(new HosszFigyelo(edit));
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
