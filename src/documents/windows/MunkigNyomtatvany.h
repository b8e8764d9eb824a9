// The line-by-line layout of a certificate's body: captions on the left, values in a column beside
// them, wrapped paragraphs, signature lines, all in one tall band, line under line. The certificates
// of "Eseti listák/Munkáltatói igazolás" build their detail band with it.
#pragma once

#include "engine/Dataset.h"
#include "report/Band.h"
#include "report/Items.h"

#include <string>

namespace documents {

class Nyomtatvany {
  public:
    // ertekX: the left edge of the value column (mm); sorMagas: the height of a line.
    Nyomtatvany(report::Band& band, std::string elotag, double ertekX, double sorMagas = 5);

    // The top of a new line (the lines advance by one).
    double Kovetkezo();
    // Half a line of space.
    void Kihagy();
    // A bold line of its own.
    report::Label* Cim(const std::string& szoveg);
    // A caption and its value on a new line; the value label is returned.
    report::Label* Sor(const std::string& felirat);
    // A text at a position of a line already begun.
    report::Label* Szoveg(const std::string& szoveg, double x, double y, double szeles);
    // A paragraph wrapped within the width, over `sorok` lines from a new line.
    report::Label* Bekezdes(const std::string& szoveg, double x, double szeles, int sorok);
    // A dotted line at y with the caption centred under it, from x (70 mm wide); the line under y is
    // taken too.
    void Alairas(const std::string& alatta, double x, double y);

    double Magassag() const { return y_ + sorMagas_; }

  private:
    report::Band& band_;
    std::string elotag_;
    double ertekX_, sorMagas_;
    double y_ = -5; // the top of the last line begun
    int n_ = 0;
};

// A date field as date text; "" when empty.
std::string DatumMezoSzoveg(const engine::DataSet& ds, const char* mezo);

} // namespace documents
