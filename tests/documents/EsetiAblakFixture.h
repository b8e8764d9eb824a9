// The occasional lists' payroll (EsetiFixture.h) over the window fixture, for the tests that drive
// the lists' windows and read their reports.
#pragma once

#include "EsetiFixture.h"

#include "../support/FormsFixture.h"

namespace documentstest {

using EsetiAblakTest = EsetiAlap<testsupport::FormsTest>;

} // namespace documentstest
