#include "files/XmlIro.h"

#include "files/Kodolas.h"

namespace files {

namespace {

// Printable ASCII without a character the encoding changes ("&", "<", ">", and '"' in an
// attribute): Windows-1250 has every such character at its ASCII code.
bool Valtozatlan(std::string_view s, bool attributum) {
    for (const char c : s)
        if (c < 0x20 || c > 0x7E || c == '&' || c == '<' || c == '>' || (attributum && c == '"'))
            return false;
    return true;
}

} // namespace

void XmlIro::Kodolva(std::string_view szoveg, bool attributum, std::string_view nev, std::string_view eazon) {
    if (Valtozatlan(szoveg, attributum))
        sor_ += szoveg;
    else
        sor_ += XmlSzoveg(szoveg, attributum, ertesitesek_, Hely{std::string(nev), std::string(eazon)});
}

void XmlIro::Deklaracio() {
    fajl_.Ir("<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n");
}

void XmlIro::Nyit(std::string_view nev,
                  const std::vector<std::pair<std::string, std::string>>& attributumok) {
    std::string sor = "<" + std::string(nev);
    for (const auto& [a, v] : attributumok)
        sor += " " + a + "=\"" + XmlSzoveg(v, true, ertesitesek_, {std::string(nev), a}) + "\"";
    sor += ">\r\n";
    fajl_.Ir(sor);
}

void XmlIro::Zar(std::string_view nev) {
    sor_.assign("</");
    sor_ += nev;
    sor_ += ">\r\n";
    fajl_.Ir(sor_);
}

void XmlIro::Elem(std::string_view nev, std::string_view ertek, std::string_view eazon, bool zaro) {
    sor_.assign("<");
    sor_ += nev;
    if (!eazon.empty()) {
        sor_ += " eazon=\"";
        Kodolva(eazon, true, nev, eazon);
        sor_ += '"';
    }
    sor_ += '>';
    Kodolva(ertek, false, nev, eazon);
    if (zaro) {
        sor_ += "</";
        sor_ += nev;
        sor_ += '>';
    }
    sor_ += "\r\n";
    fajl_.Ir(sor_);
}

void XmlIro::XmlElem(std::string_view nev, std::string_view ertek, std::string_view eazon, bool kotelezo,
                     bool zaro) {
    if (kotelezo || !ertek.empty())
        Elem(nev, ertek, eazon, zaro);
}

void NyomtatvanyokKezdet(XmlIro& iro) {
    iro.Deklaracio();
    iro.Nyit("nyomtatvanyok", {{"xmlns", kNyomtatvanyNevter}});
}

void NyomtatvanyokVege(XmlIro& iro) {
    iro.Zar("nyomtatvanyok");
}

void NyomtatvanyKezdet(XmlIro& iro, const NyomtatvanyFej& fej) {
    iro.Nyit("nyomtatvany");
    iro.Nyit("nyomtatvanyinformacio");
    iro.Elem("nyomtatvanyazonosito", fej.azonosito);
    iro.Nyit("adozo");
    iro.Elem("nev", fej.nev);
    iro.Elem("adoszam", fej.adoszam);
    if (fej.adoazonosito)
        iro.Elem("adoazonosito", *fej.adoazonosito);
    iro.Zar("adozo");
    if (fej.munkavallalo) {
        iro.Nyit("munkavallalo");
        iro.Elem("nev", fej.munkavallalo->first);
        iro.Elem("adoazonosito", fej.munkavallalo->second);
        iro.Zar("munkavallalo");
    }
    if (fej.idoszak) {
        iro.Nyit("idoszak");
        iro.Elem("tol", fej.idoszak->first);
        iro.Elem("ig", fej.idoszak->second);
        iro.Zar("idoszak");
    }
    iro.Zar("nyomtatvanyinformacio");
    iro.Nyit("mezok");
}

void NyomtatvanyVege(XmlIro& iro) {
    iro.Zar("mezok");
    iro.Zar("nyomtatvany");
}

} // namespace files
