#include "forms/RacsBezaras.h"

#include "common/Dialogs.h"
#include "ui/Vedett.h"

#include <QCloseEvent>

#include <utility>

namespace forms {

RacsBezaras::RacsBezaras(QDialog& ablak, std::function<bool()> szerkesztes, std::function<void()> megsem,
                         std::string kerdes)
    : ablak_(ablak), szerkesztes_(std::move(szerkesztes)), megsem_(std::move(megsem)),
      kerdes_(std::move(kerdes)) {}

bool RacsBezaras::Esc() {
    if (szerkesztes_())
        megsem_();
    else
        ablak_.close();
    return true;
}

bool RacsBezaras::BezarasKerdes() {
    if (!szerkesztes_())
        return common::Dlg().Confirm(kerdes_);
    if (!common::Dlg().Confirm("Félbeszakítja a műveletet?", common::MsgIcon::Exclamation))
        return false;
    megsem_();
    return true;
}

bool RacsBezaras::CloseEvent(QCloseEvent* e) {
    return ui::BezarasKerdessel(&ablak_, zarul_, e, [this] { return BezarasKerdes(); });
}

bool RacsBezaras::Reject() {
    if (zarul_)
        return true;
    if (szerkesztes_())
        ui::Vedett(&ablak_, [&] { megsem_(); });
    else
        ablak_.close();
    return false;
}

} // namespace forms
