// The rule text, the card-set and stack texts and the option table of network play.
#include "net/netrules.h"

#include <algorithm>

#include "core/central.h"
#include "core/gamehooks.h"
#include "core/glu.h"
#include "net/netgameinterface.h"
#include "net/netz.h"
#include "platform/sys/log.h"

namespace NetGameInterface {

namespace {

// The three-digit count could say 999, but no card text is written or read past 166. Slots count
// from 1, so buffers need maxcards + 1 places.
constexpr int maxcards = 166;
// A rule text has fixed places: nine row digits at 0..8, then eight triples (kind, strength,
// substitute mark) at 9..32. Whatever follows from index 33 is the game name, so its length is
// simply the rest.
constexpr size_t rowdigits = 9, slotdigits = 24, namelength = 32;
constexpr size_t ruleshead = rowdigits + slotdigits;

// Three decimal digits; -1 when they are not.
int count3(const std::string& text) {
  // Only the first three characters are looked at, so the cards may follow directly: "007" and
  // whatever comes after it gives 7.
  if (text.size() < 3) return -1;
  int n = 0;
  for (size_t i = 0; i < 3; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    n = n * 10 + (text[i] - '0');
  }
  return n;
}

std::string digits3(int n) {
  // The clamp keeps the result at exactly three digits, which count3 relies on: 7 becomes "007".
  n = std::clamp(n, 0, 999);
  return {char('0' + n / 100), char('0' + n / 10 % 10), char('0' + n % 10)};
}

// Ranks stay below 15, so rank and suit share one character and can be separated again: rank 14 of
// suit 4 gives 14 + 60 = 74, the highest valid code; rank 1 of suit 1 gives 16, the lowest.
char cardcode(typen::TCard c) { return static_cast<char>(c.rank + 15 * c.suit); }

// A card code: rank 1..14 of suit 1..4.
bool decodecard(char ch, typen::TCard& c) {
  // Reverses cardcode: 74 % 15 = 14 and 74 / 15 = 4. Multiples of 15 have rank 0 and are refused,
  // as is everything below 16 or above 74. The tag of `c` is not touched.
  const int code = static_cast<unsigned char>(ch);
  const int rank = code % 15, suit = code / 15;
  if (rank < 1 || suit < 1 || suit > 4) return false;
  c.rank = static_cast<uint8_t>(rank);
  c.suit = static_cast<uint8_t>(suit);
  return true;
}

// The count of a card text with `width` characters a card; -1 with `why` when it is none.
int textcount(const std::string& text, size_t width, std::string& why) {
  // The checks build on each other: the length is only compared once the count is known to be
  // 0..166. Characters beyond the last card are accepted and ignored.
  const int n = count3(text);
  if (n < 0) {
    why = "die Kartenzahl ist keine dreistellige Zahl";
  } else if (n > maxcards) {
    why = "mehr als 166 Karten";
  } else if (text.size() < 3 + width * size_t(n)) {
    why = "weniger Zeichen als Karten";
  } else {
    return n;
  }
  return -1;
}

// The time limit: the one row every game has.
const central::TNetOptionRow& timerow() {
  static const central::TNetOptionRow row{"Zeitbegrenzung",
                                          {"Kein Zeitlimit", "5 Sek. pro Zug", "10 Sek. pro Zug", "15 Sek. pro Zug",
                                           "20 Sek. pro Zug", "30 Sek. pro Zug", "60 Sek. pro Zug"},
                                          1};
  return row;
}

const central::TNetOptionRow* optionrow(int row) {
  // Row 2 is answered before the game's record is consulted, so the time limit exists even with an
  // empty record. The record's second entry is skipped but still takes up its place: row 3 is
  // rows[2].
  if (row == 2) return &timerow();
  const auto& rows = central::currenthooks().netrows;
  if (row < 1 || row > 9 || size_t(row) > rows.size()) return nullptr;
  return &rows[size_t(row - 1)];
}

// The state of a slot kind digit, and back: 1 computer, 2 client, 3 host, 4 open, 5 closed,
// 6 dropped out.
constexpr uint8_t kindstate[7] = {3, 0, 1, 2, 3, 5, 4};
int kinddigit(uint8_t state) {
  static constexpr int digit[6] = {1, 2, 3, 4, 6, 5};
  return state < 6 ? digit[state] : 0;
}

}  // namespace

// --- card sets and stacks ------------------------------------------------------------------------

std::string handtotext(const typen::THand& hand) {
  const int n = std::clamp<int>(hand.anz, 0, maxcards);
  std::string t = digits3(n);
  // Cards count from 1. Each takes two characters, code and tag, so tag bits above the low eight
  // do not travel.
  for (int i = 1; i <= n; ++i) {
    t += cardcode(hand.k[i]);
    t += static_cast<char>(hand.k[i].tag & 0xFF);
  }
  return t;
}

bool texttohand(const std::string& text, typen::THand& out, std::string& why) {
  // Emptied first and filled only from the finished local hand, so a failure at a late card leaves
  // no half-read set behind.
  out = typen::THand{};
  const int n = textcount(text, 2, why);
  if (n < 0) return false;
  typen::THand h;
  for (int i = 1; i <= n; ++i) {
    // After the three count digits card 1 has its code at index 3 and its tag at 4, card 2 at 5
    // and 6.
    if (!decodecard(text[size_t(2 * i + 1)], h.k[i])) {
      why = "Karte " + std::to_string(i) + " ist keine Karte";
      return false;
    }
    h.k[i].tag = static_cast<unsigned char>(text[size_t(2 * i + 2)]);
  }
  h.anz = static_cast<int16_t>(n);
  out = h;
  return true;
}

std::string stacktotext(const typen::TSpieler& stack) {
  const int n = std::clamp<int>(stack.anz, 0, maxcards);
  std::string t = digits3(n);
  for (int i = 1; i <= n; ++i) t += cardcode(stack.slot[i].card);
  return t;
}

std::string stacktotext(int stack) { return stacktotext(glu::stacks()[stack]); }

bool texttostack(typen::TSpieler& stack, const std::string& text, std::string& why) {
  const int n = textcount(text, 1, why);
  if (n < 0) return false;
  // All cards are decoded here before the stack is written; decoding straight into the slots would
  // leave a mixed stack when a later card is refused.
  typen::TCard cards[maxcards + 1];
  for (int i = 1; i <= n; ++i) {
    if (!decodecard(text[size_t(i + 2)], cards[i])) {
      why = "Karte " + std::to_string(i) + " ist keine Karte";
      return false;
    }
  }
  for (int i = 1; i <= n; ++i) {
    // Rank and suit are copied one by one because the decoded card carries no tag; assigning the
    // whole card would overwrite the tag in the slot.
    stack.slot[i].card.rank = cards[i].rank;
    stack.slot[i].card.suit = cards[i].suit;
  }
  stack.anz = n;
  return true;
}

bool texttostack(int stack, const std::string& text, std::string& why) {
  return texttostack(glu::stacks()[stack], text, why);
}

// --- the option table ----------------------------------------------------------------------------

std::string optiontext(int row, int index) {
  const central::TNetOptionRow* r = optionrow(row);
  const int count = r ? int(r->values.size()) : 0;
  // This count is the full number of values, whereas optioncount stops at 9.
  if (index == -1) return std::to_string(count);
  if (!r || count == 0) return "";
  if (index == 0) return r->title;
  return index >= 1 && index <= count ? r->values[size_t(index - 1)] : "";
}

int optioncount(int row) {
  const central::TNetOptionRow* r = optionrow(row);
  // Capped at 9 because a row's choice travels as a single digit in the rule text.
  return r ? int(std::min<size_t>(r->values.size(), 9)) : 0;
}

int initialoption(int row) {
  const central::TNetOptionRow* r = optionrow(row);
  if (!r || r->values.empty()) return 0;
  // The empty row has been dealt with above, so the upper bound is at least 1 and the clamp is
  // valid. A starting value of 0 becomes 1.
  return std::clamp<int>(r->initial, 1, optioncount(row));
}

void initialrows(std::array<int32_t, 10>& rows) {
  rows[0] = 0;
  for (int r = 1; r <= 9; ++r) rows[size_t(r)] = initialoption(r);
}

bool matchesplayercount(NetzInterface::TNetz& net, int n) {
  // Compares with the number read from the chosen value's text, not with its index. Index 0 would
  // fetch the row's title, hence the lower limit of 1.
  return n == leadingnumber(optiontext(1, std::max(net.rows[1], 1)));
}

int countseatedslots(NetzInterface::TNetz& net) {
  int n = 0;
  // States 0, 1 and 2 are computer, client and host; open (3), dropped out (4) and closed (5) do
  // not count.
  for (int p = 1; p <= 8; ++p) n += net.slot(p).state < 3;
  return n;
}

// --- the rule text -------------------------------------------------------------------------------

std::string rulestext(NetzInterface::TNetz& net) {
  // Changes the network object itself: at 0 the maximum player count would be read from the row's
  // title instead of a value.
  if (net.rows[1] == 0 && optioncount(1) > 0) net.rows[1] = 1;
  std::string t;
  for (int r = 1; r <= 9; ++r) t += char('0' + std::clamp(net.rows[size_t(r)], 0, 9));
  for (int p = 1; p <= 8; ++p) {
    const NetzInterface::tNetPeerSlot& s = net.slot(p);
    t += char('0' + kinddigit(s.state));
    t += char('0' + std::clamp(s.strength, 0, 3));
    t += s.substitute ? '1' : '0';
  }
  t += net.gamename.substr(0, namelength);
  std::string why;
  // Reading the finished text back keeps net.rules in step with what is sent. If that fails,
  // net.rules stays as it was and the text is still returned.
  if (!parserulestext(t, net.rules, why)) sys::report("Regeltext des Spiels nicht lesbar: " + why);
  return t;
}

bool parserulestext(const std::string& text, central::tUniRegelStruktur& out, std::string& why) {
  // Valid lengths are 33 (empty name) to 65 characters. This check also guards the fixed indices
  // used below.
  if (text.size() < ruleshead || text.size() > ruleshead + namelength) {
    why = "Länge " + std::to_string(text.size());
    return false;
  }
  central::tUniRegelStruktur r;
  for (int row = 1; row <= 9; ++row) {
    const char ch = text[size_t(row - 1)];
    const int v = ch - '0';
    // 0 passes for every row, even one without values; above that, the digit must name an existing
    // value of the running game. The same text can therefore be valid for one game and refused for
    // another.
    if (ch < '0' || ch > '9' || v > optioncount(row)) {
      why = "Regel " + std::to_string(row) + " ohne diesen Wert";
      return false;
    }
    r.rules[size_t(row)] = v;
  }
  static constexpr int highest[3] = {6, 3, 1};  // slot kind, strength, substitute mark
  for (size_t i = 0; i < slotdigits; ++i) {
    const char ch = text[rowdigits + i];
    if (ch < '0' || ch - '0' > highest[i % 3]) {
      why = "Platz " + std::to_string(i / 3 + 1) + " ohne diesen Wert";
      return false;
    }
    // Only the first digit of a triple is the kind. Kinds 0, 5 and 6 raise none of the three
    // counters.
    if (i % 3) continue;
    const int kind = ch - '0';
    r.computers += kind == 1;
    r.humans += kind == 2 || kind == 3;
    r.openseats += kind == 4;
  }
  r.timelimit = r.rules[2];
  r.maxplayers = leadingnumber(optiontext(1, r.rules[1]));
  // Value 0 would fetch the row's title, so an unset match length counts as 1.
  r.matchlength = r.rules[3] == 0 ? 1 : leadingnumber(optiontext(3, r.rules[3]));
  r.gamename = text.substr(ruleshead);
  out = r;
  return true;
}

namespace {

// The relay case: the acting host that does not host itself takes no rows from a rule text.
bool relayactinghost(NetzInterface::TNetz& net) { return net.isactinghost() && !net.hosting(); }

void takerows(NetzInterface::TNetz& net, const central::tUniRegelStruktur& r, const std::string& gamerules) {
  // After the start nothing is taken over; differing rows and rules are only logged, and the
  // caller still goes on to update the seats.
  if (net.rulesfixed) {
    // The rules stay as started; a host that sends others is noted.
    for (int row = 1; row <= 9; ++row)
      if (net.rows[size_t(row)] != r.rules[size_t(row)])
        sys::report("Regel " + std::to_string(row) + " nach dem Start geändert; die alte bleibt");
    if (!gamerules.empty() && gamerules != net.gamerules)
      sys::report("Spielregeln nach dem Start geändert; die alten bleiben");
    return;
  }
  // The rows are set before the game's own rules are applied and stay set if those are refused.
  // net.gamerules changes only when the game accepted the text.
  for (int row = 1; row <= 9; ++row) net.rows[size_t(row)] = r.rules[size_t(row)];
  if (gamerules.empty()) return;
  std::string why;
  if (applygamerules(gamerules, why)) net.gamerules = gamerules;
  else sys::report("Spielregeln verworfen: " + why);
}

}  // namespace

bool applyrulestext(NetzInterface::TNetz& net, const std::string& text, int sender, const std::string& gamerules) {
  central::tUniRegelStruktur r;
  std::string why;
  // Parsed into a local record before anything is written, so a refused text leaves the network
  // object alone. It also ensures that the digits read again below are in range.
  if (!parserulestext(text, r, why)) {
    sys::report("Regeltext verworfen: " + why);
    return false;
  }
  const bool relay = relayactinghost(net);
  if (!relay) takerows(net, r, gamerules);
  for (int p = 1; p <= 8; ++p) {
    NetzInterface::tNetPeerSlot& s = net.slot(p);
    const size_t at = rowdigits + 3 * size_t(p - 1);
    const uint8_t announced = kindstate[text[at] - '0'];
    // In the relay case the acting host keeps its own view of computer, open and closed seats; a
    // slot follows the text only when it holds a client or is announced as one. Otherwise every
    // slot takes the announced state.
    if (s.state == 1 || announced == 1 || !relay) s.state = announced;
    if (!relay) s.strength = text[at + 1] - '0';
    s.substitute = text[at + 2] == '1';
  }
  // A relay acting host takes the name only from another player's text, and only while it has none
  // itself.
  if (!relay || (sender != net.ownplayer() && net.gamename.empty())) net.gamename = r.gamename;
  if (net.rulesfixed) {
    // The record keeps the started rows; only the seats may change.
    for (int row = 1; row <= 9; ++row) r.rules[size_t(row)] = net.rules.rules[size_t(row)];
    r.timelimit = net.rules.timelimit;
    r.maxplayers = net.rules.maxplayers;
    r.matchlength = net.rules.matchlength;
  }
  net.rules = r;
  // Kept as received: after the start its row digits can differ from the rows held in net.rules.
  net.rulestext = text;
  return true;
}

std::string gamedescription(const std::string& text) {
  central::tUniRegelStruktur r;
  std::string why;
  if (!parserulestext(text, r, why)) return "";
  // A name of 21 characters is shortened to 18 plus "..", so the name part stays within 20; one of
  // exactly 20 is shown whole.
  std::string line = r.gamename.size() > 20 ? r.gamename.substr(0, 18) + ".. (" : r.gamename + " (";
  line += std::to_string(r.humans + r.computers) + "/" + std::to_string(r.maxplayers) + central::linktext("f_spielers");
  line += ", " + optiontext(2, r.timelimit) + ", " + optiontext(3, r.rules[3]) + ")";
  return line;
}

// --- the game's own rule text --------------------------------------------------------------------

std::string gamerulestext() {
  const auto& make = central::currenthooks().netrulestext;
  // The hook is optional; a game that sets none yields "", which takerows treats as no rules sent.
  return make ? make() : "";
}

bool applygamerules(const std::string& text, std::string& why) {
  const auto& apply = central::currenthooks().applynetrulestext;
  // Without the hook every text is refused, even an empty one.
  if (!apply) {
    why = "das Spiel hat keine eigenen Regeln";
    return false;
  }
  return apply(text, why);
}

}  // namespace NetGameInterface
