// The words the clerk reads are spelt right: every string literal of the program's sources (captions,
// titles, messages, the printed forms' texts) is read for the misspellings once found in them, "ü" or
// "ö" where the word has "ű" or "ő", a missing accent or letter, an English word in a Hungarian text.
// A word list, not a spell checker: a misspelling found later joins the list with its mending.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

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
};
// Phrases once found in the texts the clerk reads (English ones, a word misspelt that is a field's name
// elsewhere), with their mending.
const std::map<std::string, std::string> kKifejezesek = {
    {"Zip File", "Zip fájl"},
    {"Error exporting report", "Hiba történt a lista exportálásakor!"},
    {"összevont adoalap", "összevont adóalap"},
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

TEST(Helyesiras, NoKnownMisspellingInTheTextsOfTheProgram) {
    std::vector<std::string> talalatok;
    size_t literalok = 0;
    for (const auto& f : fs::recursive_directory_iterator(PELONAR_SRC_DIR)) {
        const std::string ext = f.path().extension().string();
        if (!f.is_regular_file() || (ext != ".cpp" && ext != ".h"))
            continue;
        std::ifstream in(f.path(), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        for (const std::string& l : Literalok(ss.str())) {
            ++literalok;
            for (const auto& [rossz, jo] : kKifejezesek)
                if (l.find(rossz) != std::string::npos)
                    talalatok.push_back(fs::relative(f.path(), PELONAR_SRC_DIR).string() + ": \"" + rossz +
                                        "\" (" + jo + ") in \"" + l + "\"");
            for (const std::string& w : Szavak(l))
                if (const auto h = kHibak.find(Kisbetus(w)); h != kHibak.end())
                    talalatok.push_back(fs::relative(f.path(), PELONAR_SRC_DIR).string() + ": \"" + w +
                                        "\" (" + h->second + ") in \"" + l + "\"");
        }
    }
    EXPECT_GT(literalok, 10000u) << "the sources were read";
    std::string lista;
    for (const std::string& t : talalatok)
        lista += t + "\n";
    EXPECT_TRUE(talalatok.empty()) << lista;
}

} // namespace
