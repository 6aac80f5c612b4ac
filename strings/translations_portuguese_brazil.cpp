// The PortugueseBrazil texts (pt-BR): each key of strings/texts.hpp, said for performers.
#include "strings/string_table.hpp"

namespace velkor {

extern const Translation kPortugueseBrazil[];
extern const std::size_t kPortugueseBrazilCount;

const Translation kPortugueseBrazil[] = {
    {TextKey::AppName, "VELKOR"},
};
const std::size_t kPortugueseBrazilCount = sizeof(kPortugueseBrazil) / sizeof(kPortugueseBrazil[0]);

}  // namespace velkor
