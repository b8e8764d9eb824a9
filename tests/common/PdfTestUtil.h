// Reading back PDF files in tests: the cross-reference table, objects by number, and the verdict of
// the independent readers qpdf and poppler (pdfinfo, pdftoppm).
#pragma once

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>

namespace pdftest {

struct CommandResult {
    int status = -1;
    std::string output; // stdout and stderr together
};

inline CommandResult Run(const std::string& cmd) {
    CommandResult r;
    FILE* p = popen((cmd + " 2>&1").c_str(), "r");
    if (!p)
        return r;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0)
        r.output.append(buf.data(), n);
    int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

inline std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

inline std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// qpdf --check must pass without a warning (exit 0, no repair).
inline CommandResult QpdfCheck(const std::string& file) {
    return Run("qpdf --check " + Quote(file));
}

// pdfinfo's fields by name ("Pages", "Page size", "Title"); "_status" and "_raw" added.
inline std::map<std::string, std::string> PdfInfo(const std::string& file) {
    CommandResult r = Run("pdfinfo " + Quote(file));
    std::map<std::string, std::string> info;
    info["_status"] = std::to_string(r.status);
    info["_raw"] = r.output;
    std::istringstream in(r.output);
    std::string line;
    while (std::getline(in, line)) {
        auto colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        auto value = line.substr(colon + 1);
        value.erase(0, value.find_first_not_of(' '));
        info[line.substr(0, colon)] = value;
    }
    return info;
}

// True when poppler said nothing about syntax problems.
inline bool PopplerClean(const std::map<std::string, std::string>& info) {
    const std::string& raw = info.at("_raw");
    for (const char* bad :
         {"Syntax Error", "Syntax Warning", "Internal Error", "I/O Error", "Command Line Error"})
        if (raw.find(bad) != std::string::npos)
            return false;
    return info.at("_status") == "0";
}

// The file's structure as written: startxref, the xref offsets, objects' texts by number.
struct Parsed {
    std::size_t startxref = 0;
    std::vector<std::size_t> offsets; // index k: object k (0 unused)
    int size = 0;
    std::string error;

    // Text of object n from its "n 0 obj" line to its "endobj".
    std::string Object(const std::string& file, int n) const {
        std::size_t b = offsets.at(n);
        std::size_t e = file.find("endobj", b);
        return file.substr(b, e - b);
    }
};

inline Parsed Parse(const std::string& file) {
    Parsed p;
    auto sx = file.rfind("startxref\r\n");
    if (sx == std::string::npos) {
        p.error = "no startxref";
        return p;
    }
    p.startxref = std::stoul(file.substr(sx + 11));
    if (file.compare(p.startxref, 6, "xref\r\n") != 0) {
        p.error = "startxref does not point at xref";
        return p;
    }
    std::size_t pos = p.startxref + 6;
    std::size_t eol = file.find("\r\n", pos);
    std::istringstream head(file.substr(pos, eol - pos));
    int first;
    head >> first >> p.size;
    pos = eol + 2;
    p.offsets.resize(p.size);
    for (int k = 0; k < p.size; ++k, pos += 20) {
        std::string entry = file.substr(pos, 20);
        if (entry.size() != 20 || entry.substr(18) != "\r\n") {
            p.error = "xref entry " + std::to_string(k) + " is not 20 bytes";
            return p;
        }
        p.offsets[k] = std::stoul(entry.substr(0, 10));
    }
    return p;
}

} // namespace pdftest
