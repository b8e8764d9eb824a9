// The words the clerk reads are spelt right: every string literal of the program's sources (captions,
// titles, messages, the printed forms' texts) is read for the misspellings once found in them, "ü" or
// "ö" where the word has "ű" or "ő", a missing accent or letter, an English word in a Hungarian text.
// The word list names the misspellings once found; the second scan reads every word of the texts with
// the Hungarian dictionary of hunspell, which must know it or find it among the words kept below.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The misspelt word (as the scan reads it, in small letters) and the word it stands for.
const std::map<std::string, std::string> kHibak = {
    {"adóelöleg", "adóelőleg"},
    {"egyszerüsített", "egyszerűsített"},
    {"gyüjtő", "gyűjtő"},
    {"jogcimen", "jogcímen"},
    {"kettös", "kettős"},
    {"kifzetőhely", "kifizetőhely"},
    {"kitáró", "kizáró"},
    {"konyvtar", "könyvtár"},
    {"költségtérités", "költségtérítés"},
    {"költségtéritése", "költségtérítése"},
    {"külfölfön", "külföldön"},
    {"lizing", "lízing"},
    {"magánszemélyektöl", "magánszemélyektől"},
    {"megszünés", "megszűnés"},
    {"néküli", "nélküli"},
    {"osztalékelöleg", "osztalékelőleg"},
    {"penz", "pénz"},
    {"tevékenységböl", "tevékenységből"},
    {"törzsszam", "törzsszám"},
    {"önáló", "önálló"},
    {"örökbebogadott", "örökbefogadott"},
    {"östermelői", "őstermelői"},
    {"öszevont", "összevont"},
    {"öszzevont", "összevont"},
    {"összge", "összege"},
    {"birósági", "bírósági"},
    {"cimén", "címén"},
    {"felhsznált", "felhasznált"},
    {"felhsználó", "felhasználó"},
    {"kontrol", "kontroll"},
    {"modosító", "módosító"},
    {"munkaidóben", "munkaidőben"},
    {"szervíz", "szerviz"},
    {"tagdij", "tagdíj"},
    {"torolhető", "törölhető"},
    {"túllépese", "túllépése"},
    {"vegkielégítés", "végkielégítés"},
    {"végkielégités", "végkielégítés"},
    {"virusmentes", "vírusmentes"},
    {"befizetetés", "befizetés"},
    {"jövedelemek", "jövedelmek"},
    {"péztárkód", "pénztárkód"},
    {"bitosításban", "biztosításban"},
    {"kezdenényező", "kezdeményező"},
    {"egéb", "egyéb"},
    {"edóelőleg", "adóelőleg"},
    {"bérjövedeleme", "bérjövedelme"},
    {"önállótevékenységből", "önálló tevékenységből"},
    {"bizosított", "biztosított"},
    {"bizosító", "biztosító"},
    {"fennállássa", "fennállása"},
    {"melleti", "melletti"},
    {"erdekképvis", "érdekképvis"},
    {"adóbevalásból", "adóbevallásból"},
    {"mindíg", "mindig"},
    {"dolhozónk", "dolgozónk"},
    {"vállakozói", "vállalkozói"},
    {"házastásam", "házastársam"},
    {"adómgállapítást", "adómegállapítást"},
    {"péntrár", "pénztár"},
    {"bevallésok", "bevallások"},
    {"página", "oldal"},
    {"exportando", "exportálás"},
    {"fentiak", "fentiek"},
};
// Phrases once found in the texts the clerk reads (English ones, a word misspelt that is a field's name
// elsewhere), with their mending.
const std::map<std::string, std::string> kKifejezesek = {
    {"Zip File", "Zip fájl"},
    {"Error exporting report", "Hiba történt a lista exportálásakor!"},
    {"összevont adoalap", "összevont adóalap"},
    {"Rendszeres Jogcim", "Rendszeres jogcím"},
    {"Cég néve", "Cég neve"},
    {"Szabadsag keret", "Szabadság keret"},
    // An abbreviation the dictionary does not read (capitals only): the register's is "TEÁOR".
    {"TEAOR ", "TEÁOR "},
    {" TEAOR", " TEÁOR"},
    // A comma before the clause, and after the clause that opens the sentence.
    {"elő ami", "elő, ami"},
    {"mezőt ami", "mezőt, ami"},
    {"nem létesít az ezen", "nem létesít, az ezen"},
    // The clerk's own cancel, a count of files: no capital inside a sentence.
    {"A Felhasználó", "A felhasználó"},
    {"Fájl sikeresen", "fájl sikeresen"},
    // Names of tables and of another engine's settings in what the clerk reads: the data in words.
    {"(KonSP)", "az átvétel mezőmegfeleltetése"},
    {"(Berminimum)", "a minimálbérek és garantált bérminimumok"},
    {"Dolgozo tábla", "a dolgozók adatai"},
    {"BDE verzió", "SQLite változat"},
    {"BDE CONFIGURATION", "a program beállítófájlja"},
    {"PrivateDir", "az év adatkönyvtára"},
    {"NetFileDir", "az év adatkönyvtára"},
};

