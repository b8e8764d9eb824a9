// Companies: the master-data window over Cegek ("Törzskezelés/Cégek"). A new company gets its code
// from the program and its tables when it is saved; a company is never deleted. The bottom panel
// brings a company over from the previous year ("Egy cégre", "Rendsz. Jogc.") or imports one from
// the other payroll program's dBase files ("Felgyűjtés", "Adatátvitel").
//
// TorzskezCegek.cpp holds the window and the saving, TorzskezCegekElozoEv.cpp the previous year,
// TorzskezCegekSigmani.cpp the import.
#pragma once

#include "forms/TorzskezForm.h"
#include "masterdata/import/KulsoCegek.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;

namespace masterdata {

// Shown above the fields while the year has no company.
inline constexpr const char* kElsoCeg = "Még nincs cég ebben az évben. Az első céget a \"Felvitel\" gombbal "
                                        "(Ins) viheti fel: töltse ki az adatait, majd mentse a \"Rögzítés\" "
                                        "gombbal.";

// What the window needs to know of the program.
struct CegekBeallitas {
    int programEv = 0;         // the tax year (2015)
    std::string elozoEviAlias; // the previous year's alias ("QX14")
    std::string alapKonyvtar;  // the base folder: the previous year's default directory is under it
    std::function<void(const std::string&)> naplo; // the program's log (what an import dropped or made)
};

class TTorzskezCegekForm : public forms::TTorzskezForm {
    Q_OBJECT
  public:
    explicit TTorzskezCegekForm(CegekBeallitas beallitas, QWidget* parent = nullptr);

    // The edit of a field of Cegek (every field of the window has one).
    ui::DBEdit* MezoEdit(const std::string& mezo) const;
    ui::DBCheckBox* DBCheckBox1; // CG_KIVA
    ui::DBCheckBox* DBCheckBox2; // CG_POTLSZAMFIX

    // --- the bottom panel
    QGroupBox* GroupBox1; // "Előző évi adatok másolása"
    QLabel* Label15;      // the step being copied
    QLabel* Label16;      // on a year without companies: how to add the first one
    ui::Button* BitBtn12; // "Egy cégre"
    ui::Button* BitBtn13; // "Rendsz. Jogc."
    QProgressBar* ProgressBar1;
    QGroupBox* GroupBox2; // "Sigmani konverzió"
    QComboBox* ComboBox1; // the companies collected
    QLineEdit* Edit1;     // "Sigmani könyvtár :"
    ui::Button* BitBtn16; // the folder dialog of Edit1
    ui::Button* BitBtn14; // "Felgyűjtés"
    ui::Button* BitBtn15; // "Adatátvitel"
    QProgressBar* ProgressBar2;

    // --- the window's operations
    // Saves the record (Postazas): asks "Valóban végrehajtja a rögzítést?" when kerdes; a new
    // company's record, its code checked again, and its tables in one transaction (a savepoint when
    // the caller has one open). True exactly when a new company and all its tables were made.
    bool Postazas(bool kerdes);
    void Postazas() override { Postazas(true); }
    void Torles() override;
    void GombLetilt() override;
    void GombEngedelyez() override;

    // "Egy cégre": the previous year's companies to choose from, then ElozoEviCegAtvitel.
    void EgyCegreClick();
    // Brings the previous year's company elozoKod over into a new company.
    void ElozoEviCegAtvitel(const std::string& elozoKod);
    // "Rendsz. Jogc.": the shown company's recurring items from the previous year again.
    void RendszJogcClick();
    // The previous year's data directory in use ("" when there is none).
    const std::string& ElozoEviKonyvtar() const { return elozoKonyvtar_; }

    // "Felgyűjtés" (also Enter in Edit1): the companies of the folder into ComboBox1. Without a
    // folder in Edit1 the folder dialog asks for one.
    void KulsoCegekFelgyujt();
    // "Adatátvitel": the company shown in ComboBox1 imported into a new company, in one transaction.
    void SigmaniAdatmasolas();
    // The folder button beside Edit1.
    void MappaValasztas();
    // One entry in the program's log; a log that cannot be written is passed over.
    void Naplo(const std::string& szoveg);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    // Today by the program's clock (the three parts of the window stamp new companies with it).
    static engine::Date Ma();
    // A message of the transfer and the import: captioned "Üzenet", with the error icon.
    static void Hiba(const std::string& szoveg);
    void Epit();
    void AlsoPanel();
    void AlsoPanelAllapot();
    void VeglegLetilt(QWidget* w);
    bool VeglegLetiltva(QWidget* w) const { return veglegLetiltva_.count(w) > 0; }
    // Starts adding as "Felvitel" does and fills the record with the given fields; false when
    // adding was refused (no more codes).
    bool FelvitelMezokkel(const std::vector<std::pair<std::string, engine::Value>>& mezok);
    // After a rolled-back company: the window back on the stored rows, in browse.
    void Visszaallit();
    // The previous year's data directory as configured: the previous year's alias, or without it
    // the base folder's directory of that year; "" when neither exists.
    std::string ElozoEviAlapKonyvtar() const;
    // The previous year's database, asking for its folder (through the dialog seam, starting in the
    // base folder) when the default one is missing or holds none; "" when the user gave none.
    std::string ElozoEviAdatbazis();

    CegekBeallitas beallitas_;
    std::map<std::string, ui::DBEdit*> editek_;
    std::set<QWidget*> veglegLetiltva_; // controls disabled for the window's life
    std::string ujKod_;                 // the code "Felvitel" gave the new company
    std::string postHiba_;              // why the last post of the record failed
    std::string elozoKonyvtar_;
    std::string importMappa_; // the folder collected ("" before a successful collection)
    std::vector<import::KulsoCeg> kulsoCegek_;
};

// The menu's entry point: creates the window, shows it modally and frees it.
void TorzskezCegekMegnyit(const CegekBeallitas& beallitas);

} // namespace masterdata
