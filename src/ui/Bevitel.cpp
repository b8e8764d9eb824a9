#include "ui/Bevitel.h"

#include "common/Dialogs.h"
#include "common/MezoSzabaly.h"
#include "common/SzamSzoveg.h"
#include "common/Szoveg.h"
#include "ui/DataSource.h"
#include "ui/MaskEdit.h"
#include "ui/NumEdit.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QToolTip>
#include <QWidget>

#include <algorithm>
#include <optional>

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

int BevitelHossz(const engine::Field& f) {
    if (f.DataType() != engine::FieldType::String || f.Size() <= 0 || f.Def().szabaly.jegyszam > 0)
        return 0;
    return f.Size();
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

std::string KarakterHiba(const std::string& felirat, const std::string& mi, const std::string& szoveg) {
    const std::string mezo = felirat.empty() ? "Ebbe a mezőbe" : "A(z) \"" + felirat + "\" mezőbe";
    // A refusal whose text is not known (the edit's own) names no text: empty quotes say nothing.
    if (szoveg.empty())
        return mezo + " " + mi + "!";
    return mezo + " " + mi + ": \"" + szoveg + "\"!";
}

namespace {

using Kind = common::EditMask::Kind;

bool MasIrasSzamjegye(QChar c) {
    return c.isDigit() && (c < QLatin1Char('0') || c > QLatin1Char('9'));
}

// The paste of an edit's own menu: its text ends in the paste shortcut ("&Paste\tCtrl+V", in the
// toolkit's language).
bool BeillesztoMenupont(const QAction* a) {
    const QString t = a->text();
    const qsizetype tab = t.lastIndexOf(QLatin1Char('\t'));
    return tab >= 0 && QKeySequence(t.mid(tab + 1), QKeySequence::NativeText).matches(QKeySequence::Paste) ==
                           QKeySequence::ExactMatch;
}

// The keys and pastes an edit would drop without a word: a key past its width, a key its mask or its
// filter refuses (a letter where the mask asks for a digit, a digit of another script, a letter in a
// number edit), a paste the width would cut or holding characters the mask does not take (refused
// whole). Each is told once, beside the edit, with a beep: the word takes no focus and no key, so
// that what the clerk types next goes on into the edit.
class BevitelFigyelo : public QObject {
  public:
    explicit BevitelFigyelo(QLineEdit* e) : QObject(e), e_(e) {
        // A refusal outside a key of ours (a paste from the edit's own menu).
        connect(e_, &QLineEdit::inputRejected, this, [this] {
            if (!sajat_)
                Szo(e_->text().size() >= e_->maxLength() && Maszk().IsEmpty() ? Szelesseg()
                                                                              : KarakterSzo(QString()));
        });
    }

    bool eventFilter(QObject* o, QEvent* ev) override {
        if (o == e_ && ev->type() == QEvent::ContextMenu && !e_->isReadOnly()) {
            // The menu's paste goes the way Ctrl+V does, so that what the edit drops is told.
            QMenu* menu = e_->createStandardContextMenu();
            menu->setAttribute(Qt::WA_DeleteOnClose);
            for (QAction* a : menu->actions())
                if (BeillesztoMenupont(a)) {
                    QObject::disconnect(a, &QAction::triggered, e_, nullptr);
                    connect(a, &QAction::triggered, this, [this] { Beillesztes(); });
                }
            menu->popup(static_cast<QContextMenuEvent*>(ev)->globalPos());
            return true;
        }
        if (o != e_ || ev->type() != QEvent::KeyPress || e_->isReadOnly())
            return false;
        auto* k = static_cast<QKeyEvent*>(ev);
        if (k->matches(QKeySequence::Paste)) {
            Beillesztes();
            return true;
        }
        const QString t = k->text();
        // Ctrl or Alt with a key is a shortcut; both together are the keyboard's AltGr, a character
        // typed ("@" on a Hungarian keyboard), which the mask may refuse as any other key.
        const auto mod = k->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
        const bool altGr = mod == (Qt::ControlModifier | Qt::AltModifier);
        if (t.isEmpty() || !t.at(0).isPrint() || (mod && !altGr))
            return false;
        // With a mask the text always has the mask's length: the key fits unless the cursor is past
        // its last position.
        const bool teli =
            !e_->hasSelectedText() && (e_->inputMask().isEmpty() ? e_->text().size() >= e_->maxLength()
                                                                 : e_->cursorPosition() >= e_->maxLength());
        if (teli) {
            Szo(Szelesseg());
            return true;
        }
        // The key goes to the edit here, so that a refusal of its mask or its filter is known.
        const QString elotte = e_->text();
        const int poz = e_->hasSelectedText() ? e_->selectionStart() : e_->cursorPosition();
        if (MaszkJele(t, poz))
            return true;
        // The mask's blank character ("_") typed is no character of a value: the mask would take it
        // as the position left empty, a gap inside the value. Refused as the paste of it is.
        if (const common::EditMask& m = Maszk();
            !m.IsEmpty() && t.size() == 1 && t.at(0).unicode() != u' ' && t.at(0).unicode() == m.Blank()) {
            Szo(KarakterSzo(t, poz));
            return true;
        }
        if (Sajat([&] { static_cast<QObject*>(e_)->event(ev); }) && e_->text() == elotte)
            Szo(KarakterSzo(t, poz));
        return true;
    }

  private:
    const common::EditMask& Maszk() const {
        static const common::EditMask nincs;
        const auto* m = qobject_cast<const MaskEdit*>(e_);
        return m && !e_->inputMask().isEmpty() ? m->Mask() : nincs;
    }

    // A separator typed where the mask has it ("12345678-1-12" typed with its hyphens): the mask
    // writes it itself, so the key is the clerk's agreement, no error. The cursor goes past it when
    // it stands before it; when the edit has already stepped over it, nothing is to be done. One typed
    // inside a group whose rest is empty ("11773016-1111-" into an account's 8-digit group) would leave
    // that rest blank inside the value: it is refused with a word (Hezag), the cursor staying.
    bool MaszkJele(const QString& t, int poz) {
        const common::EditMask& m = Maszk();
        if (m.IsEmpty() || t.size() != 1 || e_->hasSelectedText())
            return false;
        const auto& p = m.Positions();
        const char32_t c = t.at(0).unicode();
        const auto jel = [&](int i) {
            return i >= 0 && i < static_cast<int>(p.size()) &&
                   p[static_cast<size_t>(i)].kind == Kind::Literal && p[static_cast<size_t>(i)].literal == c;
        };
        if (jel(poz)) {
            e_->setCursorPosition(poz + 1);
            return true;
        }
        if (jel(poz - 1))
            return true;
        if (const std::string szo = Hezag(c, poz, -1); !szo.empty()) {
            Szo(szo);
            return true;
        }
        return false;
    }

    // The word for a separator c that, put at the mask's input position poz, would jump to its place
    // further on and leave the positions between blank (the mask's own way with a separator typed
    // early); "" when it leaves none. Positions from `torolt` on (a paste over a selection: up to the
    // cursor) count as blank.
    std::string Hezag(char32_t c, int poz, int torolt) const {
        const common::EditMask& m = Maszk();
        const auto& p = m.Positions();
        if (m.IsEmpty() || poz < 0 || poz >= static_cast<int>(p.size()) ||
            p[static_cast<size_t>(poz)].kind == Kind::Literal)
            return {};
        size_t hely = static_cast<size_t>(poz);
        while (hely < p.size() && !(p[hely].kind == Kind::Literal && p[hely].literal == c))
            ++hely;
        if (hely == p.size())
            return {};
        const std::u32string most = common::Utf8ToU32(e_->displayText().toStdString());
        int ures = 0;
        bool szam = true;
        for (size_t i = static_cast<size_t>(poz); i < hely; ++i) {
            if (p[i].kind == Kind::Literal)
                continue;
            szam = szam && p[i].kind == Kind::Digit;
            const bool torles = torolt >= 0 && static_cast<int>(i) < torolt;
            if (torles || i >= most.size() || most[i] == m.Blank() || most[i] == U' ')
                ++ures;
        }
        if (ures == 0)
            return {};
        const std::string felirat = Felirat(e_, LinkOf(e_) ? LinkOf(e_)->Field() : nullptr);
        const std::string mezo = felirat.empty() ? "Ebbe a mezőbe" : "A(z) \"" + felirat + "\" mezőbe";
        return mezo + " a \"" + common::U32ToUtf8(std::u32string(1, c)) +
               "\" csak a teljes csoport után írható: itt még " + std::to_string(ures) +
               (szam ? " számjegy" : " karakter") + " hiányzik!";
    }

    // The first separator of a paste that would leave blanks before it, walked as the mask takes the
    // pasted text from `kezd` on: its word, or "".
    std::string BeillesztettHezag(const QString& szoveg, int kezd) const {
        const common::EditMask& m = Maszk();
        const auto& p = m.Positions();
        const int torolt = e_->hasSelectedText() ? e_->selectionEnd() : -1;
        size_t i = static_cast<size_t>(std::max(kezd, 0));
        for (const char32_t c : common::Utf8ToU32(szoveg.toStdString())) {
            bool elnyelve = false;
            while (i < p.size() && p[i].kind == Kind::Literal) {
                elnyelve = p[i].literal == c;
                ++i;
                if (elnyelve)
                    break;
            }
            if (elnyelve)
                continue;
            if (i >= p.size())
                break;
            if (m.Accepts(p[i], c)) {
                ++i;
                continue;
            }
            if (std::string szo = Hezag(c, static_cast<int>(i), torolt); !szo.empty())
                return szo;
            // The mask drops it (told by the paste's own count) or steps to its separator.
            for (size_t j = i; j < p.size(); ++j)
                if (p[j].kind == Kind::Literal && p[j].literal == c) {
                    i = j + 1;
                    break;
                }
        }
        return {};
    }

    // Runs fn with the edit's own refusals counted, not told: true when it refused something.
    template <class Fn> bool Sajat(Fn fn) {
        bool elutasitva = false;
        sajat_ = true;
        const auto c = connect(e_, &QLineEdit::inputRejected, this, [&elutasitva] { elutasitva = true; });
        fn();
        disconnect(c);
        sajat_ = false;
        return elutasitva;
    }

    std::string Szelesseg() const {
        // A mask's width counts its literals too: a count the clerk would not recognise.
        return HosszHiba(Felirat(e_, LinkOf(e_) ? LinkOf(e_)->Field() : nullptr),
                         e_->inputMask().isEmpty() ? e_->maxLength() : 0);
    }

    // The word for szoveg refused; poz: the position a key was typed at (-1: a paste).
    std::string KarakterSzo(const QString& szoveg, int poz = -1) const {
        const std::string felirat = Felirat(e_, LinkOf(e_) ? LinkOf(e_)->Field() : nullptr);
        const std::string sz = szoveg.toStdString();
        if (std::any_of(szoveg.begin(), szoveg.end(), MasIrasSzamjegye))
            return KarakterHiba(felirat, "csak a 0-9 számjegyek írhatók", sz);
        const common::EditMask& m = Maszk();
        if (m.IsEmpty())
            return KarakterHiba(felirat, qobject_cast<const NumEdit*>(e_) ? "csak szám írható" : "nem írható",
                                sz);
        // What the mask takes where the key was typed, or anywhere for a paste.
        bool szam = false, betu = false, egyeb = false;
        const auto& p = m.Positions();
        for (size_t i = poz < 0 ? 0 : static_cast<size_t>(poz); i < p.size(); ++i) {
            if (p[i].kind == Kind::Literal)
                continue;
            szam = szam || p[i].kind == Kind::Digit || p[i].kind == Kind::DigitOrSign;
            betu = betu || p[i].kind == Kind::Letter;
            egyeb = egyeb || p[i].kind == Kind::AlphaNum || p[i].kind == Kind::AnyChar;
            if (poz >= 0)
                break;
        }
        if (egyeb || (szam && betu))
            return KarakterHiba(felirat, egyeb ? "nem írható" : "csak betű vagy számjegy írható", sz);
        if (szam)
            return KarakterHiba(felirat, "csak számjegy írható", sz);
        if (betu)
            return KarakterHiba(felirat, "csak betű írható", sz);
        return KarakterHiba(felirat, "nem írható", sz);
    }

    // A number pasted where the mask takes only digits: the blanks around the text are the copy's,
    // and those inside it, between the groups of a printed number ("123 456 788", a TAJ number as
    // its card shows it) or around the mask's own separators (" 11773016 - 11111018 "), are the
    // print's, not the number's: they are left out, so that the digits land in the mask's places
    // instead of a blank taking a digit's place and pushing the last ones out (an account refused
    // as if a group were short). A text with anything else in it is pasted as it is.
    static QString Szamjegyei(const QString& szoveg, const common::EditMask& m, int kezd) {
        if (m.IsEmpty())
            return szoveg;
        const auto& p = m.Positions();
        for (size_t i = static_cast<size_t>(std::max(kezd, 0)); i < p.size(); ++i)
            if (p[i].kind != Kind::Literal && p[i].kind != Kind::Digit)
                return szoveg;
        const auto elvalaszto = [&](QChar c) {
            return std::any_of(p.begin(), p.end(), [c](const common::EditMask::Position& x) {
                return x.kind == Kind::Literal && x.literal == c.unicode();
            });
        };
        QString jegyek;
        for (const QChar c : szoveg.trimmed()) {
            if (c.isSpace())
                continue;
            if (!(c >= QLatin1Char('0') && c <= QLatin1Char('9')) && !elvalaszto(c))
                return szoveg;
            jegyek += c;
        }
        return jegyek;
    }

    // A paste that makes the whole text (into an empty edit, or over all of it): the blanks around
    // it are the copy's, not the value's (" Kovács Anna ", a cell copied with its line end).
    QString Egeszben(const QString& szoveg) const {
        const auto* m = qobject_cast<const MaskEdit*>(e_);
        const bool ures = m ? m->IsBlank() : e_->text().isEmpty();
        const bool mind = e_->hasSelectedText() && e_->selectionStart() == 0 &&
                          e_->selectionLength() >= e_->displayText().size();
        return ures || mind ? szoveg.trimmed() : szoveg;
    }

    // A paste: what would not go in whole is told (the width, the characters the edit refuses, a
    // separator that would leave a group's rest blank, a date of no day) and nothing of it is taken,
    // so that no part of a text the clerk was told is wrong stands in the edit as if it were right.
    void Beillesztes() {
        const QString szoveg = Egeszben(QGuiApplication::clipboard()->text());
        if (auto* me = qobject_cast<MaskEdit*>(e_))
            if (const std::optional<std::string> hiba = me->SajatBeillesztes(szoveg)) {
                if (!hiba->empty())
                    Szo(MezoHiba(Felirat(e_, LinkOf(e_) ? LinkOf(e_)->Field() : nullptr), *hiba));
                return;
            }
        const int kezd = e_->hasSelectedText() ? e_->selectionStart() : e_->cursorPosition();
        const QString vagolap = Szamjegyei(szoveg, Maszk(), kezd);
        if (const std::string szo = BeillesztesHiba(vagolap, kezd); !szo.empty()) {
            Szo(szo);
            return;
        }
        // The edit's filter refuses a text whole (a letter in a number edit): nothing is taken.
        if (Sajat([&] { e_->insert(vagolap); }))
            Szo(KarakterSzo(vagolap));
    }

    // The word for a paste the edit would not take whole from kezd on, or "". A character no input
    // position takes is the reason that applies first ("2O12.01.15", a letter O, is no digit, not a
    // group short of one), then a separator that would leave a group's rest blank, then the width.
    std::string BeillesztesHiba(const QString& vagolap, int kezd) const {
        if (std::any_of(vagolap.begin(), vagolap.end(), MasIrasSzamjegye))
            return KarakterSzo(vagolap);
        const common::EditMask& m = Maszk();
        if (m.IsEmpty()) {
            const qsizetype hossz = e_->text().size() - e_->selectedText().size() + vagolap.size();
            return hossz > e_->maxLength() ? Szelesseg() : std::string();
        }
        // A mask takes the pasted characters into its input positions from the cursor on, its own
        // literals skipped; the rest it would drop. The mask's blank character ("_") is no
        // character of a value: the mask would take it as a position left empty, a gap inside the
        // value ("11773016_11111018" stored as "11773016- 1111101-8").
        const auto& p = m.Positions();
        int hely = 0;
        for (size_t i = static_cast<size_t>(kezd); i < p.size(); ++i)
            hely += p[i].kind != Kind::Literal;
        int kell = 0;
        for (const char32_t c : common::Utf8ToU32(vagolap.toStdString())) {
            const bool literal = std::any_of(p.begin(), p.end(), [c](const common::EditMask::Position& x) {
                return x.kind == Kind::Literal && x.literal == c;
            });
            if (literal)
                continue;
            ++kell;
            const bool befer =
                (c == U' ' || c != m.Blank()) &&
                std::any_of(p.begin() + kezd, p.end(), [&](const common::EditMask::Position& x) {
                    return x.kind != Kind::Literal && m.Accepts(x, c);
                });
            if (!befer)
                return KarakterSzo(vagolap);
        }
        // A separator that would leave a group's rest blank, as a key does.
        if (std::string szo = BeillesztettHezag(vagolap, kezd); !szo.empty())
            return szo;
        return kell > hely ? Szelesseg() : std::string();
    }

    void Szo(const std::string& szo) {
        QApplication::beep();
        QToolTip::showText(e_->mapToGlobal(QPoint(0, e_->height())), QString::fromStdString(szo), e_, {},
                           5000);
    }

    QLineEdit* e_;
    bool sajat_ = false; // the edit's refusals are counted by a key or a paste of ours
};

} // namespace

void HosszFigyeles(QLineEdit* edit) {
    edit->installEventFilter(new BevitelFigyelo(edit));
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

// The last refusal told: its control and the text it refused, and the button the focus was going to
// when the leaving began (a click on "OK" leaves the field first). While that button's own press
// follows, the refusal is the answer to its click as well.
struct Elutasitott {
    QPointer<QWidget> w;
    QString szoveg;
    QPointer<QAbstractButton> gomb;
    bool friss = false;     // told in the event being handled
    bool kattintas = false; // the button's press followed it: its click is answered
} elutasitott;

QString Szovege(const QWidget* w) {
    if (const auto* l = qobject_cast<const QLineEdit*>(w))
        return l->text();
    return {};
}

void ElutasitasTorol();

// Watches the button of the last refusal: its press in the same event claims the click, its release
// ends it.
class GombFigyelo : public QObject {
  public:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o != elutasitott.gomb)
            return false;
        if (e->type() == QEvent::MouseButtonPress) {
            if (elutasitott.friss)
                elutasitott.kattintas = true;
            else
                ElutasitasTorol();
        } else if (e->type() == QEvent::MouseButtonRelease) {
            // The click (if the release makes one) is handled on the way: over after it.
            QTimer::singleShot(0, qApp, [] { ElutasitasTorol(); });
        }
        return false;
    }
};

