// The employee window: the current company's employees (`Dolgozo`), one at a time, on a head and
// twelve tab pages (masterdata/windows/DolgozoLapok.h), with the derived values and field checks of
// the employee record (masterdata/DolgozoSzabalyok.h) wired to the fields.
#pragma once

#include "forms/TorzskezForm.h"
#include "masterdata/DolgozoMentes.h"
#include "masterdata/windows/DolgozoLapok.h"

#include <functional>
#include <map>
#include <string>

class QLabel;

namespace masterdata {

// The employee documents that the window's buttons open, installed by the documents when they are
// there: the registration certificate and the labour register sheet of the employee the window
// shows, previewed at once; the master sheets' selection window, modal.
struct DolgozoDokumentumok {
    std::function<void()> nyilvantartasbaVetel;
    std::function<void()> egysMunkugyNyilv;
    std::function<void()> torzslap;
};
void SetDolgozoDokumentumok(DolgozoDokumentumok d);

class TTorzskezDolgozoForm : public forms::TTorzskezForm {
    Q_OBJECT
  public:
    explicit TTorzskezDolgozoForm(QWidget* parent = nullptr);
    ~TTorzskezDolgozoForm() override;

    ui::DBEdit* DBEdit1;          // DG_TORZSSZAM
    ui::DBDateEdit* DBDateEdit13; // DG_ERVENYKEZD
    ui::DBEdit* DBEdit2;          // DG_NEV
    // Without a tag, enabled in browse state only.
    ui::Button* BitBtnSzamfejtesek;     // "Számfejtések lekérdezése": this employee's payroll items
    ui::Button* BitBtnElozmenyek;       // "Előzmények": this employee's earlier versions
    ui::Button* BitBtnNyilvTartVet;     // "Nyilvántartásba vétel": the registration certificate
    ui::Button* BitBtnEgysMunkugyNyilv; // "Egys. Munkaügyi Nyilvántart.": the labour register sheet
    ui::Button* BitBtnTorzslap;         // "Törzslap": the master sheets

    // The control of a field (object name: the field's name, the three of the head excepted), or
    // nullptr for a field the window does not show; the name label beside a code field; the caption.
    QWidget* Vezerlo(const std::string& mezo) const;
    ui::MaskEdit* Szerkeszto(const std::string& mezo) const; // an edit or a date edit
    QLabel* NevLabel(const std::string& mezo) const;
    QLabel* Felirat(const std::string& mezo) const;

    void TableNyitZar(int mit) override;
    // The name labels; while adding or modifying also the job title from the occupation, and the
    // TAJ and passport edits' locking.
    void Frissit() override;
    // While one of the TAJ and the passport numbers is filled, the other is locked.
    void TajUtlevelEngedelyez();

  protected:
    // The employee row, and when modifying moved the validity start later its history row, in one
    // transaction; when the history row fails both are rolled back and the window stays modifying.
    bool Rogzit() override;

  private:
    void Epit();
    void GombokEpit();
    std::string Torzsszam() const;
    QWidget* MezoVezerlo(const DolgozoMezo& m, int tag);
    void SzabalyokBekotese();
    void SzabadsagKeretSzamol();
    void CsaladiKedvezmenySzamol();
    void KotelezettsegekKodSzerint(const std::string& alkalmazasiMinoseg);
    void Figyelmeztet(ui::MaskEdit* e, const std::string& uzenet);

    engine::Field& F(const char* mezo) { return Tabla.FieldByName(mezo); }
    int ProgramEv() const;

    std::map<std::string, QWidget*> vezerlok_;
    std::map<std::string, QLabel*> nevLabelek_;
    std::map<std::string, QLabel*> feliratok_;
    RegiErtekek regi_; // the record when modifying began
    // The employment kind whose standard liabilities a new record carries ("" none yet).
    std::string kotelezettsegKod_;
};

} // namespace masterdata
