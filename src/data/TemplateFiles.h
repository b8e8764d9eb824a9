// The template files as compiled into the program (generated at build time from data/templates/).
#pragma once

#include <cstddef>

namespace data::detail {

struct EmbeddedTemplateFile {
    const char* table;          // file name without ".tsv"
    const unsigned char* bytes; // the file's bytes, unchanged
    std::size_t size;
};

extern const EmbeddedTemplateFile kEmbeddedTemplateFiles[];
extern const std::size_t kEmbeddedTemplateFileCount;

} // namespace data::detail
