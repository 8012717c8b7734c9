#pragma once
// Blackjack's services that the rest of the program asks.
namespace blackjack {

// The dealer's seat at a table of n seats: the middle one, n div 2 + 1.
int dealerseat(int n);
// The bank is broke: some seat other than the dealer holds 20,000 chip units or more. Only
// asks; emptying the bank is the rules' business.
bool dealerbroke();

}  // namespace blackjack
