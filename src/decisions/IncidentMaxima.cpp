#include "decisions/IncidentMaxima.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<char, std::int16_t>, 14> kMaxima{{
    {'A', 0},
    {'B', 3},
    {'C', 6},
    {'D', 3},
    {'E', 6},
    {'F', 10},
    {'G', 3},
    {'H', 127},
    {'I', 4},
    {'J', 5},
    {'K', 4},
    {'L', 5},
    {'M', 4},
    {'N', 63},
}};

}  // namespace

QStringList IncidentEntries() {
    QStringList entries{QString()};
    for (const auto& [letter, maximum] : kMaxima) {
        entries.append(QString(QLatin1Char(letter)));
    }
    return entries;
}

std::int16_t IncidentMaximum(const QString& entry) {
    for (const auto& [letter, maximum] : kMaxima) {
        if (entry == QLatin1Char(letter)) {
            return maximum;
        }
    }
    return 0;
}

bool IncidentHasNoRange(const QString& entry) {
    return entry == QLatin1String("A");
}
