#pragma once
// The Skat option dialog: its rule set, match length, first dealer, rule columns and
// scoring. The dialog is built in every edition (its number is part of the dialog-state
// files), so its page stands in Skat's record even where the rules are not part of the build.

namespace central {
struct TOptionPage;
}

namespace skat {

// Adds Skat's elements to its option dialog and lays them out.
void optionpage(central::TOptionPage& page);
// Puts the option page and its layout into Skat's record.
void registeroptionpage();

}  // namespace skat
