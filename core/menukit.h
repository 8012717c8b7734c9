#pragma once
// The helpers with which a game's rows of the action menu (core/actionmenu.h) build their
// buttons: caption forms, the permissions of the question, removing buttons by value, and
// the rows several games share.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/typen.h"

namespace central {

struct TGameState;

namespace menukit {

using Buttons = std::vector<std::pair<std::string, int>>;

// The three forms of a caption: "!" and a key's text, "! " and a key's text, "!" and a literal.
std::string keyed(const std::string& key);
std::string spaced(const std::string& key);
std::string lit(const std::string& s);
// A value framed by the texts of two keys.
std::string between(const std::string& before, const std::string& value, const std::string& after);
// A suit's name in the card-face style (menu link suitname; the French names without it).
std::string suit(int k);
// An amount as money when the application formats money, else as a number.
std::string money(int32_t amount);

// What a link answers, or the fallback when the link is empty.
template <class T>
T ask(const std::function<T()>& f, T fallback = T{}) {
  return f ? f() : fallback;
}

TGameState& gs();
// The permissions of the question: pick from a pile, choose a card, the menu open.
void inputs(uint8_t pick, uint8_t card, uint8_t menu);
// Buttons with their permissions; opens the menu.
void menu(uint8_t pick, uint8_t card, const Buttons& b);
// The place of the button with this value (0: none), and removing it.
int valueindex(int v);
void dropvalue(int v);
// The stack of the seat on turn, and whether it holds the card.
const typen::TSpieler& seatstack();
bool holds(const typen::TSpieler& st, int rank, int suitno);
// The local player lets the computer play for it.
bool autoplay();

// The doubling questions of Skat and Schafkopf (44 Kontra, 63 Re).
bool doublingrow(int kind);
// Drawing a card from the seat's own pile (question 124).
bool drawrow(int kind);

}  // namespace menukit
}  // namespace central
