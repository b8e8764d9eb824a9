// The cost allocation "Összesítő listák/Költségfelosztás" (its menu item is hidden): one month; the
// run fills the work table "List_KoltsFeloszt" (summaries/KoltsFeloszt.h) and previews the landscape
// report "Költségfelosztás": the items with their shares of the employer's charges, grouped by job
// number with the group's sums, and the sums of the whole list.
#pragma once

#include "data/MunkaTabla.h"
#include "forms/ListForm.h"

#include <array>
#include <memory>

namespace summaries {

class TList_KoltsFelosztQRForm : public forms::TListQRForm {
  public:
    // The sums of the footer bands: OSSZEG and the shares, in the report's column order.
    static constexpr std::array<const char*, 10> kOsszegMezok = {
        "OSSZEG", "MTBJ_EB",  "MTBJ_EBP", "MTBJ_NYB", "MMAJ",
        "MMNYPV", "MSTART10", "MSTART20", "MSZAKKEP", "MKORBIZJAR"};
    using Osszegek = std::array<double, kOsszegMezok.size()>;

    explicit TList_KoltsFelosztQRForm(engine::DataSet* adatok = nullptr);

    report::Label* QRLabel10; // the month
    std::array<report::Label*, 15> QRDBText{};
    report::GroupBand* QRGroup1;
    report::Band* QRBand4;    // the group footer
    report::Label* QRLabel40; // the group's job number
    std::array<report::Label*, kOsszegMezok.size()> Csoport{};
    report::Band* QRBand5; // the summary
    std::array<report::Label*, kOsszegMezok.size()> Mind{};
    Osszegek CsoportOsszeg{}, MindOsszeg{};

    void QuickRep1BeforePrint() override;
    void QRBand2BeforePrint() override;

  private:
    std::string munkaszam_; // of the group being printed
};

class TList_KoltsFelosztForm : public forms::TListForm {
    Q_OBJECT
  public:
    explicit TList_KoltsFelosztForm(QWidget* parent = nullptr);
    ~TList_KoltsFelosztForm() override;

    ui::NumEdit* CurrencyEdit1; // the month

    bool KoltsFelosztTablaLetrehoz();
    bool KoltsFelosztGyujt();
    void BitBtn1Click() override;

  private:
    std::unique_ptr<data::MunkaTabla> munkatabla_;
};

} // namespace summaries
