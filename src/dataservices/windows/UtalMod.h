// The items to be transferred to third parties: the company table Utal edited row by row in a grid
// (forms::TRacsKarbantartoForm), with the pay code's name looked up beside the code, and the
// current row's code and name under the grid. The link to the employees (UT_DOLGKAPCS) is picked
// from the employee table's columns, shown with their captions. The amounts are the last transfer items
// list's; the next run of the list replaces them.
#pragma once

#include "forms/RacsKarbantartoForm.h"
#include "ui/DBControls.h"

namespace dataservices {

class TUtalModForm : public forms::TRacsKarbantartoForm {
    Q_OBJECT
  public:
    explicit TUtalModForm(QWidget* parent = nullptr);

    ui::DBText *DBText1, *DBText2; // the current row's UT_JCKOD and UT_szarmJCNEV

  protected:
    void AlsoSavElhelyez(int top, int width) override;
    // The link is kept as the employee table's column it names; one that names none is refused.
    void RogzitesElott() override;
};

// The menu's entry point.
void UtalModMegnyit();

} // namespace dataservices