// The clerk's next key or click in the refused control's window is a new action: what it meets is
// told again, even before the event that told the refusal has been left. The keys and clicks that
// close the box itself are the box's (another window), not a new action: the leaving goes on after
// it, and a second box then would swallow the keys typed next. A key is counted where it is
// delivered, at the focus, not again on its way to the parents; the press on the button of the
// refusal is the click it answered (GombFigyelo).
class UjMuvelet : public QObject {
  public:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (!elutasitott.friss || !elutasitott.w || !o->isWidgetType())
            return false;
        const auto* w = static_cast<QWidget*>(o);
        if (w->window() != elutasitott.w->window())
            return false;
        if ((e->type() == QEvent::KeyPress && w == QApplication::focusWidget()) ||
            (e->type() == QEvent::MouseButtonPress && w != elutasitott.gomb))
            elutasitott.friss = false;
        return false;
    }
};

void UjMuveletFigyelese() {
    static UjMuvelet* figyelo = nullptr;
    if (!figyelo && qApp) {
        figyelo = new UjMuvelet;
        figyelo->setParent(qApp);
        qApp->installEventFilter(figyelo);
    }
}

GombFigyelo& Figyelo() {
    static auto* f = new GombFigyelo;
    return *f;
}

void ElutasitasTorol() {
    if (elutasitott.gomb)
        elutasitott.gomb->removeEventFilter(&Figyelo());
    elutasitott = {};
}

} // namespace

