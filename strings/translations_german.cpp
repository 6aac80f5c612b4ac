// The German texts (de): each key of strings/texts.hpp, said for performers.
#include "strings/string_table.hpp"

namespace velkor {

extern const Translation kGerman[];
extern const std::size_t kGermanCount;

const Translation kGerman[] = {
    {TextKey::AppName, "VELKOR"},
};
const std::size_t kGermanCount = sizeof(kGerman) / sizeof(kGerman[0]);

}  // namespace velkor
