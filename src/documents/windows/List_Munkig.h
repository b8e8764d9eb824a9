// The window "Eseti listák/Munkáltatói igazolás": the workplace and employee ranges and, under
// "Lekérdezések :", the four documents an employee takes on leaving: the employer's certificate
// ("Munkaviszony megszűnése"), the maintenance data sheet ("Bírósági kötelezettségek"), the
// job-seeker's certificate ("Munkanélküli járadék") and the income certificate ("Jövedelemigazolás").
// The four buttons are enabled together when every field is filled; while a document is produced
// they and "Kilépés" rest.
#pragma once

#include "data/MunkaTabla.h"
#include "documents/Munkig.h"
#include "forms/ListForm.h"

#include <memory>
#include <string>

class QLabel;

namespace documents {

class TList_MunkigForm : public forms::TListForm {
    Q_OBJECT
  public:
    // elozoEviAdatbazis: the previous year's database file ("" none), for the job-seeker's and the
    // income certificate.
    explicit TList_MunkigForm(std::string elozoEviAdatbazis = {}, QWidget* parent = nullptr);
    ~TList_MunkigForm() override;

    ui::MaskEdit *MaskEdit1, *MaskEdit2; // workplace from, to
    ui::MaskEdit *MaskEdit5, *MaskEdit6; // employee from, to
    QLabel* Label1;                      // "Lekérdezések :"
    ui::Button* BitBtn11;                // "Munkaviszony megszűnése" (the list's run button)
    ui::Button *BitBtn12, *BitBtn13, *BitBtn14;

    MunkigBeallitas Beallitas() const;
    void NyomtatasMehet() override;

    void BitBtn11Click();
    void BitBtn12Click();
    void BitBtn13Click();
    void BitBtn14Click();
    void BitBtn1Click() override { BitBtn11Click(); }

    // The job-seeker's certificate: the work table, then its fill; false after an error was shown.
    bool MunkanelkJarTablaLetrehoz();
    bool MunkanelkJarFelgyujt();
    // The income certificate: the work table, this year's and last year's rows.
    bool JovIgTablaLetrehoz();
    bool JovIgFelgyujt();

  private:
    void Folyamat(int kesz, int osszes);
    std::string elozoEviAdatbazis_;
    std::unique_ptr<data::MunkaTabla> munkatabla_;
};

} // namespace documents
