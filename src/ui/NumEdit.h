// The numeric edit: a right-aligned edit for amounts, hours and days. Empty means no value (a NULL
// field), which is distinct from 0. Reads its text as a Hungarian clerk writes a number (the decimal
// comma, thousands grouped by a blank or ".": common/SzamOlvasas.h) and shows the decimal comma.
#pragma once

#include <QLineEdit>
#include <optional>

namespace ui {

class NumEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(int Tag READ Tag WRITE SetTag)
  public:
    explicit NumEdit(QWidget* parent = nullptr);

    int Tag() const { return tag_; }
    void SetTag(int t) { tag_ = t; }

    // Decimal places shown; -1 (the default) shows as many as the value has.
    void SetDecimals(int d);
    // Every typed character stays: the window checks the text when the field is left and refuses a
    // wrong one with a message, instead of the edit dropping keys so that "1e15" becomes "115".
    void SetSzabadBevitel();
    int Decimals() const { return decimals_; }

    // nullopt when the edit is empty or holds no number (with no decimals: no whole number).
    std::optional<double> Value() const;
    void SetValue(std::optional<double> v);

    static QString Format(double v, int decimals);
    static std::optional<double> Parse(const QString& text, bool egesz = false);

  private:
    int tag_ = 0;
    int decimals_ = -1;
    bool szabad_ = false;
};

} // namespace ui
