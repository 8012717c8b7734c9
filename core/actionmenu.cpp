// The action menu of every question: permissions, buttons with their values, the info line.
#include "core/actionmenu.h"

#include "core/central.h"
#include "core/gamehooks.h"
#include "core/glu.h"
#include "core/ingamepanel.h"
#include "core/netport.h"
#include "framework/korvex.h"

namespace central {
namespace {

MenuLinks thelinks;

using Buttons = std::vector<std::pair<std::string, int>>;

// The three forms of a caption: "!" and a key's text, "! " and a key's text, "!" and a literal.
std::string keyed(const std::string& key) { return "!" + linktext(key); }
std::string spaced(const std::string& key) { return "! " + linktext(key); }
std::string lit(const std::string& s) { return "!" + s; }
// A value framed by the texts of two keys.
std::string between(const std::string& before, const std::string& value, const std::string& after) {
  return linktext(before) + value + linktext(after);
}

std::string suit(int k) {
  static const char* const names[] = {"Kreuz", "Pik", "Herz", "Karo"};
  if (thelinks.suitname) return thelinks.suitname(k);
  return k >= 1 && k <= 4 ? names[k - 1] : std::string();
}
std::string money(int32_t amount) { return links().moneytext ? linkmoney(amount) : std::to_string(amount); }

template <class T>
T ask(const std::function<T()>& f, T fallback = T{}) {
  return f ? f() : fallback;
}

TGameState& gs() { return cg.gs; }

void inputs(uint8_t pick, uint8_t card, uint8_t menu) {
  gs().allowpick = pick;
  gs().allowcard = card;
  gs().menuopen = menu;
}

// Buttons with their permissions; set8 opens the menu.
void menu(uint8_t pick, uint8_t card, const Buttons& b) {
  set8(b);
  gs().allowpick = pick;
  gs().allowcard = card;
}

int valueindex(int v) {
  for (int k = 1; k <= gs().btncount; ++k)
    if (gs().btnvalue[k] == v) return k;
  return 0;
}
void dropvalue(int v) {
  if (const int k = valueindex(v)) removebutton(k);
}

const typen::TSpieler& seatstack() {
  const int ak = gs().akspieler;
  return glu::stacks[ak >= 1 && ak <= typen::maxstacks ? ak : 1];
}
bool holds(const typen::TSpieler& st, int rank, int suitno) {
  for (int i = 1; i <= st.anz; ++i)
    if (st.slot[i].card.rank == rank && st.slot[i].card.suit == suitno) return true;
  return false;
}
// A card of the suit that is neither Ober nor Unter (nor, then, a trump of a Sauspiel).
bool holdsplain(const typen::TSpieler& st, int suitno) {
  for (int i = 1; i <= st.anz; ++i) {
    const typen::TCard c = st.slot[i].card;
    if (c.suit == suitno && c.rank != typen::rJack && c.rank != typen::rQueen && c.rank >= typen::r7 &&
        c.rank <= typen::rAce)
      return true;
  }
  return false;
}
// May the seat call the ace of this suit in a Sauspiel: it holds a plain card of the suit
// and, unless it may call its own ace, not the ace itself.
bool callable(const typen::TSpieler& st, int suitno, bool ownace) {
  return holdsplain(st, suitno) && (ownace || !holds(st, typen::rAce, suitno));
}

// --- Schafkopf ---------------------------------------------------------------------------------

int rank(int kind, bool tout) {
  const TGameHooks& h = currenthooks();
  return h.contractrank ? h.contractrank(kind, tout) : 0;
}

// The game choice: which contracts the seat may still choose.
void gamechoicefilter(const TShkMenu& a) {
  const schafkopf::TOptions& o = gs().schafkopf.options;
  if (!o.tout)
    for (int k = gs().btncount; k >= 1; --k)
      if (gs().btntext[k].ends_with("out")) removebutton(k);
  if (!o.farbgeier) dropvalue(6);
  if (!o.farbwenz) dropvalue(5);
  if (!o.bettel) dropvalue(7);
  if (!(o.sie && a.hassie)) dropvalue(1);
  const typen::TSpieler& st = seatstack();
  bool ace = false;
  for (int s : {1, 2, 4}) ace = ace || callable(st, s, o.ownace);
  if (!ace || a.nosauspiel == 7) dropvalue(8);
  if (a.bidders >= 2) {
    // Only contracts above the best bid, or their tout form, may follow it.
    const schafkopf::TContract& best = gs().schafkopf.bestbid;
    const int bestrank = rank(best.kind, best.tout != 0);
    for (int k = gs().btncount; k >= 2; --k) {
      const int kind = gs().btnvalue[k];
      if (rank(kind, false) > bestrank) break;
      if (o.tout && rank(kind, true) > bestrank) {
        gs().btntext[k] = (gs().btntext[k] + "-Tout").substr(0, 80);
      } else {
        gs().btntext[k] = "X" + gs().btntext[k];
        removebutton(k);
      }
    }
  }
}

// The suit of a Sauspiel: an ace the seat may call, never hearts.
void suitfilter(const TShkMenu& a) {
  if (a.chosenkind != 8) return;
  const typen::TSpieler& st = seatstack();
  const bool ownace = gs().schafkopf.options.ownace != 0;
  for (int s = 4; s >= 1; --s)
    if (s == typen::sHearts || !callable(st, s, ownace)) dropvalue(s);
}

bool schafkopfrow(int kind) {
  switch (kind) {
    case 97:
      menu(0, 0, {{keyed("f_skat_spielansagen"), 96}, {keyed("f_skat_passen"), 43}});
      return true;
    case 94:
      menu(0, 0, {{lit("Tout"), 94}, {lit("Normal"), 95}});
      return true;
    case 93: {
      const TShkMenu a = ask(thelinks.schafkopf);
      if (a.bidders >= 1) {
        menu(0, 0, {{lit("Auch spielen"), 93}, {keyed("f_dialog_weiter"), 37}});
        std::string info = a.forehand ? "Sie spielen auf. " : "";
        if (a.bidders >= 2)
          info += cg.playerlabel(a.declarer, true) + ": " + a.bestbid;
        else
          info += cg.playerlabel(a.firstbidder, true) + " will spielen";
        gs().btntext[0] = lit(info).substr(0, 80);
      } else {
        menu(0, 0, {{lit("Spielen"), 93}, {keyed("f_dialog_weiter"), 37}});
      }
      return true;
    }
    case 91:
      menu(0, 0, {{lit(suit(1)), 1}, {lit(suit(2)), 2}, {lit(suit(3)), 3}, {lit(suit(4)), 4}});
      suitfilter(ask(thelinks.schafkopf));
      return true;
    case 92: {
      const TShkMenu a = ask(thelinks.schafkopf);
      if (a.raiseround)
        menu(0, 0, {{lit("Passen"), 43}, {lit("Sie"), 1}, {lit("Farbsolo"), 2}, {lit("Wenz"), 3}, {lit("Geier"), 4},
                     {lit("Farbwenz"), 5}, {lit("Farbgeier"), 6}, {lit("Bettel"), 7}});
      else
        menu(0, 0, {{lit("Sie"), 1}, {lit("Farbsolo"), 2}, {lit("Wenz"), 3}, {lit("Geier"), 4}, {lit("Farbwenz"), 5},
                     {lit("Farbgeier"), 6}, {lit("Bettel"), 7}, {lit("Sauspiel"), 8}});
      gamechoicefilter(a);
      return true;
    }
    case 90:
      menu(0, 0, {{lit("Sauspiel"), 90}, {lit("Solo"), 88}, {lit("Passen"), 43}});
      return true;
    case 47:
      inputs(0, 1, 0);
      return true;
    default:
      return false;
  }
}

// --- Doppelkopf --------------------------------------------------------------------------------

bool doppelkopfrow(int kind) {
  const TDokMenu d = ask(thelinks.doppelkopf);
  switch (kind) {
    case 120:
      menu(0, 0, {{lit("Mitnehmen"), 120}, {lit("Nicht mitnehmen"), 0}});
      return true;
    case 118: {
      inputs(0, 1, 0);
      const int talon = glu::stacks[11].anz;
      if (talon > 0) gs().allowpick = 1;
      if (talon == 3) menu(1, 0, {{keyed("f_dialog_fertig"), 37}});
      return true;
    }
    case 47: {
      Buttons b;
      if (d.canannounce) b.push_back({lit(d.announcement), 0});
      if (d.canschweine) b.push_back({lit("Schwein spielen"), 126});
      inputs(0, 1, 0);
      if (!b.empty()) menu(0, 1, b);
      return true;
    }
    case 89:
      menu(0, 0, {{lit(d.announcement), 89}, {lit("Keine Ansage"), 0}});
      return true;
    case 88: {
      Buttons b;
      if (d.solo8) b.push_back({lit(d.name8), 8});
      if (d.solo6) b.push_back({lit(d.name6), 6});
      if (d.solo5) b.push_back({lit(d.name5), 5});
      if (d.suitsolos)
        for (int s = 1; s <= 4; ++s) b.push_back({lit(suit(s)), s});
      if (d.fleischlos) b.push_back({lit("Fleischlos"), 7});
      menu(0, 0, b);
      return true;
    }
    case 66: {
      const typen::TSpieler& st = seatstack();
      int clubqueens = 0;
      for (int i = 1; i <= st.anz; ++i)
        if (st.slot[i].card.rank == typen::rQueen && st.slot[i].card.suit == typen::sClubs) ++clubqueens;
      const bool reservation = !d.plainrules || clubqueens >= 2 || d.canarmut || d.canschmeissen;
      Buttons b = {{keyed("f_skat_gesund"), 66}};
      if (reservation) b.push_back({keyed("f_skat_vorbehalt"), 84});
      if (d.canschweine) b.push_back({lit("Schwein"), 126});
      menu(0, 0, b);
      return true;
    }
    case 84: {
      // The solo first, unless no solo kind is allowed (no button may lead to a question
      // without buttons), then the Hochzeit of a seat with both queens of clubs.
      Buttons b;
      if (!d.plainrules) {
        if (d.soloduty)
          b.push_back(d.firstsolo ? std::make_pair(lit("Pflichtsolo"), 85) : std::make_pair(lit("Lustsolo"), 86));
        else
          b.push_back({lit("Solo"), 86});
      }
      if (d.wedding) b.push_back({lit("Hochzeit"), 87});
      Buttons extra;
      if (d.canarmut) extra.push_back({lit("Armut"), 118});
      if (d.canschmeissen) extra.push_back({lit("Schmeissen"), 119});
      // Passing after announced Schweine, when a solo could be played and the seat is not
      // forced into its compulsory solo.
      if (d.passingrule == 2 && d.passing && !d.plainrules && gs().akspieler != d.namedseat &&
          (!d.soloduty || !d.firstsolo || !d.secondflag))
        extra.push_back({lit("Passen"), 43});
      for (size_t k = 0; k < extra.size() && k < 2; ++k) b.push_back(extra[k]);
      menu(0, 0, b);
      return true;
    }
    default:
      return false;
  }
}

// --- Poker and Blackjack -------------------------------------------------------------------------

bool pokerrow(int kind) {
  const auto label = [](int which) { return "!" + (thelinks.pokerlabel ? thelinks.pokerlabel(which) : std::string()); };
  switch (kind) {
    case 100:
      menu(0, 0, {{keyed("f_dialog_fertig"), 37}, {lit("All In"), 77}});
      return true;
    case 102:
      menu(0, 0, {{keyed("f_dialog_weiter"), 37}});
      gs().btntext[0] = ask(thelinks.pokerresult).substr(0, 80);
      return true;
    case 98: {
      const int32_t tocall = ask(thelinks.pokertocall);
      const auto second = tocall > 0 ? std::make_pair(label(2) + " " + money(tocall), 99) : std::make_pair(label(5), 42);
      menu(0, 0, {{label(1), 43}, second, {label(3) + " " + money(ask(thelinks.pokerraise)), 100}, {label(4), 101}});
      return true;
    }
    default:
      return false;
  }
}

bool blackjackrow(int kind) {
  switch (kind) {
    case 106:
      menu(0, 0, {{"!" + between("f_dialog_bet", money(ask(thelinks.blackjackbet)), "f_dialog_setzen"), 0}});
      return true;
    case 107:
      if (ask(thelinks.blackjackcandouble)) {
        menu(0, 0, {{keyed("f_dialog_verdoppeln"), 109}, {keyed("f_dialog_karteziehen"), 75},
                    {keyed("f_dialog_keinekarte"), 37}});
        gs().situation = 109;
      } else {
        menu(0, 0, {{keyed("f_dialog_karteziehen"), 75}, {keyed("f_dialog_keinekarte"), 37}});
      }
      return true;
    default:
      return false;
  }
}

// --- Skat ----------------------------------------------------------------------------------------

bool skatrow(int kind) {
  const auto pickskat = [] {
    return uint8_t(isnetgame() && netport->turncounter() > 5 ? 0 : 1);
  };
  switch (kind) {
    case 66:
      menu(0, 0, {{keyed("f_skat_gesund"), 66}, {keyed("f_skat_grandhand"), 84}});
      return true;
    case 68:
      menu(0, 0, {{keyed("f_skat_jungfrausagen"), 68}, {keyed("f_skat_nichtssagen"), 0}});
      return true;
    case 64:
      menu(0, 0, {{spaced("f_skat_sup"), 3}, {spaced("f_skat_keinsup"), -1}});
      return true;
    case 65:
      menu(0, 0, {{spaced("f_skat_hirsch"), 4}, {spaced("f_skat_keinhirsch"), -1}});
      return true;
    case 58:
      inputs(0, 1, 0);
      return true;
    case 59:
      menu(0, 0, {{lit("Spitze ansagen"), 61}, {lit(" Keine Spitze"), 62}});
      return true;
    case 57:
      menu(0, 0, {{keyed("f_skat_null"), 1}, {keyed("f_skat_nullouv"), 4}});
      return true;
    case 56:
      menu(0, 0, {{keyed("f_skat_nichtssagen"), 1}, {spaced("f_skat_schneider"), 2}, {spaced("f_skat_schwarz"), 3},
                  {spaced("f_skat_ouvert"), 4}});
      return true;
    case 55:
      menu(0, 0, {{keyed("f_dialog_spielkein"), 14}, {"! " + suit(1), 1}, {"! " + suit(2), 2}, {"! " + suit(3), 3},
                  {"! " + suit(4), 4}, {lit(" Grand"), 11}, {lit(" Null"), 10}});
      return true;
    case 53:
      menu(pickskat(), 0, {{spaced("f_dialog_fertig"), 53}});
      return true;
    case 54:
      inputs(pickskat(), 1, 0);
      return true;
    case 52:
      menu(0, 0, {{spaced("f_skat_einpassen"), 52}});
      return true;
    case 60:
      menu(0, 0, {{keyed("f_skat_ohnerum"), 51}, {spaced("f_skat_rum"), 46}, {spaced("f_skat_handspiel"), 45}});
      return true;
    case 50:
      menu(0, 0, {{spaced("f_skat_skatnehmen"), 51}, {spaced("f_skat_handspiel"), 45}});
      return true;
    case 67:
      menu(0, 0, {{spaced("f_skat_skatnehmen"), 51}, {spaced("f_skat_skatschieben"), 45}});
      return true;
    case 48:
      menu(0, 0, {{"! " + between("f_skat_bid", std::to_string(ask(thelinks.skatnextbid)), "f_skat_reizen"), 41},
                  {spaced("f_skat_passen"), 43}});
      return true;
    case 49:
      menu(0, 0, {{"! " + between("f_skat_call", std::to_string(ask(thelinks.skatbid)), "f_skat_halten"), 42},
                  {spaced("f_skat_passen"), 43}});
      return true;
    default:
      return false;
  }
}

// Doubling questions of Skat and Schafkopf.
bool doublingrow(int kind) {
  switch (kind) {
    case 44:
      menu(0, 0, {{spaced("f_skat_kontra"), 1}, {spaced("f_skat_keinkontra"), -1}});
      return true;
    case 63:
      menu(0, 0, {{spaced("f_skat_re"), 2}, {spaced("f_skat_keinre"), -1}});
      return true;
    default:
      return false;
  }
}

// --- Jass, Schnapsen, Hearts -----------------------------------------------------------------

void jassfilter() {
  for (int mode : {15, 16, 17})
    if (thelinks.jassmode && !thelinks.jassmode(mode)) dropvalue(mode);
}

bool jassrow(int kind) {
  switch (kind) {
    case 113:
    case 114:
    case 115: {
      inputs(0, 1, 0);
      Buttons b;
      for (const auto& [caption, value] : ask(thelinks.jassweis))
        if (b.size() < 5) b.push_back({caption.substr(0, 32), value});
      if (b.empty()) {
        gs().situation = 115;
        return true;
      }
      if (kind == 114) b.push_back({lit("Kein Weis mehr"), 0});
      menu(0, 1, b);
      jassfilter();
      return true;
    }
    case 112:
      menu(0, 0, {{lit("Slalom Obenabe"), 18}, {lit("Slalom Undenufe"), 19}});
      return true;
    case 110:
    case 111: {
      Buttons b;
      for (int s = 1; s <= 4; ++s) b.push_back({"! " + suit(s), s});
      b.push_back({lit(" Obenabe"), 15});
      b.push_back({lit(" Undenufe"), 16});
      b.push_back({lit(" Slalom"), 17});
      if (kind == 110) b.push_back({lit(" Schieben"), 72});
      menu(0, 0, b);
      gs().situation = 110;
      jassfilter();
      return true;
    }
    case 47:
      inputs(0, 1, 0);
      return true;
    default:
      return false;
  }
}

bool schnapsenrow(int kind) {
  if (kind != 103) return false;
  inputs(0, 1, 0);
  const bool exchange = ask(thelinks.schnapsenexchange), close = ask(thelinks.schnapsenclose);
  if (exchange && close) {
    menu(0, 1, {{lit(" Talon sperren"), 104}, {lit(" Trumpf tauschen"), 105}});
    gs().situation = 108;
  } else if (exchange) {
    menu(0, 1, {{lit(" Trumpf tauschen"), 105}});
    gs().situation = 106;
  } else if (close) {
    menu(0, 1, {{lit(" Talon sperren"), 104}});
    gs().situation = 107;
  }
  return true;
}

bool autoplay() { return links().autoplay && links().autoplay(); }

bool heartsrow(int kind) {
  switch (kind) {
    case 116: {
      const int dir = ask(thelinks.heartsdirection);
      const char* key = dir == 2 ? "f_hearts_rechts" : dir == 3 ? "f_hearts_gegenueber" : "f_hearts_links";
      menu(0, 1, {{spaced(key), 116}});
      gs().situation = gs().akspieler == 1 && !autoplay() ? 113 + (dir >= 1 && dir <= 3 ? dir : 1) : 116;
      gs().selectmode = 1;
      gs().pickpile1 = ask(thelinks.heartspile);
      if (thelinks.heartspassdialog) thelinks.heartspassdialog();
      return true;
    }
    case 117:
      inputs(0, 1, 0);
      if (gs().akspieler == 1 && glu::stacks[1].anz == 13 && !autoplay()) gs().situation = 118;
      return true;
    default:
      return false;
  }
}

// --- Mau Mau -----------------------------------------------------------------------------------

bool maumaurow(int kind) {
  const bool saylast = ask(thelinks.maumausaylast);
  switch (kind) {
    case 36:
      inputs(0, 1, 0);
      return true;
    case 33:
      menu(0, 0, {{"! " + suit(1), 1}, {"! " + suit(2), 2}, {"! " + suit(3), 3}, {"! " + suit(4), 4}});
      return true;
    case 32:
    case 31: {
      Buttons b;
      if (kind == 32)
        b.push_back({keyed("f_dialog_aussetzen"), 32});
      else
        b.push_back({"!" + between("f_dialog_draw", std::to_string(2 * ask(thelinks.maumaupenalty)), "f_dialog_ziehen"),
                     31});
      if (saylast) b.push_back({keyed("f_saylastcard"), 56});
      menu(0, 1, b);
      return true;
    }
    case 37: {
      const bool talon = glu::stacks[11].anz > 0;
      inputs(talon ? 1 : 0, 1, 0);
      const bool candraw = thelinks.maumaucandraw ? thelinks.maumaucandraw() : talon;
      if (saylast) {
        menu(gs().allowpick, 1, {{keyed("f_saylastcard"), 56}});
      } else if (!ask(thelinks.maumaucanplay) && !candraw) {
        menu(gs().allowpick, 1, {{keyed("f_ginrummy_pass"), 43}});
        gs().situation = 43;
      }
      return true;
    }
    case 35:
      menu(gs().menucopy.allowpick, 1, {{keyed("f_dialog_weiter"), 37}});
      gs().situation = 37;
      return true;
    default:
      return false;
  }
}

// --- Rummy and Canasta ----------------------------------------------------------------------

bool rommerow(int kind) {
  const bool gin = gs().romme.ginrummy != 0;
  const int32_t draws = ask(thelinks.gindraws);
  switch (kind) {
    case 80:
      inputs(0, 1, 0);
      return true;
    case 125:
      menu(1, 1, {{keyed("f_canasta_neubeginnen"), 83}, {keyed("f_romme_auslegen"), 79}, {keyed("f_romme_fertig"), 0}});
      gs().pickpile1 = 12;
      gs().selectmode = 1;
      return true;
    case 79:
      menu(1, 1, {{keyed("f_romme_auslegen"), 79}, {keyed("f_romme_fertig"), 0}});
      gs().pickpile1 = 12;
      gs().selectmode = 1;
      return true;
    case 78:
      if (gin && draws < 2) {
        menu(1, 0, {{keyed("f_ginrummy_drawupcard"), 78}, {keyed("f_ginrummy_pass"), 43}});
        gs().pickpile1 = 13;
        gs().situation = 77;
      } else {
        inputs(1, 0, 0);
        gs().pickpile1 = 11;
        gs().pickpile2 = 13;
      }
      return true;
    case 71:
      inputs(0, 1, 0);
      if (draws >= 2) {
        menu(0, 1, {{keyed("f_ginrummy_klopfen"), 71}});
      } else {
        gs().situation = 70;
      }
      gs().pickpile1 = 13;
      gs().selectmode = 0;
      return true;
    default:
      return false;
  }
}

bool canastarow(int kind) {
  switch (kind) {
    case 80:
      inputs(0, 1, 0);
      return true;
    case 81:
      inputs(1, 0, 0);
      gs().pickpile1 = 11;
      gs().pickpile2 = ask(thelinks.canastatakepile) ? 13 : 0;
      return true;
    case 82: {
      const TCanastaMenu c = ask(thelinks.canasta);
      const int held = seatstack().anz;
      bool mayend = (held > 1 || c.hascanasta) && c.redthrees == 0;
      if (mayend)
        mayend = !c.sideflag1 || c.meldpoints >= c.minimum || !c.firstmelddue ||
                 (!c.sideflag2 && held <= 1 && c.roundvalue != 13);
      Buttons b = {{keyed("f_canasta_melden"), 82}, {keyed("f_canasta_neubeginnen"), 83}};
      if (mayend) b.push_back({keyed("f_canasta_fertig"), 37});
      menu(1, 1, b);
      gs().pickpile1 = 12;
      gs().selectmode = 1;
      std::string info;
      if (!c.sideflag2)
        info = std::to_string(c.meldpoints) + linktext("f_dialog_von") + std::to_string(c.minimum) +
               linktext("f_canasta_mindestpunkt");
      if (c.redthrees > 0)
        info += (info.empty() ? "" : " - ") + linktext("f_canasta_bitte_legen", std::to_string(c.redthrees));
      if (!info.empty()) gs().btntext[0] = lit(info).substr(0, 80);
      return true;
    }
    default:
      return false;
  }
}

bool schwimmenrow(int kind) {
  switch (kind) {
    case 75:
      inputs(1, 0, 0);
      gs().pickpile1 = 12;
      return true;
    case 70:
      menu(0, 1, {{lit("Schieben"), 72}, {lit("Klopfen"), 71}});
      return true;
    case 76:
      menu(0, 1, {{lit("Schieben"), 72}, {lit("Klopfen"), 71}, {lit("Alle tauschen"), 77}});
      gs().situation = 70;
      return true;
    case 69:
      menu(0, 0, {{lit("Neue Karten"), 69}, {lit("Behalten"), 0}});
      return true;
    default:
      return false;
  }
}

// --- Go Fish, Old Maid and War -------------------------------------------------------------

bool drawrow(int kind) {
  if (kind != 124) return false;
  menu(1, 1, {{keyed("f_gofish_drawcard"), 124}});
  gs().pickpile1 = gs().akspieler;
  return true;
}

bool gofishrow(int kind) {
  switch (kind) {
    case 118: {
      Buttons b;
      for (int seat : ask(thelinks.gofishorder)) {
        if (seat == gs().akspieler || seat < 1 || seat > typen::maxstacks || glu::stacks[seat].anz == 0) continue;
        if (b.size() < 5) b.push_back({"!" + linktext("f_gofish_frage") + " " + cg.playerlabel(seat, true), seat});
      }
      inputs(0, 1, 0);
      if (!b.empty()) menu(0, 1, b);
      if (!ask(thelinks.gofishnoselect)) gs().selectmode = 1;
      return true;
    }
    case 119:
      menu(0, 0, {{keyed("f_say_gofish"), 119}});
      return true;
    case 120:
      if (ask(thelinks.gofishonecard)) {
        menu(0, 0, {{keyed("f_gofish_givecard"), 120}});
      } else {
        menu(0, 0, {{keyed("f_gofish_givecards"), 120}});
        if (gs().akspieler == 1 && !autoplay()) gs().situation = 123;
      }
      return true;
    case 121:
      if (glu::stacks[11].anz > 0) {
        menu(1, 0, {{keyed("f_gofish_drawcard"), 121}});
      } else {
        menu(1, 0, {{keyed("f_dialog_weiter"), 121}});
        if (gs().akspieler == 1 && !autoplay()) gs().situation = 124;
      }
      return true;
    default:
      return drawrow(kind);
  }
}

bool oldmaidrow(int kind) {
  switch (kind) {
    case 122:
      inputs(0, 1, 0);
      gs().situation = gs().oldmaid.seatchoice ? 121 : 122;
      return true;
    case 123: {
      const int r = ask(thelinks.oldmaidpairrank);
      const std::string pair = thelinks.pairname ? thelinks.pairname(r) : std::string();
      menu(0, 0, {{"!" + linktext("f_oldmaid_ablegen", linktext("f_gofish_paircomplete", pair)), 123}});
      return true;
    }
    default:
      return false;
  }
}

// The row of the running game for the kind; false when the game has none.
bool gamerow(int kind) {
  const TGameHooks& h = currenthooks();
  return h.menurows && h.menurows(kind);
}

}  // namespace

MenuLinks& menulinks() { return thelinks; }

namespace menurows {
bool schafkopf(int kind) { return schafkopfrow(kind) || doublingrow(kind); }
bool doppelkopf(int kind) { return doppelkopfrow(kind); }
bool poker(int kind) { return pokerrow(kind); }
bool blackjack(int kind) { return blackjackrow(kind); }
bool skat(int kind) { return skatrow(kind) || doublingrow(kind); }
bool jass(int kind) { return jassrow(kind); }
bool schnapsen(int kind) { return schnapsenrow(kind); }
bool hearts(int kind) { return heartsrow(kind); }
bool maumau(int kind) { return maumaurow(kind); }
bool romme(int kind) { return rommerow(kind); }
bool canasta(int kind) { return canastarow(kind); }
bool schwimmen(int kind) { return schwimmenrow(kind); }
bool gofish(int kind) { return gofishrow(kind); }
bool oldmaid(int kind) { return oldmaidrow(kind); }
bool war(int kind) {
  if (kind == 37) {
    menu(0, 0, {{keyed("f_dialog_weiter"), 37}});
    return true;
  }
  return drawrow(kind);
}
}  // namespace menurows

void set8(const std::vector<std::pair<std::string, int>>& buttons) {
  TGameState& g = cg.gs;
  for (int k = 1; k <= 8; ++k) {
    const bool given = k <= int(buttons.size());
    g.btntext[k] = given ? buttons[size_t(k - 1)].first.substr(0, 80) : std::string();
    g.btnvalue[k] = int16_t(given ? buttons[size_t(k - 1)].second : 0);
  }
  g.btntext[0].clear();
  g.menuopen = 1;
  g.btncount = 8;
  for (int k = 2; k <= 8; ++k)
    if (g.btntext[k].empty()) {
      g.btncount = k - 1;
      break;
    }
}

void removebutton(int k) {
  TGameState& g = cg.gs;
  if (k < 1 || k > g.btncount) return;
  for (int m = k; m < g.btncount; ++m) {
    g.btntext[m] = g.btntext[m + 1];
    g.btnvalue[m] = g.btnvalue[m + 1];
  }
  g.btntext[g.btncount].clear();
  g.btnvalue[g.btncount] = 0;
  --g.btncount;
}

void TCG::actionmenu(int kind) {
  TGameState& g = gs;
  g.allowpick = 1;
  g.allowcard = 1;
  g.allowthird = 0;
  g.menuopen = 0;
  g.pickpile1 = 11;
  g.pickpile2 = 0;
  g.selectmode = 0;
  g.situation = kind;
  // A question without buttons offers none: no button of the question before stays behind
  // for the computer players or a move from the network to take.
  set8({});
  g.menuopen = 0;
  g.btncount = 0;
  if (currenthooks().menunote) currenthooks().menunote(kind);

  if (!gamerow(kind) && kind == 37) menu(0, 1, {{keyed("f_dialog_weiter"), 37}});

  if (thelinks.situationhelp) thelinks.situationhelp();
  // A network game asks the local player: the game menu and its neighbours make way for the
  // table.
  if (isnetgame() && g.akspieler == 1 && ask(thelinks.gamemenuvisible) && (g.allowcard || g.allowpick || g.menuopen) &&
      thelinks.clearview)
    thelinks.clearview();
}

void TCG::hideactionmenu() {
  korvex::TKVXApplication* app = links().app;
  const int d = panelids().ingamedialog;
  if (app && app->diags.valid(d)) app->hidedialog(d);
}

}  // namespace central
