/*
 * Builds the master-sheet band from the kTorzslapSorok table and fills it once per employee. The
 * constructor places a caption and a value label for each half of each row, plus two address
 * lines. QRBand2BeforePrint copies the current record into those labels.
 */
#include "documents/windows/List_TorzslapQR.h"

#include "data/Cimek.h"
#include "documents/Nyilvantartas.h"

namespace documents {

namespace {
// Millimetres: the two halves of the page, each a caption and its value.
constexpr double kS = 6;
constexpr double kFelirat = 40;
constexpr double kFel = 95;
} // namespace

TList_TorzslapQRForm::TList_TorzslapQRForm() : TListQRForm("List_TorzslapQRForm", "Dolgozó törzslapja") {
    QRBand1->Height = 27;
    QRBand2->ForceNewPage = true;
    int n = 30;
    double top = 2;
    for (const TorzslapSor& s : kTorzslapSorok) {
        // A half without a caption leaves its slot null, and QRBand2BeforePrint skips it.
        std::array<report::Label*, 2> sor{};
        int i = 0;
        for (const TorzslapMezo* m : {&s.bal, &s.jobb}) {
            // The left half starts at 0 mm and the right at 95 mm. Each value follows its 40 mm
            // caption and is 54 mm wide.
            const double bal = i * kFel;
            if (m->felirat) {
                QRBand2->AddLabel("QRLabel" + std::to_string(n++), m->felirat, bal, top, kFelirat);
                sor[i] = QRBand2->AddLabel("QRLabel" + std::to_string(n++), "", bal + kFelirat, top,
                                           kFel - kFelirat - 1);
            }
            ++i;
        }
        ertekek_.push_back(sor);
        top += kS;
    }
    // After N rows, top is 2 + 6·N. The street therefore lands one line below the last row and the
    // postcode one line further, both in the value column; the band height ends under the
    // postcode.
    const double lakhely = top - kS; // the last line: "Lakhely :"
    utca_ =
        QRBand2->AddLabel("QRLabel" + std::to_string(n++), "", kFelirat, lakhely + kS, kFel - kFelirat - 1);
    irsz_ = QRBand2->AddLabel("QRLabel" + std::to_string(n++), "", kFelirat, lakhely + 2 * kS, 20);
    QRBand2->Height = top + 2 * kS;
}

void TList_TorzslapQRForm::QRBand2BeforePrint() {
    const engine::DataSet& d = *Adatok;
    for (size_t i = 0; i < kTorzslapSorok.size(); ++i) {
        if (ertekek_[i][0])
            ertekek_[i][0]->Caption = TorzslapErtek(d, kTorzslapSorok[i].bal);
        if (ertekek_[i][1])
            ertekek_[i][1]->Caption = TorzslapErtek(d, kTorzslapSorok[i].jobb);
    }
    utca_->Caption = data::DolgozoUtcaCime(d);
    irsz_->Caption = MezoSzoveg(d.FieldByName("DG_IRSZ"));
    // Each print moves the dataset on, so the band repeats once per record.
    Adatok->Next();
}

} // namespace documents
