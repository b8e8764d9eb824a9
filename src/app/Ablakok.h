// The windows of the other subsystems, wired into the main window's menu and dispatcher. Each
// window that arrives adds one line to AblakokBekotese, for example:
//   w.AblakBekot("MNU_Torzsk_KH", [] { ui::RunModal<masterdata::TTorzskezKifhelyForm>(); });
//   w.AblakBekot("MNU_Torzsk_MH", [] { ui::RunModal<masterdata::TTorzskezMhelyForm>(); });
//   w.CegekAblak = [] { ui::RunModal<masterdata::TTorzskezCegekForm>(); };
//   w.DolgozoAblak = [] { ui::RunModal<masterdata::TTorzskezDolgozoForm>(); };
//   w.SzamfejtAblak = [](int mod) { payroll::TSzamfejtForm f; f.SzamfejtBeallit(mod); ui::ShowModal(f); };
#pragma once

namespace app {

class TFomenuForm;

void AblakokBekotese(TFomenuForm& w);

} // namespace app
