// Writes the bash completion from its template, with the words of the program's tables in
// place of @PAPER_WORDS@ ("a4 letter ...") and @FORMAT_WORDS@ ("bmp|png|...").
// Usage: gyrelith_completionwords TEMPLATE OUTPUT

#include "formatwords.h"
#include "modelfile.h"
#include "outputkinds.h"
#include "paperwords.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace {

template <class Table> std::string joined(const Table& table, const char* between) {
    std::string text;
    for (const auto& entry : table) {
        if (!text.empty())
            text += between;
        text += entry.word;
    }
    return text;
}

void replaceAll(std::string& text, std::string_view name, const std::string& value) {
    for (auto at = text.find(name); at != std::string::npos;
         at = text.find(name, at + value.size()))
        text.replace(at, name.size(), value);
}

// "|html": the extensions of the other files that --export writes.
std::string otherFiles() {
    std::string text;
    for (const OutputRow& row : OutputRows()) {
        if (row.ByExtension())
            text += std::string("|") + row.extension;
    }
    return text;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s TEMPLATE OUTPUT\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) {
        std::fprintf(stderr, "%s: cannot read '%s'\n", argv[0], argv[1]);
        return 1;
    }
    std::string completion = text.str();
    replaceAll(completion, "@PAPER_WORDS@", joined(PAPER_WORDS, " "));
    replaceAll(completion, "@FORMAT_WORDS@",
               joined(FORMAT_WORDS, "|") + "|" + joined(MODEL_FORMAT_WORDS, "|") + otherFiles());
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << completion;
    out.close();
    if (!out) {
        std::fprintf(stderr, "%s: cannot write '%s'\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
