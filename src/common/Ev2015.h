// The figures of the 2015 tax year that the program holds as constants rather than reading them from
// the value sets: the income tax rate, the social contribution tax and its reliefs, the fixed EHO
// deduction, the multiplier of fringe benefits, the EKHO split, the relief caps, the minimum-base
// factors. The payroll's steps, the monthly return's derived cells, the annual forms and the summaries
// all read them here, so that a later year changes this one file. A rate the clerk may change is a
// value-set parameter ("17", "23", "52", ...) and is read there, never copied here. The rounding of
// every rate is common/Kulcs.h.
//
// Rates are fractions (0.16 is 16 %) unless the name says percent. Code writes `common::ev::kSzjaKulcs`.
#pragma once

namespace common {

namespace ev2015 {

// The tax year these figures belong to.
inline constexpr int kEv = 2015;

// --- personal income tax: the advance, the separately taxed incomes, the dividends, the annual forms
inline constexpr double kSzjaKulcs = 0.16; // personal income tax rate

// --- social contribution tax: the rate and the monthly return's reliefs, each a share of the base
inline constexpr double kSzochoKulcs = 0.27;
inline constexpr double kSzocho125Kedvezmeny = 0.125; // row 679 of the return
inline constexpr double kSzocho135Kedvezmeny = 0.135; // row 680
inline constexpr double kSzocho20Kedvezmeny = 0.2;    // row 681, and row 644 of the START card
inline constexpr double kSzocho10Kedvezmeny = 0.1;    // row 643 of the START card

// --- contributions
inline constexpr double kEhoLevonasSzazalek = 14; // 326: the EHO percent an item must carry (SF_EHOSZAZLEV)
inline constexpr double kBkjSzorzo = 1.19;        // 334, 334A, 334B: fringe benefits taxed at 119 %
inline constexpr double kMinAlapNapok = 30;       // the minimum bases count the month as 30 days
inline constexpr double k342Napok =
    30; // 342 of a part month: the monthly amount / 30 a day (6 930 / 30 = 231)
inline constexpr double kMinAlap304Szorzo = 1.5;   // 304 and 706A/707A: 150 % of the minimum wage
inline constexpr double kMinAlap330Szorzo = 1.125; // 330 and 351: 112.5 % of the minimum wage
inline constexpr double kMinAlap700Szorzo = 1;     // 700A/701A: the minimum wage itself
inline constexpr double kEvaAlap7Szorzo = 0.04;    // EVA subject, employment kind "7": share of the 360 base
inline constexpr double kEvaAlap8Szorzo = 0.1;     // EVA subject, employment kind "8": share of the 360 base

// --- pension items
inline constexpr double k300AKulcs = 0.15; // 300A: 15 % of the 220A items

// --- EKHO (items 320A-320C, 340A-340C, from the 282A items)
inline constexpr double kEkho320A = 0.095; // employee, not a pensioner
inline constexpr double kEkho320B = 0.039;
inline constexpr double kEkho320C = 0.016;
inline constexpr double kEkho340C = 0.111; // employee who is a pensioner
inline constexpr double kEkho340A = 0.012; // payer, every employee
inline constexpr double kEkho340B = 0.188;

// --- reliefs of the social contribution tax (327x base, 328x relief)
inline constexpr double kKedvKozfoglKulcs = 0.135;       // public employee (327J/328J)
inline constexpr double kKedvGyermekgondKulcs = 0.07;    // child-care allowance (327K/328K)
inline constexpr double kKedvTeljesKulcs = kSzochoKulcs; // first phases and rehabilitation: the whole tax
inline constexpr double kKedvFelKulcs = 0.145;           // second phases, unskilled, over 55 / under 25
inline constexpr double kKedvKozfoglPlafonSzorzo = 1.3;  // cap: 130 % of the minimum wage
inline constexpr double kKedvGyermekgondPlafonSzorzo = 2;
inline constexpr double kKedvRehabPlafonSzorzo = 2;
inline constexpr double kKedvOraPlafon = 100000;      // the hour cap of a full-time (8-hour) employee
inline constexpr double kKedvOraPlafonNapiOra = 8;    // ... scaled by the daily hours over this
inline constexpr double kKedvGyesUtanPlafon = 100000; // after child-care benefit, whatever the hours

// --- hours: an hourly wage as a month's (the supplements when CG_POTLSZAMFIX is "I", the job-seeker
// certificate's wage, the job-protection relief's wage on the monthly return)
inline constexpr double kHaviOra = 174; // monthly hours of an 8-hour day
inline constexpr double kNapiOra = 8;

// --- the job-seeker certificate's net wage: the gross less 16 % tax, 10 % pension, 7 % health and
// 1.5 % labour-market contribution
inline constexpr double kLevonasokSzazalek = 34.5;

// --- net pay
inline constexpr long long kKifizetesKerekites = 5; // the amount paid out is rounded to 5 forints

} // namespace ev2015

// The year the program calculates.
namespace ev = ev2015;

} // namespace common
