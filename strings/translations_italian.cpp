// The Italian texts (it): each key of strings/texts.hpp, said for performers.
#include "strings/string_table.hpp"

namespace velkor {

extern const Translation kItalian[];
extern const std::size_t kItalianCount;

const Translation kItalian[] = {
    {TextKey::AppName, "VELKOR"},
};
const std::size_t kItalianCount = sizeof(kItalian) / sizeof(kItalian[0]);

}  // namespace velkor
