// The menu's entry points to the employee documents: each creates its window, shows it modally and
// frees it.
#pragma once

namespace documents {

void List_BerlapMegnyit(); // "Kifizetési listák" / "Bérlap"

} // namespace documents
