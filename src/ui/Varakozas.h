// A run button that reads "Várjon" and takes no click while its run lasts. When the guard goes (the
// run finished, refused or failed with an exception) the button gets its caption back and is enabled
// again, or, when the window decides that itself (a list's run button is enabled only while every
// field is filled), the window's own check `utana` runs in its place.
//
//   void TAdo_M29osszForm::BitBtn1Click() {
//       const ui::Varakozas varj(BitBtn1, [this] { NyomtatasMehet(); });
//       M29Osszesites(...);
//   }
#pragma once

#include <QAbstractButton>
#include <QPointer>
#include <QString>

#include <functional>
#include <utility>

namespace ui {

class Varakozas {
  public:
    explicit Varakozas(QAbstractButton* gomb, std::function<void()> utana = {})
        : gomb_(gomb), felirat_(gomb->text()), utana_(std::move(utana)) {
        gomb->setEnabled(false);
        gomb->setText(QStringLiteral("Várjon"));
    }
    Varakozas(const Varakozas&) = delete;
    Varakozas& operator=(const Varakozas&) = delete;
    ~Varakozas() {
        // The window may be gone when a failure closed it; the button goes with it.
        if (!gomb_)
            return;
        gomb_->setText(felirat_);
        try {
            if (utana_)
                utana_();
            else
                gomb_->setEnabled(true);
        } catch (...) {
            gomb_->setEnabled(true);
        }
    }

  private:
    QPointer<QAbstractButton> gomb_;
    QString felirat_;
    std::function<void()> utana_;
};

} // namespace ui