// Small letters, the Hungarian capitals too.
std::string Kisbetus(std::string s) {
    static const std::pair<const char*, const char*> kNagy[] = {{"Á", "á"}, {"É", "é"}, {"Í", "í"},
                                                                {"Ó", "ó"}, {"Ö", "ö"}, {"Ő", "ő"},
                                                                {"Ú", "ú"}, {"Ü", "ü"}, {"Ű", "ű"}};
    for (const auto& [n, k] : kNagy)
        for (size_t i = s.find(n); i != std::string::npos; i = s.find(n, i))
            s.replace(i, std::string(n).size(), k);
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// The string literals of a source's text, without its comments and its #include lines.
std::vector<std::string> Literalok(const std::string& t) {
    std::vector<std::string> v;
    size_t i = 0;
    while (i < t.size()) {
        if (t.compare(i, 2, "//") == 0) {
            i = t.find('\n', i);
        } else if (t.compare(i, 2, "/*") == 0) {
            i = t.find("*/", i);
            i = i == std::string::npos ? i : i + 2;
        } else if (t.compare(i, 8, "#include") == 0) {
            i = t.find('\n', i);
        } else if (t[i] == '\'') {
            // A character literal ('"' among them).
            i += t[i + 1] == '\\' ? 4 : 3;
        } else if (t[i] == '"') {
            std::string s;
            for (++i; i < t.size() && t[i] != '"'; ++i) {
                if (t[i] == '\\') {
                    ++i; // the escaped character is no letter of a word ("\rA" is "A")
                    s += ' ';
                    continue;
                }
                s += t[i];
            }
            v.push_back(s);
            ++i;
        } else {
            ++i;
        }
        if (i == std::string::npos)
            break;
    }
    return v;
}

// The words of a text: runs of letters (ASCII and the bytes of UTF-8's accented ones); a name with
// digits or "_" in it (a field, "FO_TAGDIJ") is one word, no word of a text.
std::vector<std::string> Szavak(const std::string& s) {
    std::vector<std::string> v;
    std::string w;
    for (const char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_' ||
            u >= 0x80) {
            w += c;
        } else if (!w.empty()) {
            v.push_back(w);
            w.clear();
        }
    }
    if (!w.empty())
        v.push_back(w);
    return v;
}

// A string literal of the program's sources and the file it stands in (relative to src/).
struct ProgramSzoveg {
    std::string fajl, szoveg;
};

// Every string literal of the program's sources (.cpp and .h below src/), as they are on disk now:
// read once for the tests of this run.
const std::vector<ProgramSzoveg>& ProgramSzovegei() {
    static const std::vector<ProgramSzoveg> v = [] {
        std::vector<ProgramSzoveg> sz;
        for (const auto& f : fs::recursive_directory_iterator(PELONAR_SRC_DIR)) {
            const std::string ext = f.path().extension().string();
            if (!f.is_regular_file() || (ext != ".cpp" && ext != ".h"))
                continue;
            std::ifstream in(f.path(), std::ios::binary);
            std::stringstream ss;
            ss << in.rdbuf();
            const std::string fajl = fs::relative(f.path(), PELONAR_SRC_DIR).string();
            for (std::string& l : Literalok(ss.str()))
                sz.push_back({fajl, std::move(l)});
        }
        return sz;
    }();
    return v;
}

TEST(Helyesiras, NoKnownMisspellingInTheTextsOfTheProgram) {
    std::vector<std::string> talalatok;
    for (const auto& [fajl, l] : ProgramSzovegei()) {
        for (const auto& [rossz, jo] : kKifejezesek)
            if (l.find(rossz) != std::string::npos)
                talalatok.push_back(fajl + ": \"" + rossz + "\" (" + jo + ") in \"" + l + "\"");
        for (const std::string& w : Szavak(l))
            if (const auto h = kHibak.find(Kisbetus(w)); h != kHibak.end())
                talalatok.push_back(fajl + ": \"" + w + "\" (" + h->second + ") in \"" + l + "\"");
    }
    EXPECT_GT(ProgramSzovegei().size(), 10000u) << "the sources were read";
    std::string lista;
    for (const std::string& t : talalatok)
        lista += t + "\n";
    EXPECT_TRUE(talalatok.empty()) << lista;
}

