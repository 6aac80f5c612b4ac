// The Spanish texts (es): each key of strings/texts.hpp, said for performers.
#include "strings/string_table.hpp"

namespace velkor {

extern const Translation kSpanish[];
extern const std::size_t kSpanishCount;

const Translation kSpanish[] = {
    {TextKey::AppName, "VELKOR"},
};
const std::size_t kSpanishCount = sizeof(kSpanish) / sizeof(kSpanish[0]);

}  // namespace velkor
