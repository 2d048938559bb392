// Who a sheet is for ("Arkusz dla"): one person, as sheets always were, or a class, in groups
// ("Grupa A", "Grupa B", …) or one version per pupil of a class list. Every version of a class
// sheet is drawn from the same options and as hard as the others (sheet_versions.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/sheet_limits.h"

namespace dudedur {

enum class Audience : uint8_t {
    kOnePerson,  // "jednej osoby"
    kGroups,     // "grup"
    kPupils,     // "uczniów z listy"
};

struct SheetAudience {
    Audience audience = Audience::kOnePerson;
    int32_t groups = kLeastGroups;    // with kGroups: kLeastGroups to kMostGroups
    std::vector<std::string> pupils;  // with kPupils: 1 to kMostPupils names, UTF-8

    // The versions the sheet has: 1 for one person.
    int32_t VersionCount() const {
        switch (audience) {
            case Audience::kOnePerson:
                return 1;
            case Audience::kGroups:
                return groups;
            case Audience::kPupils:
                return static_cast<int32_t>(pupils.size());
        }
        return 1;
    }

    friend bool operator==(const SheetAudience&, const SheetAudience&) = default;
};

// The heading of group `version` (from 0): "Grupa A", "Grupa B", …
inline std::string GroupName(int32_t version) {
    return "Grupa " + std::string(1, static_cast<char>('A' + version));
}

}  // namespace dudedur
