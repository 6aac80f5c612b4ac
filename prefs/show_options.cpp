#include "prefs/show_options.hpp"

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
}

}  // namespace velkor