// Whether a number's reading begins with a vowel: "egy" (1), "ezer" (1553, the form's number), "egymillió",
// "öt..." (5, 50, 500); "tíz", "száz" (10, 108) do not. A number with a leading zero is read either way.
bool MaganhangzovalOlvasott(const std::string& szam) {
    if (szam.empty() || szam[0] == '0')
        return false;
    return szam[0] == '5' || (szam[0] == '1' && szam.size() % 3 == 1);
}

// The article before a word or a number read with a vowel is "az" ("az előző évi", "az 1553-as
// bevallás", "az 1508-13 lapra"), before any other "a"; a text that names a value not known in advance
// writes "a(z)". Read over every literal: "a" or "A" as a word of its own, then a number read with a
// vowel or a word beginning with a small vowel.
TEST(Helyesiras, TheArticleBeforeAVowelIsAz) {
    static const char* const kMaganhangzok[] = {"a", "e", "i", "o", "u", "á", "é",
                                                "í", "ó", "ö", "ő", "ú", "ü", "ű"};
    const auto betu = [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u >= 0x80;
    };
    std::vector<std::string> talalatok;
    for (const auto& [fajl, l] : ProgramSzovegei()) {
        for (size_t i = 0; i + 2 < l.size(); ++i) {
            if ((l[i] != 'a' && l[i] != 'A') || l[i + 1] != ' ' || (i > 0 && betu(l[i - 1])))
                continue;
            const std::string utana = l.substr(i + 2);
            size_t jegyek = 0;
            while (jegyek < utana.size() && utana[jegyek] >= '0' && utana[jegyek] <= '9')
                ++jegyek;
            bool hibas = MaganhangzovalOlvasott(utana.substr(0, jegyek));
            for (const char* m : kMaganhangzok)
                hibas = hibas || (jegyek == 0 && utana.rfind(m, 0) == 0);
            if (hibas)
                talalatok.push_back(fajl + ": \"" + l.substr(i, 20) + "\" in \"" + l + "\"");
        }
    }
    std::string lista;
    for (const std::string& t : talalatok)
        lista += t + "\n";
    EXPECT_TRUE(talalatok.empty()) << lista;
}

// The words hunspell's Hungarian dictionary does not know that are right as they stand: abbreviations
// of captions and printed labels (its dot follows), proper names, the names of files, fonts and
// keys, the words of the mixed-case query builder, and the few English words no clerk reads (the
// search window's English language, a SQLite message matched, a developer's dump).
const std::set<std::string> kElfogadott = {
#include "HelyesirasElfogadott.inc"
};

// A code point of a UTF-8 text and its length in bytes (a broken sequence is read byte by byte).
std::pair<char32_t, size_t> KodPont(const std::string& s, size_t i) {
    const auto b = static_cast<unsigned char>(s[i]);
    const size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    if (n == 1 || i + n > s.size())
        return {b, 1};
    char32_t c = b & (0x7F >> n);
    for (size_t k = 1; k < n; ++k)
        c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    return {c, n};
}

bool Betu(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           (c >= 0xC0 && c <= 0x17F && c != 0xD7 && c != 0xF7);
}
bool Kisbetu(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 0xDF && c <= 0xFF && c != 0xF7) ||
           (c >= 0x100 && c <= 0x17F && c % 2 == 1);
}

// Literals that are no text by their shape: an address ("http://"), a name without a space in plain
// letters (a table, a field, a control, a file, a font), a query (its keywords in capitals, or
// capitalised as the query builder writes them).
bool NemSzoveg(const std::string& l) {
    if (l.find("://") != std::string::npos)
        return true;
    const bool ascii =
        std::all_of(l.begin(), l.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii && l.find(' ') == std::string::npos)
        return true;
    static const std::set<std::string> kSql = {"SELECT",  "FROM",   "WHERE",  "JOIN",   "INSERT", "UPDATE",
                                               "DELETE",  "CREATE", "PRAGMA", "VALUES", "AND",    "OR",
                                               "BY",      "SET",    "AS",     "CASE",   "WHEN",   "SAVEPOINT",
                                               "RELEASE", "Select", "From",   "Where",  "And",    "Order"};
    for (const std::string& w : Szavak(l))
        if (kSql.count(w))
            return true;
    return false;
}

