// The card-set library.
#include <map>
#include <set>

#include "core/skat.h"
#include "tests/core/cardtest.h"

namespace {

using namespace cardtest;
using namespace skat_1;

const char* const fullmsg = "ACHTUNG! handaddk: Fehler bei Bereichsüberprüfung";

TEST_F(Cards, MakecardPacksRankSuitAndTag) {
  EXPECT_EQ(makecard(typen::rAce, typen::sHearts).cell(), 8u + 3u * 256u);
  EXPECT_EQ(TCard::ofcell(0x00070204).cell(), 0x00070204u);
  EXPECT_EQ(name(TCard::ofcell(0x00070204), true), "Js#7");
}

TEST_F(Cards, EmptySetFindsNothingAndDrawsNoCard) {
  THand h;
  h.k[1] = C("Ah#5");  // a stale cell behind the count must never come back
  EXPECT_EQ(indexof(h, C("Ah")), 0);
  EXPECT_EQ(indexoftagged(h, C("Ah"), C("Ah#5")), 0);
  EXPECT_EQ(lastindexof(h, C("Ah")), 0);
  EXPECT_EQ(lastofrank(h, typen::rAce), 0);
  EXPECT_FALSE(contains(h, C("Ah")));
  EXPECT_FALSE(containsrank(h, typen::rAce));
  EXPECT_EQ(countcard(h, C("Ah")) + countrank(h, typen::rAce) + countsuit(h, typen::sHearts) +
                suitcount(h, typen::sTrumps) + cardpoints(h),
            0);
  const TCard c = drawrandom(h);
  EXPECT_EQ(c.rank, 0);
  EXPECT_EQ(c.suit, 0);
  EXPECT_EQ(c.tag, 0);
  EXPECT_EQ(h.anz, 0);
  shufflehand(h);
  sorthand(h, 1);
  EXPECT_EQ(h.anz, 0);
}

TEST_F(Cards, TwoEqualCardsAreFoundByTagElseTheLast) {
  // Two aces of hearts (two decks), tags 1 and 2, between other cards.
  const THand h = hand("Ah#1 Kc#9 Ah#2 7d#4");
  struct Case {
    const char* asked;
    int index;
  } cases[] = {
      {"Ah", 3},     // no card with tag 0: the last copy
      {"Ah#1", 1},   // the tag names the first copy
      {"Ah#2", 3},
      {"Ah#9", 3},   // tag 9 belongs to another card
      {"Ad", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(indexof(h, C(c.asked)), c.index) << c.asked;
  EXPECT_EQ(lastindexof(h, C("Ah#1")), 3);
  // The preferred tag wins over the asked card's own tag.
  EXPECT_EQ(indexoftagged(h, C("Ah#2"), C("??#1")), 1);
  EXPECT_EQ(indexoftagged(h, C("Ah#1"), C("??#7")), 1);
  EXPECT_EQ(indexoftagged(h, C("Ah"), C("??#7")), 3);
  EXPECT_TRUE(containsexact(h, C("Ah#2")));
  EXPECT_FALSE(containsexact(h, C("Ah#4")));
  EXPECT_EQ(countcard(h, C("Ah#7")), 2);

  THand one = h;
  removecard(one, C("Ah#2"));  // removes the first equal card, whatever its tag
  EXPECT_EQ(show(one, true), "Kc#9 Ah#2 7d#4");
  THand all = h;
  removecardall(all, C("Ah"));
  EXPECT_EQ(show(all, true), "Kc#9 7d#4");
}

TEST_F(Cards, RemoveAllOfAndEachOf) {
  const THand a = hand("Ah Kc Ah 7d Kc");
  THand all = a, each = a;
  removeallof(all, hand("Ah Kc"));
  removeeachof(each, hand("Ah Kc"));
  EXPECT_EQ(show(all), "7d");
  EXPECT_EQ(show(each), "Ah 7d Kc");
  // A set may be both sides.
  removeallof(all, all);
  EXPECT_EQ(all.anz, 0);
}

TEST_F(Cards, XassignGivesDuplicatesDistinctSources) {
  const THand src = hand("Ah#0 Kc Ah#0 7d");
  THand dst = hand("7d Ah Ah");
  xassignfromto(src, dst);
  EXPECT_EQ(show(dst, true), "7d#4 Ah#3 Ah#1");
  EXPECT_TRUE(sys::recent_reports().empty());

  // A card missing from the source is reported and keeps its tag; the rest goes on.
  THand odd = hand("Qs#42 Kc");
  xassignfromto(src, odd);
  EXPECT_EQ(show(odd, true), "Qs#42 Kc#2");
  EXPECT_EQ(lastreport(), "ACHTUNG! xassignfromto: hdst.k nicht in hsrc.k enthalten");
}

TEST_F(Cards, RemovingAndInserting) {
  THand h = hand("7c 8c 9c");
  EXPECT_EQ(name(removeat(h, 2)), "8c");
  EXPECT_EQ(show(h), "7c 9c");
  insertcard(h, C("Ac"), 1);
  insertcard(h, C("Kc"), 4);
  EXPECT_EQ(show(h), "Ac 7c 9c Kc");
  EXPECT_THROW(removeat(h, 0), sys::RangeError);
  EXPECT_THROW(removeat(h, 5), sys::RangeError);
  EXPECT_THROW(insertcard(h, C("Qc"), 0), sys::RangeError);
  EXPECT_THROW(insertcard(h, C("Qc"), 6), sys::RangeError);
  EXPECT_EQ(show(h), "Ac 7c 9c Kc");

  THand r = hand("Jc Ah Jd 7s");
  THand jacks;
  jacks.owner = 3;
  takerank(r, typen::rJack, jacks);
  EXPECT_EQ(show(r), "Ah 7s");
  EXPECT_EQ(show(jacks), "Jc Jd");
  EXPECT_EQ(jacks.owner, 3);
  droprank(r, typen::rAce);
  EXPECT_EQ(show(r), "7s");
  rankcards(hand("Jc Ah Jd"), typen::rJack, r);
  EXPECT_EQ(show(r), "Jc Jd");
}

TEST_F(Cards, FullSetsRefuseTheNextCard) {
  THand h;
  for (int i = 1; i <= 166; ++i) handaddk(h, makecard(1 + i % 8, 1 + i % 4));
  EXPECT_TRUE(sys::recent_reports().empty());
  const THand before = h;
  handaddk(h, C("Xc"));
  EXPECT_EQ(h.anz, 166);
  EXPECT_EQ(show(h), show(before));
  EXPECT_EQ(lastreport(), fullmsg);

  THand64 h64;
  for (int i = 1; i <= 64; ++i) handaddk64(h64, C("7c"));
  sys::clear_reports();
  handaddk64(h64, C("8c"));
  EXPECT_EQ(h64.anz, 64);
  EXPECT_EQ(lastreport(), fullmsg);

  typen::THand25 h25;
  for (int i = 1; i <= 25; ++i) handaddk25(h25, 0x0101);
  sys::clear_reports();
  handaddk25b(h25, 0x0102);
  EXPECT_EQ(h25.anz, 25);
  EXPECT_EQ(lastreport(), fullmsg);

  // addall goes through handaddk: what fits is added, the rest reported.
  THand nearly = before;
  nearly.anz = 165;
  addall(nearly, hand("Ac Kc"));
  EXPECT_EQ(nearly.anz, 166);
  EXPECT_EQ(name(nearly.k[166]), "Ac");
}

TEST_F(Cards, Addall64KeepsWithinItsCapacity) {
  THand64 a = hand<THand64>("7c 8c"), b = hand<THand64>("9c Jc");
  addall64(a, b);
  EXPECT_EQ(show(a), "7c 8c 9c Jc");
  addall64b(a, b);
  EXPECT_EQ(show(a), "7c 8c 9c Jc 9c Jc");

  // A set added to itself adds the cards it held before, once.
  THand self = hand("7c 8c");
  addall(self, self);
  EXPECT_EQ(show(self), "7c 8c 7c 8c");
  THand64 self64 = hand<THand64>("9c Jc");
  addall64(self64, self64);
  EXPECT_EQ(show(self64), "9c Jc 9c Jc");
  addall64b(self64, self64);
  EXPECT_EQ(show(self64), "9c Jc 9c Jc 9c Jc 9c Jc");

  THand64 big;
  big.anz = 60;
  EXPECT_THROW(addall64(big, hand<THand64>("Ac Kc Qc Jc Tc")), sys::RangeError);
  EXPECT_EQ(big.anz, 60);
}

TEST_F(Cards, ConversionsCarryOwnerCardsAndTags) {
  THand h = hand("Ah#7 Kc#2 7d#5");
  h.owner = 4;
  h.skatinfo.kireizgrenze = 18;

  THand64 h64;
  handto64(h, h64);
  EXPECT_EQ(show(h64, true), "Ah#7 Kc#2 7d#5");
  EXPECT_EQ(h64.owner, 4);
  THand back;
  back.skatinfo.kireizgrenze = 33;
  hand64tohand(h64, back);
  EXPECT_EQ(show(back, true), "Ah#7 Kc#2 7d#5");
  EXPECT_EQ(back.owner, 4);
  EXPECT_EQ(back.skatinfo.kireizgrenze, 33);  // the tail is not the set's to change

  typen::THand25 h25;
  handto25(h, h25);
  EXPECT_EQ(h25.anz, 3);
  EXPECT_EQ(h25.k[1], 0x0308);
  hand25tohand(h25, back);
  EXPECT_EQ(show(back, true), "Ah#1 Kc#2 7d#3");  // tags by index

  handofone(C("Qs#9"), back);
  EXPECT_EQ(show(back, true), "Qs#9");

  THand t = hand("Ah#7 Kc#2");
  tagbyindex(t);
  EXPECT_EQ(show(t, true), "Ah#1 Kc#2");

  // The small sets cannot take more than they hold.
  THand many;
  for (int i = 0; i < 26; ++i) handaddk(many, C("7c"));
  EXPECT_THROW(handto25(many, h25), sys::RangeError);
  for (int i = 0; i < 39; ++i) handaddk(many, C("7c"));
  EXPECT_THROW(handto64(many, h64), sys::RangeError);
}

TEST_F(Cards, ClearingKeepsWhatItShould) {
  THand h = hand("Ah Kc");
  h.owner = 2;
  h.flaga[5] = 1;
  h.flagb[5][2] = 1;
  THand canasta = h;
  play(4);
  clearhand(canasta);
  EXPECT_EQ(canasta.anz, 0);
  EXPECT_EQ(canasta.flaga[5] + canasta.flagb[5][2], 2);
  play(6);
  clearhand(h);
  EXPECT_EQ(h.flaga[5] + h.flagb[5][2], 0);
  EXPECT_EQ(h.owner, 2);
  EXPECT_EQ(name(h.k[1]), "Ah");  // cards stay

  THand c = hand("Ah#3 Kc");
  c.flaga[0] = 1;
  clearhandcards(c);
  EXPECT_EQ(c.anz, 0);
  EXPECT_EQ(name(c.k[1], true), "??#3");
  EXPECT_EQ(c.flaga[0], 1);
}

// --- trumps and suit filters --------------------------------------------------------------

TEST_F(Cards, SkatTrumpsByGameType) {
  // Which of Jd, Ah, 7c, Ts is a trump under each Skat game type.
  struct Case {
    int type;
    const char* trumps;
  } cases[] = {
      {1, "Jd 7c"}, {3, "Jd Ah"}, {4, "Jd"}, {11, "Jd"}, {12, "Jd"}, {10, ""}, {0, ""}, {5, ""},
  };
  const THand h = hand("Jd Ah 7c Ts");
  for (const auto& c : cases) {
    play(1, c.type);
    THand t = h;
    splitsuit(h, 2, "", true, t);
    EXPECT_EQ(show(t), c.trumps) << "type " << c.type;
  }
  // Poker and Hearts never have trumps, whatever the Skat record says.
  for (int g : {8, 13}) {
    play(g, 1);
    EXPECT_FALSE(istrump(C("Jc"))) << g;
  }
}

TEST_F(Cards, KeepsuitInSkatHearts) {
  play(1, 3);
  const THand h = hand("Jc Ah 7h Kc Jh 9s");
  THand hearts = h, trumps = h, clubs = h;
  EXPECT_EQ(keepsuit(hearts, typen::sHearts), 0);  // every heart is a trump
  EXPECT_EQ(keepsuit(trumps, typen::sTrumps), 4);
  EXPECT_EQ(show(trumps), "Jc Ah 7h Jh");
  EXPECT_EQ(keepsuit(clubs, typen::sClubs), 1);
  EXPECT_EQ(show(clubs), "Kc");
  EXPECT_EQ(countsuit(h, typen::sHearts), 0);
  EXPECT_EQ(countsuit(h, typen::sTrumps), 4);
  // suitcount outside Schafkopf and Doppelkopf counts the printed suit.
  EXPECT_EQ(suitcount(h, typen::sHearts), 3);
  EXPECT_EQ(suitcount(h, typen::sTrumps), 4);
  THand rest = h;
  dropsuit(rest, typen::sTrumps);
  EXPECT_EQ(show(rest), "Kc 9s");
  THand64 h64 = hand<THand64>("Jc Ah Kc");
  EXPECT_EQ(keepsuit64(h64, typen::sTrumps), 2);
  EXPECT_EQ(countsuit64(hand<THand64>("Jc Ah Kc"), typen::sClubs), 1);
}

TEST_F(Cards, SchnapsenKeepsuitChangesNothing) {
  play(7);
  THand h = hand("Jc Ah 7h Kc");
  EXPECT_EQ(keepsuit(h, typen::sSpades), 4);
  EXPECT_EQ(show(h), "Jc Ah 7h Kc");
  THand64 h64 = hand<THand64>("Jc Ah");
  EXPECT_EQ(keepsuit64(h64, typen::sSpades), 2);
  dropsuit(h, typen::sClubs);  // no exception for dropsuit
  EXPECT_EQ(show(h), "Ah 7h");
}

// A Schafkopf trump set as the rules would register it: Ober, Unter and hearts.
bool schafkopftrump(TCard c) {
  return c.rank == typen::rQueen || c.rank == typen::rJack || c.suit == typen::sHearts;
}

TEST_F(Cards, RegisteredTrumpTestDecidesForItsGame) {
  const THand h = hand("Qc Jd Ah 7s Ks");
  play(6, 1);  // a Skat game type left over must not matter
  EXPECT_FALSE(istrump(C("Qc")));  // no test registered yet: no trumps
  rules[6].trumptest = schafkopftrump;
  EXPECT_TRUE(istrump(C("Qc")));
  EXPECT_TRUE(istrumpdksk(C("Ah")));
  EXPECT_FALSE(istrump(C("7c")));
  THand spades = h;
  EXPECT_EQ(keepsuit(spades, typen::sSpades), 2);
  EXPECT_EQ(suitcount(h, typen::sClubs), 0);  // Qc is a trump, not a club
  EXPECT_EQ(suitcount(h, typen::sTrumps), 3);
  // Doppelkopf has its own registration; Schafkopf's test does not apply there.
  play(5);
  EXPECT_FALSE(istrump(C("Qc")));
}

TEST_F(Cards, SplitsuitByTextAndPick) {
  const THand h = hand("Ah Kc Th Ah 7s");
  THand out;
  splitsuit(h, 0, "3", true, out);
  EXPECT_EQ(show(out), "Ah Th Ah");
  splitsuit(h, 0, "3", false, out);
  EXPECT_EQ(show(out), "Kc 7s");
  splitsuit(h, 1, "3", true, out);
  EXPECT_EQ(out.anz, 0);
  splitsuit(h, 0, "x", false, out);
  EXPECT_EQ(show(out), show(h));
}

TEST_F(Cards, FollowcardsOfTheOpenSkatTrick) {
  const THand h = hand("Jc Ah Kc 7s");
  struct Case {
    const char* trick;
    const char* allowed;
  } cases[] = {
      {"", "Jc Ah Kc 7s"},    // nothing led: anything
      {"Qc Ks", "Kc"},        // clubs led
      {"Jd", "Jc Ah"},        // a trump led (hearts game): the trumps
      {"9d", "Jc Ah Kc 7s"},  // diamonds led, none held: anything
  };
  for (const auto& c : cases) {
    const THand trick = hand(c.trick);
    play(1, 3, &trick);
    THand out;
    suitcards(h, typen::sClubs, out);
    followcards(h, out);
    EXPECT_EQ(show(out), c.allowed) << c.trick;
  }
}

// --- order -----------------------------------------------------------------------------

TEST_F(Cards, DisplaySortByGameType) {
  play(1);
  setrankweights(11);
  const THand deal = hand("7h Jd Ac Th Js 9c Ks Ah Qd Jc");
  struct Case {
    int type;
    const char* sorted;
  } cases[] = {
      {3, "Jc Js Jd Ah Th 7h Ac 9c Ks Qd"},   // hearts game: jacks, hearts, then suit order
      {11, "Jc Js Jd Ac 9c Ks Ah Th 7h Qd"},  // grand
      {10, "Ac Jc 9c Ks Js Ah Th 7h Qd Jd"},  // null: by suit, A K Q J T 9 8 7
  };
  for (const auto& c : cases) {
    THand h = deal;
    sorthand(h, c.type);
    EXPECT_EQ(show(h), c.sorted) << "type " << c.type;
  }
}

TEST_F(Cards, NullSortRestoresNormalWeights) {
  setrankweights(10);
  EXPECT_EQ(rankweights()[typen::r10], 3.5);
  THand h = hand("Jc Tc");
  sorthand(h, 10);
  const double normal[] = {1, 2, 3, 9, 5, 6, 7, 8};
  for (int r = 1; r <= 8; ++r) EXPECT_EQ(rankweights()[r], normal[r - 1]) << r;
  EXPECT_EQ(rankweights()[9], 0);
}

TEST_F(Cards, DrawAndShuffleUseTheGameGenerator) {
  const THand deck = hand("7c 8c 9c Jc Qc Kc Tc Ac 7s 8s 9s Js Qs Ks Ts As");
  gtool::gamerandom().seed(7);
  THand a = deck;
  shufflehand(a);
  gtool::gamerandom().seed(7);
  gtool::cosmeticrandom().real();  // cosmetics never change a deal
  THand b = deck;
  shufflehand(b);
  EXPECT_EQ(show(a), show(b));
  EXPECT_NE(show(a), show(deck));
  std::multiset<uint32_t> before, after;
  for (int i = 1; i <= deck.anz; ++i) before.insert(deck.k[i].cell());
  for (int i = 1; i <= a.anz; ++i) after.insert(a.k[i].cell());
  EXPECT_EQ(before, after);

  // Every place of a three-card set is drawn, with roughly its share.
  std::map<std::string, int> seen;
  for (int n = 0; n < 3000; ++n) {
    THand h = hand("7c 8c 9c");
    ++seen[name(drawrandom(h))];
    EXPECT_EQ(h.anz, 2);
  }
  ASSERT_EQ(seen.size(), 3u);
  for (const auto& [card, count] : seen) EXPECT_GT(count, 600) << card;
  THand one = hand("Ah");
  EXPECT_EQ(name(drawrandom(one)), "Ah");
}

TEST_F(Cards, CardpointsFromTheTable) {
  const int skatpoints[] = {0, 0, 0, 2, 3, 4, 10, 11};
  for (int r = 1; r <= 8; ++r) cardvalues()[r] = skatpoints[r - 1];
  EXPECT_EQ(cardpoints(hand("Ac Tc Jh 7d Qs Ks")), 11 + 10 + 2 + 0 + 3 + 4);
}

// --- stacks and their sets ---------------------------------------------------------------

// A stack record of the shape the table stacks have.
struct Slot {
  TCard card;
  int x = 0;  // stands for the placement, which must not move
};
struct Stack {
  typen::Arr<Slot, 1, 166> slot;
  int anz = 0;
  int place = 0;
  THand hand;
  struct {
    int savedplace = 0;
  } extra;
};

TEST_F(Cards, StackAndHandCopiesKeepPlacements) {
  Stack s;
  const THand cards = hand("Ah#9 Kc#9 7d#9");
  for (int i = 1; i <= 3; ++i) s.slot[i] = Slot{cards.k[i], 100 + i};
  s.anz = 3;
  s.place = 2;
  skat::stacktohand(s);
  EXPECT_EQ(show(s.hand, true), "Ah#1 Kc#2 7d#3");
  EXPECT_EQ(s.extra.savedplace, 2);
  swapcards(s.hand.k[1], s.hand.k[3]);
  removeat(s.hand, 2);
  skat::handtostack(s);
  EXPECT_EQ(s.anz, 2);
  EXPECT_EQ(name(s.slot[1].card, true), "7d#3");
  EXPECT_EQ(name(s.slot[2].card, true), "Ah#1");
  EXPECT_EQ(s.slot[1].x, 101);
  EXPECT_EQ(name(s.slot[3].card, true), "7d#9");  // beyond the count nothing changes
}

}  // namespace
