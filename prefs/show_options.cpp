#include "prefs/show_options.hpp"

#include <algorithm>

namespace velkor {

const ShowOptionRow& showOptionRow(ShowOption option) {
    for (const ShowOptionRow& row : kShowOptions) {
        if (row.option == option) return row;
    }
    return kShowOptions.front();  // every option has a row: the table is the list of them
}

bool ShowOptions::isOn(ShowOption option) const {
    return settings_.boolForKey(showOptionRow(option).key);
}

void ShowOptions::set(ShowOption option, bool on) {
    settings_.setBool(on, showOptionRow(option).key);
    if (!on || std::find(kRevealStyleOptions.begin(), kRevealStyleOptions.end(), option) ==
                   kRevealStyleOptions.end())
        return;
    // One reveal at a time: the touch that picks a style is the one that drops the other.
    for (const ShowOption other : kRevealStyleOptions) {
        if (other != option && isOn(other)) settings_.setBool(false, showOptionRow(other).key);
    }
}

}  // namespace velkor