// The words of a text that the dictionary reads: runs of letters, without those whose shape makes them
// a name or a code (a digit or "_" in them, no small letter, a capital after a small one) or a part of
// one (after "-", "%", "/", ":", "&", "<" or "."; before "=" or "("), and single letters.
std::vector<std::string> NyelviSzavak(const std::string& l) {
    std::vector<std::string> v;
    size_t i = 0;
    char32_t elozo = 0;
    while (i < l.size()) {
        auto [c, n] = KodPont(l, i);
        if (!Betu(c) && !(c >= '0' && c <= '9') && c != '_') {
            elozo = c;
            i += n;
            continue;
        }
        const size_t eleje = i;
        bool nev = false, kicsi = false, nagyKicsiUtan = false, voltKicsi = false;
        size_t betuk = 0;
        while (i < l.size()) {
            std::tie(c, n) = KodPont(l, i);
            if (!Betu(c) && !(c >= '0' && c <= '9') && c != '_')
                break;
            if (!Betu(c))
                nev = true;
            else if (Kisbetu(c))
                kicsi = voltKicsi = true;
            else if (voltKicsi)
                nagyKicsiUtan = true;
            ++betuk;
            i += n;
        }
        const char32_t utana = i < l.size() ? KodPont(l, i).first : 0;
        const bool resz = std::u32string_view(U"-%/:&<.").find(elozo) != std::u32string_view::npos ||
                          utana == '=' || utana == '(';
        if (!nev && kicsi && !nagyKicsiUtan && !resz && betuk > 1)
            v.push_back(l.substr(eleje, i - eleje));
        elozo = c;
    }
    return v;
}

// The words hunspell does not know of those given, one a line.
std::set<std::string> Ismeretlenek(const std::set<std::string>& szavak) {
    const fs::path be = fs::temp_directory_path() / ("pelonar-szavak-" + std::to_string(::getpid()) + ".txt");
    {
        std::ofstream o(be, std::ios::binary);
        for (const std::string& w : szavak)
            o << w << "\n";
    }
    std::set<std::string> ki;
    if (FILE* p = ::popen(("hunspell -d hu_HU -l < '" + be.string() + "'").c_str(), "r")) {
        char sor[512];
        while (std::fgets(sor, sizeof sor, p)) {
            std::string w(sor);
            while (!w.empty() && (w.back() == '\n' || w.back() == '\r'))
                w.pop_back();
            if (!w.empty())
                ki.insert(w);
        }
        ::pclose(p);
    }
    fs::remove(be);
    return ki;
}

TEST(Helyesiras, TheHungarianDictionaryKnowsEveryWordOfTheTexts) {
    if (std::system("hunspell -d hu_HU -l < /dev/null > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "hunspell with its Hungarian dictionary (hunspell-hu) is not installed: "
                        "the texts are not read with the dictionary";
    std::map<std::string, std::string> hol; // a word and the first text it stands in
    for (const auto& [fajl, l] : ProgramSzovegei())
        if (!NemSzoveg(l))
            for (const std::string& w : NyelviSzavak(l))
                hol.emplace(w, fajl + ": \"" + l + "\"");
    std::set<std::string> szavak;
    for (const auto& [w, _] : hol)
        szavak.insert(w);
    EXPECT_GT(szavak.size(), 2500u) << "the sources were read";
    // A known word and a misspelt one through the same pipe: the dictionary answers.
    EXPECT_EQ(Ismeretlenek({"munkáltató", "mindíg"}), std::set<std::string>{"mindíg"});
    std::string lista;
    for (const std::string& w : Ismeretlenek(szavak))
        if (!kElfogadott.count(w))
            lista += w + "  (" + hol[w] + ")\n";
    EXPECT_TRUE(lista.empty()) << "Words the dictionary does not know:\n" << lista;
    std::string folosleges;
    for (const std::string& w : kElfogadott)
        if (!hol.count(w))
            folosleges += w + " ";
    EXPECT_TRUE(folosleges.empty()) << "Kept words no text holds any more: " << folosleges;
}

// The texts that name a field to the clerk name it by its caption: a message or caption (a text with
// a Hungarian word in it, no query) holds no field name ("DG_NAPIKOTORA", "K30_S1D").
TEST(Helyesiras, NoTextNamesAFieldByItsInternalName) {
    std::vector<std::string> talalatok;
    for (const auto& [fajl, l] : ProgramSzovegei()) {
        if (NemSzoveg(l) ||
            std::all_of(l.begin(), l.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
            continue;
        for (const std::string& w : Szavak(l)) {
            const size_t a = w.find('_');
            const bool mezoNev =
                a != std::string::npos && a > 0 && a + 1 < w.size() &&
                std::none_of(w.begin(), w.end(), [](char c) { return c >= 'a' && c <= 'z'; });
            if (mezoNev)
                talalatok.push_back(fajl + ": " + w + " in \"" + l + "\"");
        }
    }
    std::string lista;
    for (const std::string& t : talalatok)
        lista += t + "\n";
    EXPECT_TRUE(talalatok.empty()) << lista;
}

} // namespace
