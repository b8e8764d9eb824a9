// A folder of the other payroll program written by a test: company 5 in the company list, its
// parameters, and its employee file with every source field a mapping names (or those of the target
// fields given; as wide as the target field, at least 40 characters) and the four status fields. A
// number field's source is a dBase number field, or a character field where the test says so.
#pragma once

#include "DBaseIro.h"

#include "data/TableDefs.h"
#include "masterdata/import/SigmaniAtvitel.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace importtest {

class SigmaniMappaIro {
  public:
    using Adatok = std::map<std::string, std::string>; // target field -> source text

    // csak: the target fields whose source fields the employee file has (empty: every one the
    // mapping names), as a file of another version of the other program lacks some. karakteres: the
    // number fields whose source is a character field.
    SigmaniMappaIro(std::filesystem::path mappa, const std::vector<masterdata::import::KonSPSor>& konsp,
                    const std::vector<std::string>& csak = {},
                    const std::vector<std::string>& karakteres = {})
        : mappa_(std::move(mappa)) {
        DbfIr(mappa_ / "CEGEK.DBF",
              {{"SORSZAM", 'C', 5}, {"D_CEGNEV", 'C', 40}, {"D_UGYINTEZ", 'C', 30}, {"D_TELEFON", 'C', 20}},
              {{"    5", "Őrség Fűrészüzem Kft.", "Szűcs Írisz", "06-94-123-456"}});
        std::vector<DbfMezo> kparam;
        for (const char* f : {"CEG1", "ADOSZAM", "TBTORZS", "BANK", "KSH", "CIRSZ", "CCIM", "CUTCA",
                              "ASZOLGNEV", "ASZOLGTEL", "EVAZON", "TEAOR", "FOTEV"})
            kparam.push_back({f, 'C', 40});
        DbfIr(mappa_ / "5" / "KPARAM.DBF", kparam,
              {{"Őrség Fűrészüzem Kft.", "13579241-2-18", "", "", "", "9941", "Őriszentpéter",
                "Városszer utca 5.", "", "", "", "16.10", "Fűrészárugyártás"}});
        const auto& def = data::TablaDefinicio("Dolgozo").fields;
        for (const masterdata::import::KonSPSor& s : konsp) {
            if (!csak.empty() && std::find(csak.begin(), csak.end(), s.pelomezo) == csak.end())
                continue;
            const engine::FieldDef& fd = *std::find_if(
                def.begin(), def.end(), [&](const engine::FieldDef& f) { return f.name == s.pelomezo; });
            mezok_.push_back(s.pelomezo);
            if (fd.type == engine::FieldType::String ||
                std::find(karakteres.begin(), karakteres.end(), s.pelomezo) != karakteres.end())
                forras_.push_back({s.sigmmezo, 'C', std::max(fd.size, 40)});
            else if (fd.type == engine::FieldType::Date)
                forras_.push_back({s.sigmmezo, 'D', 8});
            else
                forras_.push_back({s.sigmmezo, 'N', 12});
        }
        mezok_.push_back("SZHAKTIP");
        forras_.push_back({"SZHAKTIP", 'C', 2});
        for (const char* f : {"SZHAKKEZD", "SZHAKVEGE", "SZHAKVALT"}) {
            mezok_.push_back(f);
            forras_.push_back({f, 'D', 8});
        }
    }

    // An employee of the usual kind: category 1, monthly wage, eight hours, workplace 000001.
    static Adatok Alap(int i, const std::string& nev) {
        char t[6];
        std::snprintf(t, sizeof t, "%05d", i);
        return {{"DG_TORZSSZAM", t},           {"DG_NEV", nev},
                {"DG_BELEPDAT", "20100301"},   {"DG_ADOAZ", "8123456786"},
                {"DG_SZULDAT", "19800101"},    {"DG_MHKOD", "000001"},
                {"DG_BERFORM", "1"},           {"DG_ALKMIN", "1"},
                {"DG_ALAPBER", "250000"},      {"DG_NAPIKOTORA", "8"},
                {"DG_HETIKOTORA", "40"},       {"DG_MUNKAREND", "1"},
                {"DG_VAROS", "Őriszentpéter"}, {"DG_KOZTER", "Árpád"},
                {"DG_KOZTERJEL", "út"},        {"DG_IRSZ", "9941"}};
    }

    // Thirty names: Hungarian letters, and the last three with other Central European ones.
    static const std::vector<std::string>& HarmincNev() {
        static const std::vector<std::string> n = {
            "Őri Győző",      "Szűcs Írisz",   "Kovács Ödön",    "Tóth Ágnes",     "Nagy Éva",
            "Horváth Ürsula", "Kiss Ünőke",    "Szabó Úrsula",   "Varga Őrs",      "Molnár Ábel",
            "Németh Réka",    "Farkas Zsófia", "Balogh Lőrinc",  "Papp Tünde",     "Takács Ferenc",
            "Juhász Margit",  "Lakatos Dénes", "Mészáros Ilona", "Oláh Béla",      "Simon Erzsébet",
            "Rácz Gyöngyi",   "Fekete Zoltán", "Szilágyi Márta", "Török Bálint",   "Fehér Józsefné",
            "Balázs Tímea",   "Gál Sándor",    "Schäfer Jürgen", "Weiß Hannelore", "Dvořák Jiří",
        };
        return n;
    }

    // The employee file of company 5.
    void Dolgozok(const std::vector<Adatok>& dolgozok) const {
        std::vector<DbfSor> sorok;
        for (const Adatok& d : dolgozok) {
            DbfSor sor;
            for (const std::string& m : mezok_) {
                const auto it = d.find(m);
                sor.push_back(it == d.end() ? "" : it->second);
            }
            sorok.push_back(sor);
        }
        DbfIr(mappa_ / "5" / "DOLGOZO.DBF", forras_, sorok);
    }

    const std::filesystem::path& Mappa() const { return mappa_; }

  private:
    std::filesystem::path mappa_;
    std::vector<std::string> mezok_; // target field (or status field) of each source field
    std::vector<DbfMezo> forras_;
};

} // namespace importtest
