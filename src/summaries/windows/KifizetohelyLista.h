// The selection window of the lists of one payment date per payment place (the payment list, the
// cash denomination list): "Kifizetés dátuma :" (the latest payment date of the whole payroll when
// it opens) and a payment place range (the smallest and largest stored); Enter in the to field
// goes to the run button.
#pragma once

// forms/ListForm.h comes first: moc reads the engine's headers only after Qt's.
#include "forms/ListForm.h"
#include "summaries/Cimletjegyzek.h"
#include "summaries/SzamfejtValasztas.h"

class QLabel;

namespace summaries {

class TKifizetohelyListForm : public forms::TListForm {
    Q_OBJECT
  public:
    TKifizetohelyListForm(const QString& caption, const char* name, QWidget* parent = nullptr);

    ui::DateEdit* DateEdit1;             // the payment date
    ui::MaskEdit *MaskEdit3, *MaskEdit4; // payment places from, to
    QLabel *Label7, *Label8;             // their names

    engine::Date KifizDatum() const;
    KodTartomany Kifizetohelyek() const;
};

} // namespace summaries
