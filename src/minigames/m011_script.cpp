// The stir-fry script of a dish: one ingredient step a line, "food start length [stirs]".
#include "engine/io/files.h"
#include "minigames/m011_stir_frying.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace marevo {
namespace {

constexpr const char* kScriptFile = "game/text/m011_%d.txt";

// Each field is read as the C library reads a number: a leading integer, or a leading decimal.
sFoodData parseLine(const std::string& line) {
    sFoodData record;
    std::istringstream fields(line);
    std::string field;
    for (int i = 1; i <= 4 && fields >> field; ++i) {
        switch (i) {
            case 1: record.foodId = std::atoi(field.c_str()); break;
            case 2: record.start = static_cast<float>(std::strtod(field.c_str(), nullptr)); break;
            case 3: record.length = static_cast<float>(std::strtod(field.c_str(), nullptr)); break;
            case 4: record.extra = std::atoi(field.c_str()); break;
        }
    }
    return record;
}

}  // namespace

std::vector<sFoodData> parseFoodData(const std::string& text) {
    std::vector<sFoodData> records;
    size_t begin = 0;
    while (begin < text.size()) {
        const size_t end = text.find('\n', begin);
        const size_t stop = end == std::string::npos ? text.size() : end;
        records.push_back(parseLine(text.substr(begin, stop - begin)));
        if (end == std::string::npos) break;
        begin = end + 1;
    }
    return records;
}

std::vector<sFoodData> M011::getFoodDataFormTXT(int dishId) {
    char name[64];
    std::snprintf(name, sizeof name, kScriptFile, dishId);
    const std::optional<std::string> text = Files::instance().readRequired(name);
    if (!text) return {};
    return parseFoodData(*text);
}

}  // namespace marevo
