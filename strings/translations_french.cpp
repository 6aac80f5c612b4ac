// The French texts (fr): each key of strings/texts.hpp, said for performers.
#include "strings/string_table.hpp"

namespace velkor {

extern const Translation kFrench[];
extern const std::size_t kFrenchCount;

const Translation kFrench[] = {
    {TextKey::AppName, "VELKOR"},
};
const std::size_t kFrenchCount = sizeof(kFrench) / sizeof(kFrench[0]);

}  // namespace velkor