void Elutasitas(QWidget* w, const std::string& hiba) {
    QPointer<QWidget> el(w);
    // The same text of the same control refused again by the same leaving (the window's focus-out
    // and the control's own, the post after the save's first step), or for the click it was told
    // for: said already. While the box is open the window is behind it, and a second box would
    // swallow what the clerk types after closing the first.
    const bool ugyanaz = w && elutasitott.w == w && Szovege(w) == elutasitott.szoveg;
    const bool kattintasra = ugyanaz && ElutasitasVolt();
    // Met again by the same leaving: told, and the focus given back, by its first meeting.
    if (ugyanaz && elutasitott.friss && !kattintasra)
        return;
    if (!kattintasra) {
        ElutasitasTorol();
        elutasitott.w = el;
        elutasitott.szoveg = Szovege(w);
        elutasitott.gomb = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
        elutasitott.friss = true;
        UjMuveletFigyelese();
        if (elutasitott.gomb)
            elutasitott.gomb->installEventFilter(&Figyelo());
        common::Dlg().ShowMessage(hiba);
        // Once this event is over, a press of the button is a new click. Posted once the box is
        // closed: its own event loop would run it while the leaving is still on.
        QTimer::singleShot(0, qApp, [] { elutasitott.friss = false; });
    }
    if (!el)
        return;
    Visszafokusz(el);
    // The refused text selected, so that what the clerk types replaces it: once the leaving is over,
    // which would take the selection away.
    if (auto* l = qobject_cast<QLineEdit*>(el.data())) {
        l->selectAll();
        QTimer::singleShot(0, l, [l] { l->selectAll(); });
    }
}

bool ElutasitasVolt() {
    // A text changed since is a new one: its refusal is told.
    return elutasitott.kattintas && elutasitott.gomb && elutasitott.w &&
           Szovege(elutasitott.w) == elutasitott.szoveg;
}

namespace {
constexpr const char* kElvetes = "BevitelElvetes";
}

void ElvetoGomb(QWidget* gomb) {
    gomb->setProperty(kElvetes, true);
}

bool ElvetesFele(Qt::FocusReason ok) {
    const QWidget* uj = QApplication::focusWidget();
    return ok == Qt::MouseFocusReason && uj && uj->property(kElvetes).toBool();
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
