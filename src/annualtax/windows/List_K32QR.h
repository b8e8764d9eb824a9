// The printed K32, the employer's annual certificate of the contributions deducted from an
// employee, one page a row of the list's query: the income liable to contributions and the pension
// contribution's upper limit (I), three insured periods (II), two periods of earlier years (III),
// two child-care periods (IV) and the ten periods free of contribution in five columns of two rows
// (V). The form's title stands in the page header; page numbers run on over the employees.
//
// The texts are those of the form version it prints, typos and all, not the program year's.
#pragma once

#include "annualtax/windows/KListaQR.h"

namespace annualtax {

inline constexpr const char* kK32Urlap = "K32/2004";
inline constexpr const char* kK32Cim =
    "A munkáltató adatszolgáltatása a magánszemélyektől 2004. évben levont járulékokról";
inline constexpr const char* kK32MentesCim = "A járulékfizetési kötelezettség alól mentes időtartamok:";

class TList_K32QRForm : public TKListaQRForm {
  public:
    TList_K32QRForm();
};

} // namespace annualtax
