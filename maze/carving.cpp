#include "carving.h"

#include <algorithm>
#include <cctype>

const char* CarvingName(Carving carving) {
    switch (carving) {
    case Carving::HuntAndKill:
        return "hunt-and-kill";
    case Carving::Backtracker:
        return "backtracker";
    case Carving::Prim:
        return "prim";
    case Carving::Kruskal:
        return "kruskal";
    case Carving::Wilson:
        return "wilson";
    }
    return "hunt-and-kill";
}

std::optional<Carving> CarvingNamed(std::string_view name) {
    for (const Carving carving : kCarvings) {
        const std::string_view known = CarvingName(carving);
        if (std::equal(name.begin(), name.end(), known.begin(), known.end(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == b;
            }))
            return carving;
    }
    return std::nullopt;
}

std::string CarvingNames() {
    std::string names;
    for (const Carving carving : kCarvings) {
        if (!names.empty())
            names += ", ";
        names += CarvingName(carving);
    }
    return names;
}
