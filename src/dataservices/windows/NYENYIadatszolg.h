// "Szerviz/NYENYI adatszolgáltatás": the pension insurance data service of the current company for
// the program year. The user picks a range of workplaces and of employee numbers ("Munkahely (F2) :",
// "Dolgozó (F2) :", defaults from the payroll, names beside them), "Lekérdezés" collects the record
// set (NyenyiLekerdezes.h) into the grid, the records can be added ("Felvitel", Ins), changed
// ("Módosít", F12) and deleted ("Törlés", Del) and are saved ("Rögzítés", then sorted into place) or
// given up ("Mégsem", Esc); "Adatszolg." asks for the target folder and writes "NY<company>.xml"
// (NyenyiXmlIras.h). Nothing is stored: closing the window discards the records, so it asks first.
//
// The range fields are those of the lists (forms::TListForm); the record set is an in-memory table
// shown in an editable grid whose cells open only while a record is being added or changed.
// "Adatszolg." works only after a collection that succeeded; a new collection over records changed
// by hand asks before it replaces them.
#pragma once

#include "dataservices/NyenyiRekordok.h"
#include "forms/ListForm.h"
#include "forms/RacsBezaras.h"
#include "ui/DBEditGrid.h"

namespace dataservices {

class TNYENYIadatszolgForm : public forms::TListForm {
    Q_OBJECT
  public:
    explicit TNYENYIadatszolgForm(QWidget* parent = nullptr);
    ~TNYENYIadatszolgForm() override;

    ui::MaskEdit *MaskEdit1, *MaskEdit2; // workplace from, to (tag 3)
    ui::MaskEdit *MaskEdit5, *MaskEdit6; // employee number from, to (tag 5)
    // BitBtn1 "Lekérdezés" and BitBtn2 "Kilépés" are the frame's.
    ui::Button* BitBtn5;  // "Felvitel" (Ins)
    ui::Button* BitBtn6;  // "Módosít" (F12)
    ui::Button* BitBtn11; // "Rögzítés"
    ui::Button* BitBtn7;  // "Törlés" (Del)
    ui::Button* BitBtn3;  // "Adatszolg."
    ui::Button* BitBtn9;  // "Mégsem"
    NyenyiRekordTabla RX_TableNYENYIadatsz;
    ui::DataSource* DataSource1;
    ui::DBEditGrid* DBGrid1;

    void BitBtnClick(int tag);
    void BitBtn1Click() override;   // NyenyiLekerdezes
    void NyomtatasMehet() override; // "Lekérdezés": every range field filled, no record open
    void NyenyiXmlIras();
    void DataSource1StateChange();
    bool FormCloseQuery();
    // A record being added or changed.
    bool Szerkesztes() const;

  protected:
    void reject() override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    bool FormKeyDown(int key);
    void Torles();
    void Megsem();
    void Rogzites();
    void Elrendez();

    bool gyujtve_ = false; // the last collection succeeded: "Adatszolg." may run
    bool kezzel_ = false;  // the records were changed by hand since the collection
    bool tbKifHely_ = false;
    forms::RacsBezaras bezaras_;
};

// The menu's entry point.
void NYENYIadatszolgMegnyit();

} // namespace dataservices
