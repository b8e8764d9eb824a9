// The employee printouts of the employee window: the registration certificate, the data sheet for
// the unified labour register and the master sheet. The two single-employee forms are filled from
// the company's Cegek row, the employee's Dolgozo row and the value sets; the master sheet prints
// each field of the register as stored.
#pragma once

#include "data/EvParameterek.h"
#include "engine/Dataset.h"

#include <array>
#include <string>

namespace documents {

// A field as the register stores it, as text: dates as date text ("2015.03.02"), numbers in the
// general form ("1234,5"), text as it stands; an empty field is "".
std::string MezoSzoveg(const engine::Field& f);

// A code's name in a code list of the value sets ("2" employment qualities, "N" sex, "1" wage
// forms); "" for a code the list does not have.
std::string ErtekkeszletNev(const data::EvParameterek& p, const std::string& tipus, const std::string& kod);

// The employer's block both single-employee forms print. Without the company's row, every text is
// empty.
struct MunkaltatoAdat {
    std::string cegNev, cegVaros, cegUtca, cegIrsz, cegAdoszam;
};
MunkaltatoAdat MunkaltatoKitolt(const engine::DataSet* ceg);

// "Munkáltatói igazolás a munkavállaló nyilvántartásba vételéről".
struct NyilvTartVetAdat : MunkaltatoAdat {
    std::string mondat; // the certificate sentence, with the entry date (nothing without one)
    std::string torzsszam, nev, varos, utca, irsz, szulhely, szulido, anyjaNev, taj, adoaz;
    std::string alkalmazas; // the name of the employment quality (value sets, type "2")
    std::string belepes;
    std::string kelt; // "......................... 2015. ............hó ......nap", "" without a year text
};
NyilvTartVetAdat NyilvTartVetKitolt(const engine::DataSet* ceg, const engine::DataSet& dolgozo,
                                    const data::EvParameterek& p);

// "Adatlap az Egységes Munkaügyi Nyilvántartásba történő bejelentésekhez".
struct EgysMunkugyNyilvAdat : MunkaltatoAdat {
    std::string torzsszam, nev, nem, allampolgarsag, szulhely, szulido, anyjaNev, taj;
    std::string belepes, kilepes, munkaido, hetiOra, alapber, berforma;
    std::string datum; // "2015. ............hó ......nap", "" without a year text
};
EgysMunkugyNyilvAdat EgysMunkugyNyilvKitolt(const engine::DataSet* ceg, const engine::DataSet& dolgozo,
                                            const data::EvParameterek& p);

// The master sheet: its entries two to a line, left and right, each a caption and the field printed
// after it (a period prints its second field after " - "). Under the last line's "Lakhely :" (the
// town) the form prints the street address and the postcode on two lines of their own.
struct TorzslapMezo {
    const char* felirat = nullptr; // nullptr: nothing on this side
    const char* mezo = nullptr;
    const char* mezo2 = nullptr;
};
struct TorzslapSor {
    TorzslapMezo bal, jobb;
};
extern const std::array<TorzslapSor, 27> kTorzslapSorok;
std::string TorzslapErtek(const engine::DataSet& dolgozo, const TorzslapMezo& m);

} // namespace documents
