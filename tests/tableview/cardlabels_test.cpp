// A game's own card effects through its table look, recorded without GL: the labels drawn
// with a card (in the plain layer only, scaled with the card size, "!" right-aligned), the
// peek that nudges a card's pose and the lift that raises and rocks it; the table view draws
// them with no line naming the game.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/central.h"
#include "core/gamehooks.h"
#include "core/tablelook.h"
#include "tableview/framepasses.h"
#include "tableview/plates.h"
#include "tableview/tableenv.h"
#include "tests/tableview/drawntable.h"

namespace {

// The framework's text calls: the texts drawn and the text scales set, in order.
class TextRecorder : public glu::TPlateCalls {
 public:
  std::vector<std::string> texts;
  std::vector<float> scales;
  void panel(int, float, int, int) override {}
  void text3d(const std::string& text, float, float) override { texts.push_back(text); }
  void quad(int32_t, int, float) override {}
  float textwidth(const std::string& text) override { return static_cast<float>(text.size()); }
  void bindfont() override {}
  void setfont(int) override {}
  void scale(float x, float, float) override { scales.push_back(x); }
  void labelcolour(float rgba[4]) override {
    for (int i = 0; i < 4; ++i) rgba[i] = 1.0f;
  }
};

class CardEffects : public tabletest::DrawnTable {
 protected:
  void SetUp() override {
    DrawnTable::SetUp();
    glu::setplatecalls(&text);
    glu::tableenv().text3d = true;
    saved_ = central::gamehooks(central::cg().gameid).table;
    look_ = std::make_shared<central::TTableLook>(central::tablelook());
    central::gamerecord(central::cg().gameid).table = look_;
  }
  void TearDown() override {
    central::gamerecord(central::cg().gameid).table = saved_;
    glu::tableenv().text3d = false;
    glu::setplatecalls(nullptr);
    central::cg().gs.cardscale = 1.0f;
    DrawnTable::TearDown();
  }
  // One pass of the human's hand in `layer`.
  void hand(uint8_t layer) {
    text.texts.clear();
    text.scales.clear();
    pass(layer, 1);
  }

  TextRecorder text;
  std::shared_ptr<central::TTableLook> look_;
  std::shared_ptr<const central::TTableLook> saved_;
};

TEST_F(CardEffects, AGamesLabelIsDrawnWithItsCardInThePlainLayerOnly) {
  std::vector<std::pair<int, int>> asked;
  look_->cards.labels = [&](const central::TCardOnTable& card, std::vector<central::TCardLabel>& labels) {
    asked.emplace_back(card.stack, card.index);
    if (card.stack == 1 && card.index == 3 && !card.backside) labels.push_back({"!21", 0, {{false, 90, -180, 50}}, 1.0f});
  };
  hand(0);
  // The leading "!" marks a right-aligned text and is not drawn.
  EXPECT_EQ(text.texts, std::vector<std::string>{"21"});
  EXPECT_FALSE(asked.empty());
  for (const auto& [s, i] : asked) EXPECT_EQ(s, 1);
  // Scaled with the card size around the labels, and back after them.
  ASSERT_EQ(text.scales.size(), 2u);
  EXPECT_FLOAT_EQ(text.scales[0], 1.0f);
  EXPECT_FLOAT_EQ(text.scales[0] * text.scales[1], 1.0f);
  // Its matrix is the card's, moved by the label's step and given back after it.
  const std::vector<std::string> pushes = rec.only("pushmatrix"), pops = rec.only("popmatrix");
  EXPECT_EQ(pushes.size(), pops.size());

  central::cg().gs.cardscale = 0.8f;
  hand(0);
  ASSERT_EQ(text.scales.size(), 2u);
  EXPECT_FLOAT_EQ(text.scales[0], 0.9f);
  EXPECT_FLOAT_EQ(text.scales[0] * text.scales[1], 1.0f);

  // Shadows, mirror and picking draw no labels.
  for (const uint8_t layer : {uint8_t(2), uint8_t(4)}) {
    hand(layer);
    EXPECT_TRUE(text.texts.empty()) << int(layer);
  }
}

TEST_F(CardEffects, APeekAndALiftMoveOnlyTheCardsTheGameNames) {
  hand(0);
  const std::vector<std::string> plain = rec.only("translate");
  const std::vector<std::string> plainturns = rec.only("rotate");
  // A peek of the third hand card: 110 up along the card, 155 along z.
  look_->cards.peek = [](const central::TCardOnTable& card) {
    central::TCardNudge n;
    if (card.stack == 1 && card.index == 3) {
      n.y = 110;
      n.z = 155;
    }
    return n;
  };
  hand(0);
  const std::vector<std::string> peeked = rec.only("translate");
  ASSERT_EQ(peeked.size(), plain.size());
  int changed = 0;
  for (size_t i = 0; i < plain.size(); ++i) changed += plain[i] != peeked[i] ? 1 : 0;
  EXPECT_EQ(changed, 1) << "one translate of one card moves";
  look_->cards.peek = nullptr;

  // A full lift of the fifth card: one more rise and one more rock for it alone.
  look_->cards.lift = [](const central::TCardOnTable& card) { return card.stack == 1 && card.index == 5 ? 1.0f : 0.0f; };
  hand(0);
  EXPECT_EQ(rec.only("translate").size(), plain.size() + 1);
  EXPECT_EQ(rec.only("rotate").size(), plainturns.size() + 1);
}

}  // namespace
