// TFPrgrs: the small progress window of the PDF export, showing which page is being written.
#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;

namespace forms {

class TFPrgrs : public QDialog {
    Q_OBJECT
  public:
    explicit TFPrgrs(QWidget* parent = nullptr);

    QLabel* Accion;
    QProgressBar* PB;
};

} // namespace forms
