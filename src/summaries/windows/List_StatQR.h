// The labour statistics sheet "Munkaügyi adatok", printed from the one row of the work table
// "List_Stat" (summaries/Stat.h): the company's short name in the header, section 1 (headcount,
// earnings, other labour income, bonuses in thousand forints) and section 2 (hours worked), each
// cell where the return has it, printed as stored.
#pragma once

#include "forms/ListQRForm.h"

#include <map>
#include <string>

namespace summaries {

class TList_StatQRForm : public forms::TListQRForm {
  public:
    // The row: the work table in Table1 unless given.
    explicit TList_StatQRForm(engine::DataSet* adatok = nullptr);

    // The employees counted by the month whom no row of 1.1 to 1.5 takes; printed under the sheet
    // when there are any.
    int Besorolatlan = 0;

    std::map<std::string, report::Label*> Cellak; // "S11A" .. "S27A"
    report::Label* QRLabelBesorolatlan;

    void QRBand2BeforePrint() override;
};

} // namespace summaries
