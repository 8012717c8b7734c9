#pragma once
// How the table of Blackjack and 17 und 4 looks and moves (core/tablelook.h).
#include <memory>
#include <vector>

#include "core/tablelook.h"

namespace blackjack {

std::shared_ptr<const central::TTableLook> tablelook();
// A face-down card of the human's tilts up towards him, at once at rest and by its flight's
// progress while it is dealt; another seat's tilts towards that seat by the hover level of
// its cards while the seats play; the bank's stops once every seat has played.
central::TCardNudge peeknudge(const central::TCardOnTable& card);
// A hand's value ("!" and the points, or the natural's text) at its last card once its
// second card is open, or at the human's first card while his second lies face down.
void handlabel(const central::TCardOnTable& card, std::vector<central::TCardLabel>& labels);

}  // namespace blackjack
