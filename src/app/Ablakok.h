// The windows of the other subsystems, wired into the main window's menu and dispatcher. Each
// window that arrives adds one line to AblakokBekotese, as payment places and workplaces do:
//   w.CegekAblak = [] { ui::RunModal<masterdata::TTorzskezCegekForm>(); };
//   w.DolgozoAblak = [] { ui::RunModal<masterdata::TTorzskezDolgozoForm>(); };
//   w.SzamfejtAblak = [](int mod) { payroll::TSzamfejtForm f; f.SzamfejtBeallit(mod); ui::ShowModal(f); };
#pragma once

namespace app {

class TFomenuForm;

void AblakokBekotese(TFomenuForm& w);

} // namespace app
