// The rules of the employee record (`Dolgozo`): the values derived from other fields, the checks of
// single fields, and what a new employee starts with. Plain C++: the employee window calls them
// while the clerk types, the previous-year copy and the import call the leave by age.
#pragma once

#include "data/EvParameterek.h"
#include "engine/Dataset.h"
#include "engine/Value.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace masterdata {

// --- leave

// The yearly base leave by age: 20 days below 25 years, one day more at 25, 28, 31, 33, 35, 37, 39,
// 41, 43 and 45 years, 30 days from 45 on. The age is the program year minus the birth year (day and
// month play no part); no birth date (NULL or the zero date) and a birth year after the program year
// give 20 days.
int AlapszabadsagKor(const engine::Value& szuletesiDatum, int programEv);

// The leave quota of the year: previous year's leave + base leave + additional leave, an empty field
// counting as 0.
double SzabadsagKeret(const engine::Value& elozoEvi, const engine::Value& targyevi, const engine::Value& pot);

// --- family allowance

// The value-set parameter (type "0") of the family allowance for n = children + counted children:
// 1 "33", 2 "34", 3 or more "35"; empty for n of 0 or less.
std::string CsaladiKedvezmenyParameter(int n);

// The family allowance: the entitled children times the parameter of n = children + counted
// children; nullopt for n of 0 or less (the amount stays as typed). data::ParameterHiba, which names
// the parameter, when it cannot be read.
std::optional<double> CsaladiKedvezmeny(int gyermekek, int beszamitott, const data::EvParameterek& p);

// --- working hours

// The weekly hours of a five-day week.
double HetiOraszam(double napiOraszam);
// Whether an employment kind (a code of the value set "2") sets both hour fields to 0: every code
// that, compared as text, is below "1" or above "5".
bool OraszamNullazo(std::string_view alkalmazasiMinoseg);

// --- contribution liabilities ("Kötelezettségek")

// The employment kinds (codes of the value set "2") insured by the relationship itself, whatever
// the pay: full-time and part-time employment ("1", "2"), public work ("5") and a working member of
// a partnership ("6"). An assignment and an elected official ("3", "4", "9") are insured only above
// an earnings threshold and the EVA entrepreneurs ("7", "8") under rules of their own: the clerk
// sets their liabilities.
bool BiztositottAlkalmazasiMinoseg(std::string_view alkalmazasiMinoseg);
// The liabilities an insured kind carries: pension, health in kind and in cash, the employee's
// labour-market contribution and the employer's social contribution tax.
const std::vector<std::string>& AlapKotelezettsegMezok();
// The liabilities of AlapKotelezettsegMezok an employee owes by his kind: every one for an insured
// kind, none for any other. A working pensioner (DG_NYUGDIJAS "I") pays the pension contribution and
// his employer the social contribution tax, but no health or labour-market contribution is due.
std::vector<std::string> ElvartKotelezettsegek(std::string_view alkalmazasiMinoseg, bool nyugdijas);
// While a new employee is being added: each field of AlapKotelezettsegMezok "I" when he owes it by
// ElvartKotelezettsegek (his kind and the record's DG_NYUGDIJAS), "N" otherwise (the boxes follow the
// kind until the record is first saved).
void AlapKotelezettsegek(engine::DataSet& dolgozo, std::string_view alkalmazasiMinoseg);
// After the pensioner flag (DG_NYUGDIJAS) of a new employee of the kind was changed: the liabilities
// the flag decides for the kind (the health and labour-market contributions of an insured kind)
// follow the record's flag; the other boxes keep what the kind gave or the clerk ticked.
void NyugdijasKotelezettsegek(engine::DataSet& dolgozo, std::string_view alkalmazasiMinoseg);
// An employee who arrives without liabilities (an import whose file has no such fields, or leaves
// them empty): each field of AlapKotelezettsegMezok that is empty takes "I" when the employee owes it
// by ElvartKotelezettsegek, "N" otherwise; a value already there stays. Returns the fields it filled.
std::vector<std::string> HianyzoKotelezettsegekKitoltese(engine::DataSet& dolgozo);
// The employee field's caption on the employee window ("Nyugdíjjárulék"), for a message; the field's
// name when it has none.
std::string DolgozoMezoFelirat(std::string_view mezo);

