// How a window that edits records in a grid closes: Esc gives up the record being added or changed
// and, with none open, closes the window; closing asks first: while browsing the window's own question
// (Yes closes), while a record is open "Félbeszakítja a műveletet?" (Yes gives the record up and
// closes). The table maintenance windows (TRacsKarbantartoForm) and the data service windows whose
// records live only in memory close alike through it.
//
//   void closeEvent(QCloseEvent* e) override { if (bezaras_.CloseEvent(e)) QDialog::closeEvent(e); }
//   void reject() override { if (bezaras_.Reject()) QDialog::reject(); }
#pragma once

#include <QDialog>

#include <functional>
#include <string>

class QCloseEvent;

namespace forms {

class RacsBezaras {
  public:
    // szerkesztes: a record is being added or changed; megsem gives it up.
    RacsBezaras(QDialog& ablak, std::function<bool()> szerkesztes, std::function<void()> megsem,
                std::string kerdes = "Valóban ki szeretne lépni?");

    // The Esc key: the open record given up, else the window closed (asking first). Always handled.
    bool Esc();
    // The question before closing (FormCloseQuery); false keeps the window open.
    bool BezarasKerdes();
    // closeEvent: true when the close goes on (the question answered Yes once for this close).
    bool CloseEvent(QCloseEvent* e);
    // reject (Esc that no control took): true when the dialog's own reject is to run (the close is
    // already decided); else Esc is handled here.
    bool Reject();

  private:
    QDialog& ablak_;
    std::function<bool()> szerkesztes_;
    std::function<void()> megsem_;
    std::string kerdes_;
    bool zarul_ = false;
};

} // namespace forms
