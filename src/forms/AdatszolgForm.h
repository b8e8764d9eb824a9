// The frame of the data-service windows that write a file for the tax authority: the month
// ("Hónap :"), the kind of declaration ("Jelleg :" E, O, O1-O9, H, H1-H9), the output folder with
// "..." to choose another, the file name, "Adatszolg." and "Kilépés", a progress bar along the bottom.
// The monthly declaration's three windows derive from it, and the annual and pension data services
// where they fit.
//
//   class TMABadatszForm : public forms::TAdatszolgForm {
//       TMABadatszForm() : TAdatszolgForm("Havi adó/Havi adóbevallás adatszolgáltatás", "MAB") {
//           OlvasottTablak = {&DM1->TableMAB00, ...};
//           FormCreate();
//       }
//       std::string FajlnevMinta(const std::string& cgKod) const override {
//           return cgKod + "_" + HonapKetJegy(MaskEdit1) + "_" + Jelleg() + ".xml";
//       }
//       void Futtatas() override { XmlFajlIras([&](files::XmlIro& iro) { ... }); }
//   };
//
// When shown: the month defaults to the latest month of the payroll, the folder ADATSZLG/<year>/<kind>
// beside the year's data is made (a level that cannot be made: "<path> mappa nem hozható létre." in
// an "Üzenetkezelő" box, the folder stays empty), the file name is built (empty when the current
// company is not in Cegek) and the run button set: enabled exactly while the month, the folder and
// the file name hold text (and what Kitoltve of the window adds). Leaving a month field turns "07"
// into "7" and refuses a month outside 1 to 12 ("Ilyen hónap nem létezik!"). Enter in a field of tag 0
// moves on; in a field of tag 1 it goes to the window's first button that may be pressed ("Lekérdezés"
// before anything is collected), else to "Adatszolg." when that is enabled: focused, never pressed.
//
// The run writes through files/KimenoFajl.h: the file appears whole or not at all, readable by its
// owner only; a failure shows "Hiba történt a(z) <file> fájl írása során..." with the cause. A file
// of the same name is replaced without a question: the window shows the name it writes, and running
// the data service again for the same month is how a declaration is corrected.
#pragma once

#include "data/AblakTablai.h"

#include "engine/Table.h"
#include "files/XmlIro.h"
#include "forms/KodBevitel.h"
#include "ui/Button.h"
#include "ui/MaskEdit.h"

#include <QDialog>

#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QFormLayout;
class QLineEdit;
class QProgressBar;

namespace forms {

class TAdatszolgForm : public QDialog {
    Q_OBJECT
  public:
    // fajta: the last level of the output folder ("MAB").
    TAdatszolgForm(const QString& caption, std::string fajta, QWidget* parent = nullptr);
    ~TAdatszolgForm() override;

    ui::MaskEdit* MaskEdit1;    // "Hónap :", mask "99;0; ", tag 0
    QComboBox* ComboBox1;       // "Jelleg :", tag 1
    QLineEdit* Edit1;           // "Adatszolgáltatás könyvtára :", read-only, ends in "/"
    ui::Button* BitBtn5;        // "..."
    QLineEdit* Edit4;           // "Fájlnév :", the full path, read-only
    ui::Button* BitBtn1;        // "Adatszolg."
    ui::Button* BitBtn2;        // "Kilépés" (Esc)
    QProgressBar* ProgressBar1; // the run's progress

    // Tables opened read-only while the window is open (Cegek is always among them), and tables
    // opened as they are; all closed, and their read-only flag restored, when it closes.
    std::vector<engine::Table*> OlvasottTablak;
    std::vector<engine::Table*> EgyebTablak;
    // A window without the kind of declaration (set before FormCreate): no "Jelleg :" row.
    bool VanJelleg = true;
    // Buttons of the window's own before "Adatszolg." in the bottom row (set before FormCreate).
    std::vector<QWidget*> ElsoGombok;
    // The window's code fields (forms/KodBevitel.h): while one holds an unknown code the window is
    // not filled in (its buttons say why) and "Adatszolg." refuses.
    std::vector<KodBevitel*> KodMezok;

    // --- handlers
    void FormCreate(); // after the window's own fields: the rows below them, the keys, the tables
    virtual void FormShow();
    void FajlnevFrissit();
    virtual void NyomtatasMehet();
    virtual bool Kitoltve() const;
    // Why "Adatszolg." is disabled (Kitoltve false), for its tooltip: the first thing missing.
    virtual std::string TiltasOka() const;
    void BitBtn1Click();
    void BitBtn5Click();
    void SzerkesztesExit(ui::MaskEdit* honap);

    // The kind chosen ("E", "H2").
    std::string Jelleg() const;
    // The folder of Edit1 and the file of Edit4.
    std::string Konyvtar() const;
    std::string Fajlnev() const;

  protected:
    // The file name after the folder, for the company found in Cegek (its CG_KOD); empty while the
    // window's fields do not name a file yet.
    virtual std::string FajlnevMinta(const std::string& cgKod) const = 0;
    // The month default (the latest month of the payroll); a window may default otherwise.
    virtual void HonapAlapertek();
    // The run's work, between the disabled button and the hourglass and their end.
    virtual void Futtatas() = 0;

    // Writes the file of Edit4 through the XML line writer, then "Az adatszolgáltatás fájl
    // elkészült."; false after a failure (its message shown). The progress bar is 0 again after it.
    bool XmlFajlIras(const std::function<void(files::XmlIro&)>& iras);

    // A row of the window's own: the caption and the control, below the month.
    void Sor(const QString& caption, QWidget* w);
    // A month field as MaskEdit1 (mask "99;0; "), with its check on leaving; placed by Sor.
    ui::MaskEdit* HonapMezo(const QString& caption, const char* name, int tag);
    // Before a run: false, the first unknown code's refusal told, while a code field holds one.
    bool KodokRendben();
    // The first unknown code's refusal, empty when none.
    std::string KodHiba() const;
    // A month's text padded in front with "0" to two characters ("3" -> "03", "" -> "00").
    static std::string HonapKetJegy(const ui::MaskEdit* honap);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

  private:
    void FormClose();
    void Valtozas(); // a month or the kind changed: the file name and the run button again

    std::string fajta_;
    QFormLayout* sorok_;
    std::vector<ui::MaskEdit*> honapok_;
    data::AblakTablai megnyitott_;
    bool shown_ = false;
    bool kilepes_ = false;
};

} // namespace forms
