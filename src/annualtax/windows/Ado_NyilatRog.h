// The employees' declarations for the annual tax: the master-data window over Nyilat, one
// declaration per employee, on seven pages.
#pragma once

#include "forms/TorzskezForm.h"

#include <string>
#include <vector>

class QLabel;

namespace annualtax {

class TAdo_NyilatRogForm : public forms::TTorzskezForm {
    Q_OBJECT
  public:
    explicit TAdo_NyilatRogForm(QWidget* parent = nullptr);

    ui::DBEdit* DBEdit1;         // NY_DGTORZSSZAM
    QLabel* Label2;              // the employee's name
    ui::DBCheckBox* DBCheckBox1; // NY_ONADOZO
    ui::DBEdit* DBEdit2;         // NY_RENYIL
    ui::DBEdit* DBEditKozterStb; // NY_S656KOZTERSTB
    ui::DBCheckBox* DBCheckBox2; // NY_S620
    ui::DBEdit* DBEdit105Nev;    // NY_S105NEV

    // "Rögzítés" also needs a decision in NY_ONADOZO: "I" or "N", not the empty field of an old row.
    bool RogzitesMehet() const override;

  private:
    ui::DBEdit* Szam(const QString& caption, const char* mezo, const char* name, int jegyek, int tag = 0);
    ui::DBEdit* Szoveg(const QString& caption, const char* mezo, const char* name, int hossz, int tag = 0);
    ui::DBDateEdit* Datum(const QString& caption, const char* mezo, const char* name);
    ui::DBCheckBox* Jelolo(const QString& caption, const char* mezo, const char* name, int tag = 0);
    void Fejlec(const QString& szoveg);
    void PostazasiCim();
};

// "Adó" / "Nyilatkozat rögzítése".
void Ado_NyilatRogMegnyit();

} // namespace annualtax
