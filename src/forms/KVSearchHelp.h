// The grid search dialog's help (TfrmKVSearchHelp) and about (TfrmKVSearchAbout) windows.
#pragma once

class QWidget;

namespace forms {

// Each shows its window modally; an error is told as "Hiba keletkezett. (004) :" / "(005) :".
void KVSugoMutat(QWidget* parent, char language);
void KVNevjegyMutat(QWidget* parent, char language);

} // namespace forms
