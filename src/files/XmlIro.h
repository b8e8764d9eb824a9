// The XML line writer of the files for the tax authority's form-filling program (and the pension
// authority's import): Windows-1250 text, one element (or one opening or closing tag) a line, each
// line ended by CR LF, no indentation.
//
// Element and attribute names are the program's own constants and are written as they are; values
// and identifiers are escaped and encoded (files/Kodolas.h), so that a company called
// "Kovács & Társa <Kft>" gives a well-formed file that reads back unchanged. A value of printable
// ASCII without markup characters (codes, numbers, dates, most identifiers) is its own encoded text
// and is copied as it stands: a file of a few thousand employees has hundreds of thousands of them.
//
// The skeleton of a form file:
//   <?xml version="1.0" encoding="windows-1250"?>
//   <nyomtatvanyok xmlns="http://www.apeh.hu/abev/nyomtatvanyok/2005/01">
//   <nyomtatvany>  <nyomtatvanyinformacio>  <nyomtatvanyazonosito>1508A</nyomtatvanyazonosito>
//   <adozo> <nev>..</nev> <adoszam>..</adoszam> <adoazonosito>..</adoazonosito> </adozo>
//   [<munkavallalo> <nev>..</nev> <adoazonosito>..</adoazonosito> </munkavallalo>]
//   <idoszak> <tol>YYYYMMDD</tol> <ig>YYYYMMDD</ig> </idoszak>  </nyomtatvanyinformacio>
//   <mezok>  <mezo eazon="0A0001C001A">..</mezo> ...  </mezok>  </nyomtatvany>
//   ... further forms ...
//   </nyomtatvanyok>
#pragma once

#include "files/Ertesitesek.h"
#include "files/KimenoFajl.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace files {

// The namespace of the tax authority's electronic forms.
inline constexpr const char* kNyomtatvanyNevter = "http://www.apeh.hu/abev/nyomtatvanyok/2005/01";

class XmlIro {
  public:
    XmlIro(KimenoFajl& fajl, Ertesitesek& ertesitesek) : fajl_(fajl), ertesitesek_(ertesitesek) {}

    // <?xml version="1.0" encoding="windows-1250"?>
    void Deklaracio();
    // <nev a="v" ...>
    void Nyit(std::string_view nev,
              const std::vector<std::pair<std::string, std::string>>& attributumok = {});
    // </nev>
    void Zar(std::string_view nev);
    // One element line, always written: "<" nev [ eazon="..."] ">" ertek ["</" nev ">"].
    void Elem(std::string_view nev, std::string_view ertek, std::string_view eazon = {}, bool zaro = true);
    // The declaration files' element rule: the line is written when kotelezo (forced) is set or the
    // value is not empty. An opening tag is a forced element without value and closing tag
    // (XmlElem("mezok", "", "", true, false)), a closing tag the same with "/" before the name.
    void XmlElem(std::string_view nev, std::string_view ertek, std::string_view eazon, bool kotelezo,
                 bool zaro);
    // A cell: <mezo eazon="...">ertek</mezo>, left out when the value is empty.
    void Mezo(std::string_view eazon, std::string_view ertek) { XmlElem("mezo", ertek, eazon, false, true); }

    Ertesitesek& Figyelmeztetesek() { return ertesitesek_; }

  private:
    // Appends a value or an identifier, escaped and encoded, to the line being built; a notice
    // about a lost character names the element and the identifier.
    void Kodolva(std::string_view szoveg, bool attributum, std::string_view nev, std::string_view eazon);

    KimenoFajl& fajl_;
    Ertesitesek& ertesitesek_;
    std::string sor_; // the line being built, its memory kept from line to line
};

// The information block of one form ("nyomtatvanyinformacio"). The monthly forms carry every part;
// the annual certificate's forms have no taxpayer's tax identifier and no period.
struct NyomtatvanyFej {
    std::string azonosito; // "1508A", "1508M", "1558", "1212", "13M29A"
    std::string nev, adoszam;
    std::optional<std::string> adoazonosito;
    // The employee of an employee form ("1508M"): name and tax identifier.
    std::optional<std::pair<std::string, std::string>> munkavallalo;
    // The period's first and last day as YYYYMMDD (empty for an empty date).
    std::optional<std::pair<std::string, std::string>> idoszak;
};

// The declaration and the opening tag of "nyomtatvanyok" in the forms' namespace.
void NyomtatvanyokKezdet(XmlIro& iro);
// "</nyomtatvanyok>".
void NyomtatvanyokVege(XmlIro& iro);
// "nyomtatvany", the information block (its value elements forced, so written even when empty)
// and the opening "mezok": the cells follow.
void NyomtatvanyKezdet(XmlIro& iro, const NyomtatvanyFej& fej);
// "</mezok>", "</nyomtatvany>".
void NyomtatvanyVege(XmlIro& iro);

} // namespace files
