#include "monthlydecl/SzakkepzesiXml.h"

#include "common/FileKezelesUnit.h"
#include "common/SegedUnit.h"
#include "common/Szoveg.h"
#include "data/DataModule1.h"
#include "data/TableDefs.h"
#include "engine/Database.h"
#include "engine/Names.h"
#include "files/KimenoFajl.h"
#include "files/XmlIro.h"
#include "monthlydecl/XmlAdatok.h"

#include <cstdio>
#include <stdexcept>

namespace monthlydecl {

std::string SzakkepzesiFajlnev(const std::string& cgKod, int honap, const std::string& jelleg) {
    char ho[16];
    std::snprintf(ho, sizeof ho, "%02d", honap);
    return cgKod + "SZK_" + ho + "_" + jelleg + ".xml";
}

std::string SzakkepzesiOsszeg(data::TDM1& dm, int honap, const std::string& kod, const std::string& mezo) {
    engine::Statement st(*dm.GetDatabase(),
                         "SELECT COALESCE(SUM(" + mezo + "), 0) FROM " +
                             engine::QuoteTableName(data::CegTablaNev("Szamfejt", dm.CegKod())) +
                             " WHERE SF_HONAP = :honap AND SF_JCKOD = :kod");
    st.Bind(":honap", engine::Value(honap));
    st.Bind(":kod", engine::Value(kod));
    st.Step();
    const int64_t ezer = common::Kerekit(st.Column(0).AsFloat() / 1000.0);
    return ezer == 0 ? std::string() : std::to_string(ezer);
}

bool SzakkepzesiXmlIras(data::TDM1& dm, int honap, const std::string& fajl) {
    return files::FajlIrasa(fajl, [&](files::KimenoFajl& f, files::Ertesitesek& e) {
        const int ev = ProgramEv();
        const std::string PS = HonapElso(ev, honap), PE = HonapUtolso(ev, honap);
        auto ceg = CegSor(dm);
        if (ceg->IsEmpty())
            throw std::runtime_error("A cég nem található.");
        std::vector<std::string> hibak;
        AzonositoHibak(*ceg, "Cegek", "A cég", hibak);
        if (!hibak.empty())
            throw std::runtime_error(AzonositoHibaUzenet(hibak));
        const std::string N = Szoveg(*ceg, "CG_NEV"), T = Tarolt(*ceg, "CG_ADOSZAM"),
                          I = Tarolt(*ceg, "CG_EVADOAZ");

        files::XmlIro iro(f, e);
        files::NyomtatvanyokKezdet(iro);
        files::NyomtatvanyKezdet(iro, {"1212", N, T, I, std::nullopt, std::pair{PS, PE}});
        const auto m = [&](const std::string& eazon, const std::string& ertek) { iro.Mezo(eazon, ertek); };
        m("0A0001C001A", T);
        m("0A0001C002A", I);
        m("0A0001C004A", Tarolt(*ceg, "CG_JOGELADOSZ"));
        m("0A0001C005A", Tarolt(*ceg, "CG_CSALGAZDNYILVSZAM"));
        // A company names itself; a self-employed person by family and given names.
        if (common::Trim(I).empty()) {
            m("0A0001C010A", N);
        } else {
            m("0A0001C008A", common::VezetekNev(N));
            m("0A0001C009A", common::UtoNevek(N));
        }
        int n = 13;
        for (const char* mezo : {"CG_IRSZ", "CG_VAROS", "CG_KOZTER", "CG_KOZTERJEL", "CG_HAZSZ", "CG_EPULET",
                                 "CG_LEPCSOHAZ", "CG_EMELET", "CG_AJTO"})
            m("0A0001C0" + std::to_string(n++) + "A", Tarolt(*ceg, mezo));
        n = 24;
        for (const char* mezo :
             {"CG_LEVIRSZ", "CG_LEVVAROS", "CG_LEVKOZTER", "CG_LEVKOZTERJEL", "CG_LEVHAZSZ", "CG_LEVEPULET",
              "CG_LEVLEPCSOHAZ", "CG_LEVEMELET", "CG_LEVAJTO"})
            m("0A0001C0" + std::to_string(n++) + "A", Tarolt(*ceg, mezo));
        m("0A0001C033A", Tarolt(*ceg, "CG_UGYINT"));
        m("0A0001C034A", common::TelefonSzamjegyek(Tarolt(*ceg, "CG_TEL")));
        m("0A0001D001A", PS);
        m("0A0001D002A", PE);
        m("0B0001B001A", T);
        m("0B0001B003A", N);
        m("0B0001C001A", "X");
        m("0B0001C003A", "1");
        const std::string osszeg = SzakkepzesiOsszeg(dm, honap, kSzakkepzesiJogcim, "SF_OSSZEG");
        m("0B0001D0001CA", osszeg);
        m("0B0001E0005CA", SzakkepzesiOsszeg(dm, honap, kSzakkepzesiJogcim, "SF_JARALAP"));
        m("0B0001E0006CA", osszeg);
        m("0B0001E0011CA", osszeg);
        files::NyomtatvanyVege(iro);
        files::NyomtatvanyokVege(iro);
    });
}

} // namespace monthlydecl
