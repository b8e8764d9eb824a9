// What the backup window needs from the program: the year's data directory and database, the
// closing of every table before a restore, the companies, the program's end and its clock.
#pragma once

#include "forms/MentesZipForm.h"

namespace app {

class TFomenuForm;

forms::MentesZipBeallitas MentesZipBeallitasKeszit(TFomenuForm& w);

} // namespace app
