/*
 * Places a certificate's labels on one band, top to bottom, keeping in y_ the top of the last line
 * begun. Each method either starts a new line through Kovetkezo or writes at a given y. Magassag
 * gives the height that covers everything placed.
 */
#include "documents/windows/MunkigNyomtatvany.h"

#include "common/SegedUnit.h"
#include "report/Report.h"

namespace documents {

Nyomtatvany::Nyomtatvany(report::Band& band, std::string elotag, double ertekX, double sorMagas)
    : band_(band), elotag_(std::move(elotag)), ertekX_(ertekX), sorMagas_(sorMagas), y_(-sorMagas) {}

double Nyomtatvany::Kovetkezo() {
    y_ += sorMagas_;
    return y_;
}

void Nyomtatvany::Kihagy() {
    y_ += sorMagas_ / 2;
}

report::Label* Nyomtatvany::Szoveg(const std::string& szoveg, double x, double y, double szeles) {
    return band_.AddLabel(elotag_ + std::to_string(100 + n_++), szoveg, x, y, szeles, sorMagas_);
}

report::Label* Nyomtatvany::Cim(const std::string& szoveg) {
    report::Label* l = Szoveg(szoveg, 0, Kovetkezo(), band_.ParentReport().BandWidth());
    l->Bold = true;
    return l;
}

report::Label* Nyomtatvany::Sor(const std::string& felirat) {
    const double y = Kovetkezo();
    Szoveg(felirat, 0, y, ertekX_ - 1);
    return Szoveg("", ertekX_, y, band_.ParentReport().BandWidth() - ertekX_);
}

report::Label* Nyomtatvany::Bekezdes(const std::string& szoveg, double x, double szeles, int sorok) {
    report::Label* l = Szoveg(szoveg, x, Kovetkezo(), szeles);
    l->WordWrap = true;
    l->Height = sorMagas_ * sorok;
    // The cursor ends on the paragraph's last line. With 5 mm lines and sorok = 3 starting at 20,
    // y_ becomes 30 and the next line starts at 35.
    y_ += sorMagas_ * (sorok - 1);
    return l;
}

void Nyomtatvany::Alairas(const std::string& alatta, double x, double y) {
    report::Label* pont = Szoveg("..................................................", x, y, 70);
    pont->Alignment = report::Align::Center;
    report::Label* l = Szoveg(alatta, x, y + sorMagas_, 70);
    l->Alignment = report::Align::Center;
    // The cursor only moves down, so signatures side by side at one y take the line under it once.
    if (y_ < y + sorMagas_)
        y_ = y + sorMagas_;
}

std::string DatumMezoSzoveg(const engine::DataSet& ds, const char* mezo) {
    const engine::Field& f = ds.FieldByName(mezo);
    return f.IsNull() ? std::string() : common::DatumSzoveg(f.AsDate());
}

} // namespace documents
