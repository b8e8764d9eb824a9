// The input rule of every data-bound edit and grid cell: what the clerk types stays in the control,
// exactly as typed, and nothing reaches the field while the clerk types. When the control is left,
// and when the record is saved, the whole text is checked against the field's type and the rule
// declared with the field (common/MezoSzabaly.h: its range, digits, identifier); a text refused is
// told in Hungarian, naming the field by its caption, stays in the control for mending, and the
// field keeps the value it held. A value out of its range is a refusal like a text that is no
// number: a save never stores what the clerk was told is wrong.
//
// Only a control whose text the clerk changed is checked: a field the clerk did not touch (a
// working field the window never shows, a value stored long ago) does not stop the save of others.
#pragma once

#include "common/SzamOlvasas.h"
#include "engine/Dataset.h"

#include <QtCore/qnamespace.h>

#include <optional>
#include <string>

class QLineEdit;
class QWidget;

namespace ui {

class FieldLink;

// The value a text typed into field f stands for, or the refusal naming felirat.
struct Bevitel {
    engine::Value ertek;
    std::string hiba; // "" when accepted
    bool Rendben() const { return hiba.empty(); }
};
Bevitel BevitelOlvasas(const engine::Field& f, const std::string& felirat, const std::string& szoveg);
// A refusal that names the field it is told for ("A(z) "Belépés dátuma" mező: Ilyen dátum nem
// létezik!"), as a number's refusal does; the message alone when there is no caption.
std::string MezoHiba(const std::string& felirat, const std::string& hiba);

// The text an edit shows for a value, which the input rule reads back as the same value: a number
// with its decimal comma ("12,5", never "12.5", which is no number to a Hungarian clerk).
std::string BevitelSzoveg(const engine::Value& v);
inline std::string BevitelSzoveg(const engine::Field& f) {
    return BevitelSzoveg(f.AsValue());
}
// The range a number field may hold: what its type holds, narrowed by the field's declared rule.
common::ErtekHatar MezoHatar(const engine::Field& f);

// The most characters an edit or a grid cell of field f takes: a text field's size, so that a key
// past it is refused with a word (HosszFigyeles); 0 for no limit of the field's own: a number field,
// whose range refuses a long number whole, and a field whose rule counts its digits (a FEOR code),
// whose whole text the rule reads, so that "12345" is refused in the rule's words, never cut to a
// "1234" that would pass it.
int BevitelHossz(const engine::Field& f);

// The caption the clerk reads beside a control (its buddy label, without " :" and "(F2)"), or the
// caption declared with the field; never the field's name in the tables.
std::string Felirat(const QWidget* control, const engine::Field* f = nullptr);

// A key that does not fit into the edit (its text at its longest, or the cursor at the end of its
// mask) is refused with a word beside the edit, naming the field and its width, and a beep; the
// edit would drop it without one, and "3000000000" would stand as "30000000". So is a key the mask or
// the edit's filter refuses (KarakterHiba), and a paste the width would cut, holding characters the
// mask does not take, or of a date that is no day: each told once, and such a paste is not taken at
// all, the edit keeping the text it had. The word takes no focus and no key: what the clerk types
// next goes on into the edit. MaskEdit and NumEdit install it.
void HosszFigyeles(QLineEdit* edit);
// The word for a key past the width (hossz characters; 0: a mask's) of the field captioned felirat.
std::string HosszHiba(const std::string& felirat, int hossz);
// The word for a key or a paste the edit refuses (mi: "csak számjegy írható"), naming the field and
// the text: a letter where the mask asks for a digit, a digit of another script, a letter in a number
// edit, a paste with characters the mask does not take. HosszFigyeles tells it as the width's.
std::string KarakterHiba(const std::string& felirat, const std::string& mi, const std::string& szoveg);

// The focus back to a control whose text was refused: the tab page it is on is shown first.
void Visszafokusz(QWidget* w);

// A window's own refusal of a control's text (a number, a code, an account, a day checked by the
// window rather than by a field's link), told once for one click. A window that checks a field when
// it is left and again at its save meets the same text twice when the save's button is clicked: the
// press leaves the field first, and a second box would swallow what the clerk types after closing
// the first. The message is shown, the text stays, the focus goes back to w and its text is selected.
void Elutasitas(QWidget* w, const std::string& hiba);
// The click being handled is on the button the focus was going to when a field's refusal was told,
// the field's text unchanged: the save it starts has been answered, says nothing more and stays on
// the refused field. A key, or a later click, is a new answer to give.
bool ElutasitasVolt();

// A button that gives up the edit ("Mégsem"): leaving a field for it writes nothing and refuses
// nothing, the cancel discards the typed texts anyway.
void ElvetoGomb(QWidget* gomb);
// The focus is going to such a button by a click (ok: the reason of the focus-out). Tab walking
// past it on its way is no giving up: the field left is checked as by Enter.
bool ElvetesFele(Qt::FocusReason ok);

// The data link of a data-bound control, or nullptr.
FieldLink* LinkOf(const QObject* control);
// Writes the typed text of every data-bound control under ablak (the save): false at the first one
// refused (the clerk has been told, the focus is on it).
bool BevitelVeglegesit(QWidget* ablak);

} // namespace ui
