// What Canasta adds to the cards the table view draws: the talon's count, and, through the
// table view's meld effects its look asks for, the melds' owners and the lift of a meld while
// its owner's name label is hovered.
#include <memory>
#include <string>
#include <vector>

#include "core/outside.h"
#include "core/tablelook.h"
#include "framework/korvex.h"
#include "games/canasta/canasta_look.h"
#include "tableview/meldeffects.h"
#include "tests/games/canasta/canastatest.h"

namespace {

using canastatest::Table;
using central::cg;

// Describes a card the way the table view would, from its stack slot and motion, and collects the
// label texts that Canasta's look and the shared meld effects give it. The tests change the stacks
// and motions directly and ask again, so no frame has to be drawn. Lift builds on this with an
// application, a table dialog and a form, through which the lift of a meld finds the name label of
// its owner.
class Look : public Table {
 protected:
  // The static pointer keeps the look alive for the whole run, because the returned reference
  // points into it.
  static const central::TCardLook& cards() {
    static const auto look = canasta::tablelook();
    return look->cards;
  }
  static std::vector<std::string> labels(int stack, int index, bool backside = true) {
    central::TCardOnTable on;
    on.stack = stack;
    on.index = index;
    on.backside = backside;
    const typen::TCardMotion& mo = glu::stacks()[stack].slot[index].motion;
    on.moving = mo.active != 0;
    // Kind 1 is the hover: such a card counts as moving but not as in flight, which is why a
    // hovered top card keeps its count.
    on.flight = mo.active != 0 && mo.kind != 1;
    std::vector<central::TCardLabel> out;
    cards().labels(on, out);
    glu::meldownerlabel(on, out);
    std::vector<std::string> texts;
    for (const auto& l : out) texts.push_back(l.text);
    return texts;
  }
  static void talon(int n) {
    typen::TSpieler& t = glu::stacks()[canasta::stock];
    t.anz = n;
    // Fresh slots carry no motion, so nothing is left over from a talon laid before.
    for (int i = 1; i <= n; ++i) t.slot[i] = typen::TCardSlot{};
  }
  using Texts = std::vector<std::string>;
};

TEST_F(Look, TheTalonCountsFromTenDownOnItsTopCard) {
  for (const int n : {11, 10, 7, 1}) {
    talon(n);
    const Texts expected = n <= 10 ? Texts{std::to_string(n)} : Texts{};
    EXPECT_EQ(labels(canasta::stock, n), expected) << n;
    EXPECT_EQ(labels(canasta::stock, n, false), Texts{}) << "the face side carries none";
    // Cards are counted from 1, so a talon of one has no card below to ask about.
    if (n > 1) {
      EXPECT_EQ(labels(canasta::stock, n - 1), Texts{}) << n;
    }
  }
  // While the top card flies off, the card below it shows the count; a hovered top keeps it.
  talon(6);
  typen::TCardMotion& top = glu::stacks()[canasta::stock].slot[6].motion;
  // Card 6 of 6 is now in flight, so card 5 takes over the label and shows 5, the count without
  // the flying card.
  top.active = 1;
  top.kind = 2;
  EXPECT_EQ(labels(canasta::stock, 6), Texts{});
  EXPECT_EQ(labels(canasta::stock, 5), Texts{"5"});
  top.kind = 1;
  EXPECT_EQ(labels(canasta::stock, 6), Texts{"6"});
  EXPECT_EQ(labels(canasta::stock, 5), Texts{});
}

TEST_F(Look, TheLastCardOfAnotherSeatsMeldNamesItsOwner) {
  // labels() calls the meld effect itself whatever the look says, so the look's wish for it needs
  // its own check.
  ASSERT_TRUE(cards().meldeffects);
  cg().gs.meldview = 1;
  laymeld(1, "Kc Kh Ks");
  laymeld(3, "Qc Qh Qs Qd");
  // The melds lie one behind the other in the table stack: cards 1 to 3 are seat 1's, 4 to 7 seat
  // 3's. Card 3 ends a meld too but stays bare, as it is the player's own.
  for (int i = 1; i <= 7; ++i) {
    const Texts expected = i == 7 ? Texts{"3"} : Texts{};
    EXPECT_EQ(labels(canasta::table, i, false), expected) << i;
  }
}

// The seats' name labels on the table dialog, as the main form shows them.
class Lift : public Look {
 protected:
  void SetUp() override {
    Look::SetUp();
    korvex::reset_for_test();
    app = std::make_unique<korvex::TKVXApplication>();
    central::links().app = app.get();
    app->tabledialog = app->createdialog(0, 0, 800, 600, 0, "t", 0, 0, "", 1.0f);
    for (int seat = 1; seat <= 6; ++seat) {
      form.labels[seat] = app->addelement(korvex::et_textline, 0, 0, "", 50, 20, 0, 1);
      // Every label starts hidden, so a meld can rise only after showlabel().
      app->setvisibleinstant(app->tabledialog, form.labels[seat], 0);
    }
    central::install(&form);
    cg().gs.meldview = 1;
  }
  static float lift(const central::TCardOnTable& on) { return glu::meldliftlevel(on.index, on.moving, false); }
  // The form and the application die with the fixture, so the global pointers to them are cleared
  // first.
  void TearDown() override {
    central::install(static_cast<central::IForm*>(nullptr));
    central::links().app = nullptr;
    korvex::reset_for_test();
    Look::TearDown();
  }
  // Sets the fade level directly instead of letting a fade run; the tests expect this same level
  // back as the lift.
  void showlabel(int seat, float level) {
    korvex::TKVXElement& e = app->element(app->tabledialog, form.labels[seat]);
    e.visible = 1;
    e.fade.level = level;
  }
  struct Form : central::NoForm {
    int labelelement(int seat) override { return labels[seat]; }
    int labels[7] = {};
  } form;
  std::unique_ptr<korvex::TKVXApplication> app;
};

TEST_F(Lift, AMeldRisesWhileItsOwnersLabelShows) {
  laymeld(3, "Qc Qh Qs");
  laymeld(1, "Kc Kh Ks");
  central::screenmode() = 1;
  central::TCardOnTable on;
  on.stack = canasta::table;
  // Seat 3 melded first, so cards 1 to 3 are its own and card 5 belongs to seat 1.
  on.index = 2;
  EXPECT_EQ(lift(on), 0) << "the label is hidden";
  showlabel(3, 0.7f);
  // The player's label is fully shown as well, so the 0 for card 5 comes from whose meld it is and
  // not from a hidden label.
  showlabel(1, 1.0f);
  EXPECT_FLOAT_EQ(lift(on), 0.7f);
  on.index = 5;
  EXPECT_EQ(lift(on), 0) << "the player's own melds stay down";
  on.index = 2;
  central::screenmode() = 0;
  EXPECT_EQ(lift(on), 0) << "no game runs";
  central::screenmode() = 1;
  on.moving = true;
  EXPECT_EQ(lift(on), 0) << "a moving card keeps its path";
  on.moving = false;
  cg().gs.akspieler = 1;
  cg().gs.bl.selhand = cardtest::hand("Kc");
  EXPECT_EQ(lift(on), 0) << "not while the player has cards selected";
  cg().gs.bl.selhand = {};
  EXPECT_FLOAT_EQ(lift(on), 0.7f);
  // While lifted the card keeps its mirror image and shadow (motion kind 4); then not.
  const typen::TCardMotion& motion = glu::stacks()[canasta::table].slot[2].motion;
  EXPECT_EQ(motion.kind, 4);
  // The label stays visible with level 0, and that alone brings the meld down. The motion kind
  // changes only in the call to lift(), so it is read after it.
  showlabel(3, 0.0f);
  EXPECT_EQ(lift(on), 0);
  EXPECT_EQ(motion.kind, 0);
}

}  // namespace
