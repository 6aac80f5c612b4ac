#pragma once
// The show options: choices beyond the eleven settings, each off until the performer turns it
// on, on the one SHOW OPTIONS page. One table lists them (kShowOptions): a new option is one row
// there and its reading where it acts; the page builds a switch for every row.
//
// Contract:
// - Every option is stored as a boolean under a key of its own, never one of the eleven settings
//   keys; a key never written, or holding another kind, reads off.
// - An option that needs something of the phone (vibration) says so in its row; the page shows it
//   disabled with its reason where the phone cannot, and the stored value stays as it was.
// - Read at the moment of use, as the settings are: no cache.
// - The reveal styles (kRevealStyleOptions) are one choice: set() turning one on turns the others
//   off; where a damaged store holds more than one on, the first in the table counts.
#include <array>
#include <string_view>

#include "prefs/settings_store.hpp"
#include "strings/string_table.hpp"

namespace velkor {

enum class ShowOption {
    /// At the zero-touch lock, a private double vibration where the tilt or the turn lay near a
    /// border, so that the performer can shake and enter the card again.
    NearBorderWarning,
    /// The suit bands shifted by half a band: no turn at all lies in the middle of diamonds.
    DiamondsStraightAhead,
    /// The card revealed as an ordinary photo in a photo viewer.
    PhotoReveal,
    /// The card rubbed into view by the spectator's finger on the dark screen.
    ScratchReveal,
    /// The card developing over several seconds, like an instant photo.
    SlowDevelopReveal,
    /// The entered card stands for a position 1 to 52; the card at that position in the
    /// performer's stack is revealed.
    MemorisedDeck,
};

/// What an option needs of the phone to do anything.
enum class OptionNeeds { Nothing, Vibration };

struct ShowOptionRow {
    ShowOption option;
    /// Its short name, in the page's view identifiers (swOption_NAME).
    std::string_view name;
    /// The store key, outside the eleven settings.
    std::string_view key;
    /// The row's caption and hint in the string table (strings/texts.hpp).
    TextKey title;
    TextKey hint;
    OptionNeeds needs;
};

inline constexpr std::array<ShowOptionRow, 6> kShowOptions = {{
    {ShowOption::NearBorderWarning, "nearBorder", "optionNearBorderWarning", TextKey::OptionNearBorder,
     TextKey::OptionNearBorderHint, OptionNeeds::Vibration},
    {ShowOption::DiamondsStraightAhead, "diamondsAhead", "optionDiamondsStraightAhead",
     TextKey::OptionDiamondsAhead, TextKey::OptionDiamondsAheadHint, OptionNeeds::Nothing},
    {ShowOption::PhotoReveal, "photoReveal", "optionPhotoReveal", TextKey::OptionPhotoReveal,
     TextKey::OptionPhotoRevealHint, OptionNeeds::Nothing},
    {ShowOption::ScratchReveal, "scratchReveal", "optionScratchReveal", TextKey::OptionScratchReveal,
     TextKey::OptionScratchRevealHint, OptionNeeds::Nothing},
    {ShowOption::SlowDevelopReveal, "developReveal", "optionSlowDevelopReveal", TextKey::OptionSlowDevelop,
     TextKey::OptionSlowDevelopHint, OptionNeeds::Nothing},
    {ShowOption::MemorisedDeck, "memorisedDeck", "optionMemorisedDeck", TextKey::OptionMemorisedDeck,
     TextKey::OptionMemorisedDeckHint, OptionNeeds::Nothing},
}};

/// The reveal styles other than the veil: at most one of them is on.
inline constexpr std::array<ShowOption, 3> kRevealStyleOptions = {
    ShowOption::PhotoReveal, ShowOption::ScratchReveal, ShowOption::SlowDevelopReveal};

/// The row of an option.
const ShowOptionRow& showOptionRow(ShowOption option);

class ShowOptions {
  public:
    explicit ShowOptions(SettingsStore& settings) : settings_(settings) {}
    bool isOn(ShowOption option) const;
    /// Only a deliberate touch on the page calls this.
    void set(ShowOption option, bool on);

  private:
    SettingsStore& settings_;
};

}  // namespace velkor
