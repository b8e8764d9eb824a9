// Printing prepared report pages on a QPrinter (the page range and copies chosen in the printer
// set-up dialog).
#pragma once

#include "report/Report.h"

class QPrinter;

namespace forms {

// Prints the pages of printer's range (all when the range is empty) scaled to the paper; returns
// the number of pages sent.
int PrintPages(QPrinter& printer, const report::PreparedPages& pages);

} // namespace forms
