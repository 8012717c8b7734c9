// Doppelkopf scoring: who wins by the points and the announcements, the value with its
// additions and specials and its text, the special tricks and their revalidation, the end
// of a match, the option helpers, the block of a saved game; and whole matches on the real
// controller.
#include <functional>
#include <memory>

#include "core/gsimage.h"
#include "platform/sys/binio.h"
#include "core/gtool_cardnames.h"
#include "tests/games/doppelkopfflow.h"

namespace {

using namespace doktest;

class DoppelkopfScore : public Table {
 protected:
  void SetUp() override {
    Table::SetUp();
    for (int s = 1; s <= 4; ++s) central::cg().name[s] = std::string(1, char('A' + s - 1));
    parties("RRKK");
    // The French deck: "Damensolo".
    gtool::deckstylelink() = [] { return 1; };
  }
  void TearDown() override {
    gtool::deckstylelink() = nullptr;
    Table::TearDown();
  }
  // The public (and every) view: R Re, K Kontra per seat 1..4.
  static void parties(const std::string& p) {
    for (int viewer = 0; viewer <= 4; ++viewer)
      for (int s = 1; s <= 4; ++s) {
        const int code = p[size_t(s - 1)] == 'R' ? dok::pRe : dok::pKontra;
        block().parties[viewer].known[s] = code;
        block().parties[viewer].assumed[s] = code;
      }
  }
  // Card points onto the trick pile of a seat: aces, and tens, kings, queens and jacks for
  // the rest.
  static void pilepoints(int seat, int points) {
    static const std::pair<int, const char*> small[] = {{10, "Tc"}, {4, "Kc"}, {3, "Qc"}, {2, "Jc"}};
    // The rest below 22 as a sum of the small values, "" when none fits.
    const std::function<bool(int, std::string&)> rest = [&](int r, std::string& out) {
      if (r == 0) return true;
      for (const auto& [v, c] : small)
        if (r >= v && rest(r - v, out)) {
          out += std::string(" ") + c;
          return true;
        }
      return false;
    };
    for (int aces = points / 11; aces >= 0; --aces) {
      std::string cards;
      if (points - 11 * aces >= 22 || !rest(points - 11 * aces, cards)) continue;
      for (int i = 0; i < aces; ++i) cards += " Ac";
      give(seat + 6, cards);
      return;
    }
  }
  static std::string points(const central::TGameResult& r) {
    std::string s;
    for (int p = 1; p <= 4; ++p) s += (p > 1 ? " " : "") + std::to_string(r.points[p]);
    return s;
  }
};

TEST_F(DoppelkopfScore, TheWorkedExamplesGiveTheirTitlesAndValues) {
  const struct {
    const char* parties;
    int re, kontra, relevel, kontralevel;
    const char* title;
    const char* points;
  } cases[] = {
      // 121 wins for Re, 120 for Kontra.
      {"RRKK", 121, 119, 0, 0, "Gewonnen 1", "1 1 -1 -1"},
      {"RRKK", 120, 120, 0, 0, "Gewonnen 1 - Gegen die Alten 2", "-2 -2 2 2"},
      // Re said "Keine 90" and made 140: Kontra needed only 90.
      {"RRKK", 140, 100, 2, 0, "Gewonnen 1 - Gegen die Alten 2 - Re gesagt 4 - Keine 90 gesagt 5", "-5 -5 5 5"},
      // Kontra made 181 while only Re had announced.
      {"RKRK", 59, 181, 1, 0, "Gewonnen 1 - Gegen die Alten 2 - Keine 60 gespielt 4 - Re gesagt 6", "-6 6 -6 6"},
      // Both announced and neither reached its target.
      {"RRKK", 120, 120, 1, 1, "Unentschieden 0", "0 0 0 0"},
      // Re won everything.
      {"RRKK", 240, 0, 0, 0, "Gewonnen 1 - Schwarz gespielt 5", "5 5 -5 -5"},
  };
  for (const auto& c : cases) {
    parties(c.parties);
    const std::string p = c.parties;
    const int re1 = int(p.find('R')) + 1, k1 = int(p.find('K')) + 1;
    for (int s = 1; s <= 4; ++s) give(s + 6, "");
    pilepoints(re1, c.re);
    pilepoints(k1, c.kontra);
    block().relevel = c.relevel;
    block().kontralevel = c.kontralevel;
    const central::TGameResult r = dok::gameresult();
    EXPECT_EQ(r.text1, c.title) << c.re << "/" << c.kontra;
    EXPECT_EQ(points(r), c.points) << c.title;
  }
}

TEST_F(DoppelkopfScore, MessagesNameTheWinners) {
  pilepoints(1, 130);
  pilepoints(3, 110);
  central::TGameResult r = dok::gameresult();
  EXPECT_EQ(r.text2, "A und B gewinnen mit 130 Augen.\r\rGewonnen 1");
  block().relevel = block().kontralevel = 1;
  pilepoints(1, 120);
  pilepoints(3, 120);
  r = dok::gameresult();
  EXPECT_EQ(r.text2.find("Keiner gewinnt das Spiel, weil beide Absagen nicht erreicht wurden. \r"), 0u);
  EXPECT_NE(r.text2.find("Die Re - Partei hat 120 Augen.\rDie Kontra - Partei hat 120 Augen."), std::string::npos);
}

TEST_F(DoppelkopfScore, ALostSoloCostsTheSoloistThreeTimes) {
  play(dok::kDamensolo, 2);
  parties("KRKK");
  pilepoints(2, 100);
  pilepoints(1, 140);
  const central::TGameResult r = dok::gameresult();
  EXPECT_EQ(r.text1, "Damensolo verloren");
  EXPECT_EQ(points(r), "1 -3 1 1");
  EXPECT_EQ(r.text2, "A, C und D gewinnen mit 140 Augen.\r\rDamensolo verloren");
  // Won, and forced on the seat.
  pilepoints(2, 150);
  pilepoints(1, 90);
  block().forcedsolo = 1;
  const central::TGameResult w = dok::gameresult();
  EXPECT_EQ(w.text1, "Damensolo gewonnen (vorgef\xFChrt)");
  EXPECT_EQ(points(w), "-1 3 -1 -1");
}

TEST_F(DoppelkopfScore, SpecialsCountForWinnersAndAgainstLosers) {
  pilepoints(1, 130);
  pilepoints(3, 110);
  block().specials[1].doppelkopfmade = 1;
  block().specials[1].doppelkopfcount = 2;
  block().specials[3].fox1 = 1;
  block().specials[3].fox1seat = 2;
  block().specials[4].karlchen = 1;
  const central::TGameResult r = dok::gameresult();
  EXPECT_EQ(r.text1, "Gewonnen 1 - Doppelkopf 2x 3 - Fuchs (-) 2 - Karlchen (-) 1");
  EXPECT_EQ(points(r), "1 1 -1 -1");
}

TEST_F(DoppelkopfScore, ADrawPaysTheSpecialsToTheSideHoldingMoreOfThemAndTakesNothing) {
  // Both announced, 120 each: nobody wins. The side with more seats holding a fox, Karlchen
  // or Doppelkopf gets v a seat; the other side pays nothing, so `unpaid` is what the four
  // seats' points add up to.
  const struct {
    const char* what;
    std::function<void()> specials;
    const char* title;
    const char* points;
    int unpaid;
  } cases[] = {
      {"no specials", [] {}, "Unentschieden 0", "0 0 0 0", 0},
      {"Re holds more",
       [] {
         block().specials[1].doppelkopfmade = 1;
         block().specials[1].doppelkopfcount = 2;
         block().specials[2].karlchen = 1;
         block().specials[3].fox1 = 1;
       },
       "Unentschieden 0 - Doppelkopf 2x 2 - Karlchen 3 - Fuchs (-) 2", "2 2 0 0", 4},
      {"Kontra holds more",
       [] {
         block().specials[3].fox1 = 1;
         block().specials[4].doppelkopfmade = 1;
         block().specials[4].doppelkopfcount = 1;
       },
       "Unentschieden 0 - Fuchs 1 - Doppelkopf 2", "0 0 2 2", 4},
      {"a tie goes to Re",
       [] {
         block().specials[2].karlchen = 1;
         block().specials[4].fox1 = 1;
         block().specials[4].fox2 = 1;
       },
       "Unentschieden 0 - Karlchen 1 - Fuchs (-) 0 - Fuchs (-) -1", "-1 -1 0 0", -2},
  };
  for (const auto& c : cases) {
    for (int s = 1; s <= 4; ++s) block().specials[s] = dok::TSpecials{};
    for (int s = 1; s <= 4; ++s) give(s + 6, "");
    pilepoints(1, 120);
    pilepoints(3, 120);
    block().relevel = block().kontralevel = 1;
    c.specials();
    const central::TGameResult r = dok::gameresult();
    EXPECT_EQ(r.text1, c.title) << c.what;
    EXPECT_EQ(points(r), c.points) << c.what;
    EXPECT_EQ(r.unpaid, c.unpaid) << c.what;
    int sum = 0;
    for (int s = 1; s <= 4; ++s) sum += r.points[s];
    EXPECT_EQ(sum, r.unpaid) << c.what;
  }
  // A won game leaves nothing unpaid.
  block().relevel = block().kontralevel = 0;
  EXPECT_EQ(dok::gameresult().unpaid, 0);
}

TEST_F(DoppelkopfScore, ThrownInAndArmutNotTakenScoreNothing) {
  block().thrower = 3;
  central::TGameResult r = dok::gameresult();
  EXPECT_EQ(r.text2, "C hat geschmissen. Es wird neu gegeben.\r\rGeschmissen 0");
  EXPECT_EQ(points(r), "0 0 0 0");
  block().thrower = 0;
  block().armutplayer = 2;
  block().armuttaker = -1;
  r = dok::gameresult();
  EXPECT_EQ(r.text2, "Keiner hat B mitgenommen. Es wird neu gegeben.\r\rNicht mitgenommen 0");
  EXPECT_EQ(points(r), "0 0 0 0");
}

TEST_F(DoppelkopfScore, AFoxCaughtFromAPartnerIsDroppedOnceThePartiesAreKnown) {
  block().options.fox = 1;
  // Seat 3 takes seat 4's fox while the human knows neither party.
  for (int viewer = 0; viewer <= 4; ++viewer)
    for (int s = 3; s <= 4; ++s) block().parties[viewer].known[s] = dok::pUnknown;
  give(3, "9c");
  block().trickbyseat = hand("9s#1 Kc#2 Qc#3 Ad#4");
  block().trick = hand("9s#1 Kc#2 Qc#3 Ad#4");
  EXPECT_EQ(dok::trickspecials(3), "");
  EXPECT_EQ(block().specials[3].fox1, 1);
  EXPECT_EQ(block().specials[3].fox1seat, 4);
  EXPECT_EQ(dok::platefox(3), 2);
  // Both turn out to be Kontra.
  parties("RRKK");
  dok::revalidatespecials();
  EXPECT_EQ(block().specials[3].fox1, 0);
  EXPECT_EQ(dok::platefox(3), 0);
  // From the other side the fox stays; in a solo nothing counts.
  block().trickbyseat = hand("Ad#1 Kc#2 Qc#3 9s#4");
  EXPECT_EQ(dok::trickspecials(3), "Ein Fuchs wurde gefangen");
  dok::revalidatespecials();
  EXPECT_EQ(block().specials[3].fox1, 1);
  EXPECT_EQ(dok::platefox(3), 1);
  play(dok::kBubensolo, 1);
  dok::revalidatespecials();
  EXPECT_EQ(block().specials[3].fox1, 0);
}

// In a network game every program's seat 1 is another player, so each program's human knows
// other parties while the tricks are taken. What counts at the end must not depend on it.
// Seats 1 and 2 are Re, 3 and 4 Kontra. Seat 3 takes seat 2's fox (an opponent's), seat 4's
// fox (its partner's) and seat 2's Dulle with the second one; then seat 1's queen shows, and
// the last trick is played with every party public.
TEST_F(DoppelkopfScore, TheCatchesThatCountDoNotDependOnWhatTheHumanKnewDuringTheTricks) {
  block().options.fox = block().options.dullecaught = 1;
  const auto view = [](int viewer, const std::string& p) {
    for (int s = 1; s <= 4; ++s) {
      const int code = p[size_t(s - 1)] == 'R' ? dok::pRe : p[size_t(s - 1)] == 'K' ? dok::pKontra : dok::pUnknown;
      block().parties[viewer].known[s] = block().parties[viewer].assumed[s] = code;
    }
  };
  const auto trick = [](const char* cards, bool last) {
    give(1, last ? "" : "9c");
    give(3, last ? "" : "9c");
    block().trickbyseat = hand(cards);
    block().trick = block().trickbyseat;
    dok::trickspecials(3);
  };
  for (const char* human : {"R???", "RR??", "R?K?", "R??K", "RRKK"}) {
    SCOPED_TRACE(human);
    block().specials[3] = dok::TSpecials{};
    for (int viewer = 0; viewer <= 4; ++viewer) view(viewer, viewer == 1 ? human : "????");
    trick("9s#1 Ad#2 9h#3 Kc#4", false);
    trick("9s#1 Kc#2 9h#3 Ad#4", false);
    trick("9s#1 Th#2 Th#3 Kc#4", false);
    view(0, "R???");
    dok::revalidatespecials();
    parties("RRKK");
    dok::revalidatespecials();
    trick("9s#1 Kc#2 9h#3 Ks#4", true);
    const dok::TSpecials& s = block().specials[3];
    EXPECT_EQ(s.fox1 + s.fox2, 1);
    EXPECT_EQ(s.fox1 ? s.fox1seat : s.fox2seat, 2);
    EXPECT_EQ(s.dullecaught, 1);
    EXPECT_EQ(s.dulleseat, 0);
  }
}

// A seat with a pending Dulle and a pending fox: once the parties are known, both are looked
// at, and the fox taken from a partner goes, also before the last trick.
TEST_F(DoppelkopfScore, RevalidationLooksAtEveryPendingCatchOfASeat) {
  dok::TSpecials& s = block().specials[3];
  s.dullecaught = 1;
  s.dulleseat = 2;
  s.fox1 = 1;
  s.fox1seat = 4;
  dok::revalidatespecials();
  EXPECT_EQ(s.dullecaught, 1);
  EXPECT_EQ(s.dulleseat, 0);
  EXPECT_EQ(s.fox1, 0);
}

TEST_F(DoppelkopfScore, LastTrickSpecialsAndDoppelkopf) {
  block().options.karlchen = block().options.doppelkopf = block().options.karlchencaught = 1;
  parties("KRKR");
  const auto specials = [](const char* trick, bool last) {
    give(2, last ? "" : "9c");
    block().trickbyseat = hand(trick);
    block().trick = block().trickbyseat;
    return dok::trickspecials(2);
  };
  EXPECT_EQ(specials("9c#1 Jc#2 9h#3 9s#4", true), "Karlchen M\xFCller");
  EXPECT_EQ(specials("9c#1 Jc#2 9h#3 9s#4", false), "");
  EXPECT_EQ(block().specials[2].karlchen, 1);
  EXPECT_EQ(specials("Ac#1 Tc#2 Ah#3 Ad#4", false), "Doppelkopf");
  EXPECT_EQ(specials("Ac#1 Tc#2 Ah#3 Ad#4", false), "Doppelkopf");
  EXPECT_EQ(block().specials[2].doppelkopfcount, 2);
  // The jack of clubs of the other side in the last trick.
  EXPECT_EQ(specials("9c#1 Qc#2 Jc#3 9h#4", true), "Karlchen wurde gefangen");
  EXPECT_EQ(block().specials[2].karlchencaught, 1);
  // In a solo no trick counts.
  play(dok::kFleischlos, 2);
  EXPECT_EQ(specials("Ac#1 Tc#2 Ah#3 Ad#4", false), "");
}

TEST_F(DoppelkopfScore, TheMatchEndsAtEitherLimit) {
  const central::TGameResult r;
  block().options.gamelimit = 12;
  block().options.pointlimit = 0;
  gs().gamecount = 11;
  EXPECT_FALSE(dok::matchover(r));
  gs().gamecount = 12;
  EXPECT_TRUE(dok::matchover(r));
  // The point limit ends it before the game limit.
  block().options.gamelimit = 99999;
  block().options.pointlimit = 10;
  gs().gamecount = 3;
  gs().score[3] = 9;
  EXPECT_FALSE(dok::matchover(r));
  gs().score[3] = 10;
  EXPECT_TRUE(dok::matchover(r));
}

TEST(DoppelkopfOptionHelpers, NumbersAndPercentages) {
  EXPECT_EQ(dok::leadingnumber("12 Spiele"), 12);
  EXPECT_EQ(dok::leadingnumber("1 Spiel"), 1);
  EXPECT_EQ(dok::leadingnumber("Keine Grenze"), 99999);
  EXPECT_EQ(dok::leadingnumber("12"), 99999);
  EXPECT_EQ(dok::percenttext(1, 3, 2), "33.33%");
  EXPECT_EQ(dok::percenttext(5, 0, 2), "0.00%");
  EXPECT_EQ(dok::percenttext(1, 8, 3), "12.500%");
  EXPECT_EQ(dok::percenttext(2, 3, 0), "66%");
}

TEST_F(DoppelkopfScore, NoSoloKindSwitchesTheCompulsorySoloOff) {
  auto& o = block().options;
  o.fleischlos = o.bubensolo = o.damensolo = o.bubendamensolo = o.farbsolo = 0;
  EXPECT_TRUE(dok::plainrules());
  o.farbsolo = 1;
  EXPECT_FALSE(dok::plainrules());
}

TEST_F(DoppelkopfScore, TheBlockTravelsInASavedGameAndABadOneChangesNothing) {
  block().solokind = dok::kHerzsolo;
  block().soloist = 3;
  block().armuttaker = -1;
  block().specials[2].fox2seat = 4;
  block().options.pflichtn = 12;
  block().trick = hand("Ac#1 Jc#2");
  block().specialtext = "Doppelkopf";
  block().parties[2].belief[3][4] = -77;
  sys::ByteWriter w(central::gsblockbytes);
  dok::writeblock(w, gs());
  auto back = std::make_unique<central::TGameState>();
  ASSERT_TRUE(dok::readblock(sys::ByteReader(w.data()), *back));
  sys::ByteWriter again(central::gsblockbytes);
  dok::writeblock(again, *back);
  EXPECT_EQ(again.data(), w.data());
  EXPECT_EQ(central::gameblock<central::TDoppelkopfBlock>(*back).specials[2].fox2seat, 4);
  EXPECT_EQ(central::gameblock<central::TDoppelkopfBlock>(*back).specialtext, "Doppelkopf");
  // A solo kind out of range (the fourth int of the block) is refused.
  std::string bad = w.data();
  bad[12] = char(9);
  central::gameblock<central::TDoppelkopfBlock>(*back).solokind = 2;
  EXPECT_FALSE(dok::readblock(sys::ByteReader(bad), *back));
  EXPECT_EQ(central::gameblock<central::TDoppelkopfBlock>(*back).solokind, 2);
}

// --- whole matches -----------------------------------------------------------------------

class DoppelkopfMatch : public dokflow::Flow {
 protected:
  void SetUp() override {
    Flow::SetUp();
    central::TGameHooks hooks = central::gamehooks(central::giddoppelkopf);
    hooks.aiturn = [] { gtool::randommove(false); };
    central::registergame(central::giddoppelkopf, hooks);
    auto& o = block().options;
    o.fox = o.doppelkopf = o.karlchen = o.foxlast = o.karlchencaught = o.dullecaught = 1;
    o.fleischlos = o.bubensolo = o.damensolo = o.bubendamensolo = o.farbsolo = 1;
    o.schmeissen = o.armut = 1;
    o.schweinerule = dok::swBeforeGame;
    o.pflichtsolo = 1;
    o.pflichtn = 8;
    o.seconddulle = 1;
  }
};

TEST_F(DoppelkopfMatch, SeveralGamesRunToTheLimitWithZeroSumScores) {
  gtool::gamerandom().pin(20261213);
  block().options.gamelimit = 8;
  // A game sums to zero unless nobody won it: then it sums to what its result left unpaid.
  int32_t unpaid = 0, allunpaid = 0;
  central::TGameHooks hooks = central::gamehooks(central::giddoppelkopf);
  const auto over = hooks.matchover;
  hooks.matchover = [&unpaid, over](const central::TGameResult& r) {
    unpaid = r.unpaid;
    return over(r);
  };
  central::registergame(central::giddoppelkopf, hooks);
  for (int game = 1; game <= 8; ++game) {
    if (game == 1)
      newgame(1);
    else {
      central::cg().newgame(central::giddoppelkopf, true);
      for (int s = 1; s <= 4; ++s) central::cg().seat[s].kind = 1;
      central::cg().setmenubutton(1);
    }
    ASSERT_TRUE(finish()) << "game " << game << " phase " << int(gs().phase) << " step " << gs().substep;
    EXPECT_EQ(gs().gamecount, game);
    int sum = 0, total = 0;
    for (int s = 1; s <= 4; ++s) sum += central::cg().lookup201(game, s), total += gs().score[s];
    allunpaid += unpaid;
    EXPECT_EQ(sum, unpaid) << "game " << game << ": " << central::cg().historytext(game);
    EXPECT_EQ(total, allunpaid);
    unpaid = 0;
  }
  EXPECT_EQ(gs().matchover, 1);
  gtool::gamerandom().unpin();
}

TEST_F(DoppelkopfMatch, AGameSavedMidTrickContinuesToTheSameEnd) {
  // A game that is played: nobody throws in or leaves an Armut lying.
  block().options.schmeissen = block().options.armut = 0;
  gtool::gamerandom().pin(777);
  newgame(2);
  ASSERT_TRUE(drive([] {
    return gs().phase == central::kPhaseGameOver ||
           (gs().phase == dok::phTricks && block().subcounter == 4 && block().tricknumber == 3 && gs().pending == 2);
  }));
  ASSERT_EQ(gs().phase, dok::phTricks);
  // The saved game: the state image with the block, and the table stacks.
  sys::ByteWriter image(central::gsbytes);
  central::writegamestate(image, 0, gs(), central::giddoppelkopf);
  const auto saved = std::make_unique<std::remove_reference_t<decltype(glu::stacks())>>(glu::stacks());
  const uint64_t at = clock;
  gtool::gamerandom().pin(99);
  ASSERT_TRUE(finish());
  const std::string first = central::cg().historytext(1);
  int32_t firstpoints[5] = {};
  for (int s = 1; s <= 4; ++s) firstpoints[s] = central::cg().lookup201(1, s);

  // Loaded: the state and the stacks back, the view rebuilt, the same moves from there.
  gs().gamecount = 0;
  ASSERT_TRUE(central::readgamestate(sys::ByteReader(image.data()), 0, gs(), central::giddoppelkopf));
  glu::stacks() = *saved;
  clock = at;
  central::gamehooks(central::giddoppelkopf).restoreview(0);
  central::cg().setmenubutton(1);  // the scored game had paused the table
  gtool::gamerandom().pin(99);
  ASSERT_TRUE(finish());
  EXPECT_EQ(central::cg().historytext(1), first);
  for (int s = 1; s <= 4; ++s) EXPECT_EQ(central::cg().lookup201(1, s), firstpoints[s]) << s;
  gtool::gamerandom().unpin();
}

}  // namespace
