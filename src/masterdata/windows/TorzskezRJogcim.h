// Recurring pay items: the master-data window over the company's RJogcim table, every employee's
// items in key order (employee, code, serial). The head holds the employee; three pages hold the
// item ("Általános"), its beneficiary ("Kedvezményezett") and the ledger posting ("Bérfeladás").
//
// Beyond the family's behaviour: the employee and the code are checked against Dolgozo and Jogcim
// when left and picked with F2 (no click); a new item starts with serial, amount and percent 0 (again
// before the save); the employee's name is stored with an item when it is added; the employee of an
// item cannot change. The window has no list: its list button is hidden and does nothing.
#pragma once

#include "forms/TorzskezForm.h"

namespace masterdata {

class TTorzskezRJogcimForm : public forms::TTorzskezForm {
    Q_OBJECT
  public:
    explicit TTorzskezRJogcimForm(QWidget* parent = nullptr);

    ui::DBEdit* DBEdit1;                                              // RJ_DGTORZSSZAM
    ui::DBText* DBText1;                                              // the employee's name (looked up)
    ui::DBEdit* DBEdit3;                                              // RJ_JCKOD
    ui::DBText* DBText2;                                              // the code's name (looked up)
    ui::DBEdit* DBEdit22;                                             // RJ_SORSZAM
    ui::DBEdit* DBEdit4;                                              // RJ_OSSZEG
    ui::DBEdit* DBEdit5;                                              // RJ_SZAZ
    ui::DBEdit* DBEdit6;                                              // RJ_TELJOSSZ
    ui::DBEdit* DBEdit7;                                              // RJ_MIN
    ui::DBEdit* DBEdit8;                                              // RJ_EDDIGLEVONT
    ui::DBEdit* DBEdit9;                                              // RJ_SZAMLASZ (hidden)
    ui::DBEdit* DBEdit10;                                             // RJ_HATAROZAT
    ui::DBEdit* DBEdit11;                                             // RJ_HATRALEK
    ui::DBDateEdit* DBDateEdit1;                                      // RJ_KEZD
    ui::DBDateEdit* DBDateEdit2;                                      // RJ_VEG
    ui::DBEdit *DBEdit14, *DBEdit15, *DBEdit16, *DBEdit17, *DBEdit18; // the beneficiary
    ui::DBEdit* DBEdit19;                                             // RJ_KEDVSZAMLASZ
    ui::DBEdit* DBEdit20;                                             // RJ_MUNKSZAM
    ui::DBEdit* DBEdit21;                                             // RJ_GYUJTO

  private:
    ui::DBEdit* Szam(const QString& caption, const char* mezo, const char* name);
    ui::DBDateEdit* Datum(const QString& caption, const char* mezo, const char* name, int tag);
};

} // namespace masterdata