// --- the codes of the data services

// The codes an employment kind (value set "2") implies for the data services, where the code lists
// fix one by their meaning: "Adatsz. Alk. min." (DG_ALKMINADATSZ, value set "G") and "Adatsz. NYENYI
// jogv. kód." (DG_NYENYIJOGVKOD, value set "L"), both "20" (employment) for the employment kinds "1"
// and "2", "30" (member of a partnership) for "6" and "8", "21" (sole proprietor) for "7". The lists
// have no code of their own for public work, an assignment or an elected official: empty.
const char* AdatszolgaltatasiKod(std::string_view alkalmazasiMinoseg);
// The two fields of AdatszolgaltatasiKod follow a new employee's kind: a field that is empty or
// still holds the code of the kind before (elozoMinoseg, empty at first) takes the new kind's code;
// a code the clerk chose stays.
void AdatszolgaltatasiKodok(engine::DataSet& dolgozo, std::string_view elozoMinoseg,
                            std::string_view alkalmazasiMinoseg);

// --- allowance periods (career starter, jobseeker, after child care, free enterprise zone)

struct KedvezmenyIdoszak {
    engine::Date valtas; // the change date: the start's day two years later
    engine::Date veg;    // the end: the start's day three years later, minus one day
};
// A start on 29 February has no such day two and three years later: both derived dates fall on the
// last day of February.
KedvezmenyIdoszak KedvezmenyIdoszaka(engine::Date kezdet);
// The start fields of the four allowances (DG_PKEZDOKEZD, DG_ALLASKERKEZD, DG_GYESUTANKEZD,
// DG_SZABADVALLKEZD).
const std::vector<std::string>& KedvezmenyKezdetMezok();
// After the start of an allowance was entered (kezdetMezo, one of the four): its change date and end
// from the start, each written only when that field is empty. Nothing happens without a start.
void KedvezmenyIdoszakKitolt(engine::DataSet& dolgozo, std::string_view kezdetMezo);

// --- field checks

// The leaving date must fall within the program year.
inline constexpr const char* kMsgCsakTargyevi = "Csak adott évi dátum adható meg!";
bool ProgramEvben(engine::Date d, int programEv);

// --- the new record and the saved record

// Every yes/no field of the employee record ("I"/"N"), the ones the window never shows included.
const std::vector<std::string>& IgenNemMezok();

// The defaults written wherever the field is still empty, when adding starts and again when any
// record is saved: base wage 0, daily hours 8, weekly hours 40, daily average 0, sick-leave quota 15,
// the fund supplements 0, work schedule "1", serial of the legal relationship 1.
void DolgozoAlapertek(engine::DataSet& dolgozo);

// A record that adding has just begun (the dataset in insert state): every yes/no field "N" except
// the percentage EHO deduction and the family contribution allowance ("I"); the base leave by age and
// the leave quota; the defaults; created today (ma), in the window ("M").
void UjDolgozo(engine::DataSet& dolgozo, int programEv, engine::Date ma);

// The job title of an occupation code: the occupation's name in feor (an open FEOR table), empty for
// an empty code or one that is not there.
std::string MunkakorFeorbol(engine::DataSet& feor, std::string_view feorKod);

// --- history

// Whether saving a modified employee keeps the old version: only when the saved validity start is
// set and later than the old one (an empty old start is earlier than any date).
bool ElozmenyKell(const engine::Value& regiKezdet, const engine::Value& ujKezdet);
// The end of the old version's validity: the day before the new start.
engine::Date ElozmenyVege(engine::Date ujKezdet);

} // namespace masterdata
