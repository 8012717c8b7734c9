// The seat under the pointer in every game: the name-plate points on the grid of 80 x 60
// cells over the window, moved by each game's table look, and the radius within which the
// pointer finds a plate. The window is 800 x 600 at a display scale of 4/3, so a grid cell is
// 12.5 pixels wide and 13.3 high.
#include <cmath>
#include <string>

#include "core/gtool_seatnames.h"
#include "core/outside.h"
#include "games/canasta/canasta_hooks.h"
#include "games/doppelkopf/doppelkopf.h"
#include "games/maumau/maumau_hooks.h"
#include "games/romme/romme_hooks.h"
#include "games/schwimmen/schwimmen_hooks.h"
#include "games/skat/skat_hooks.h"
#include "tests/core/coretest.h"

namespace {

using central::cg;

// The window and the pointer as the chip answers give them, and the table seen from above.
class Pointer final : public central::NoChips {
 public:
  central::TMouseView mouse() override { return view; }
  void gridlabel(const std::string& text) override { label = text; }
  bool topview() override { return top; }
  // From above each seat of four sits in a class of its own: 1, 2, 4, 6.
  int seatclass(int seat) override { return seat == 1 ? 1 : seat == 2 ? 2 : seat == 3 ? 4 : 6; }

  central::TMouseView view;
  std::string label;
  bool top = false;
};

class SeatAtMouse : public coretest::Core {
 protected:
  void SetUp() override {
    Core::SetUp();
    pointer.view.width = 800;
    pointer.view.height = 600;
    pointer.view.scale = 4.0f / 3.0f;
    central::install(&pointer);
    skat::registergame();
    romme::registergame();
    canasta::registergame();
    doppelkopf::registergame();
    maumau::registergame();
    schwimmen::registergame();
  }
  void TearDown() override {
    central::install(static_cast<central::IChips*>(nullptr));
    Core::TearDown();
  }
  // The seat found with the pointer on grid cell (gx, gy).
  int at(int gx, int gy) {
    pointer.view.mx = int(std::lround(gx * 12.5));
    pointer.view.my = int(std::lround(gy * 13.3));
    const int seat = gtool::seatatmouse(false);
    EXPECT_EQ(pointer.label, std::to_string(gx) + " " + std::to_string(gy));
    return seat;
  }
  static void play(int game, int players) {
    cg().gameid = game;
    cg().players = players;
  }

  Pointer pointer;
};

TEST_F(SeatAtMouse, EachGameFindsItsSeatsAtItsOwnPlatePoints) {
  struct Case {
    const char* what;
    int game, players;
    bool top;
    int gx, gy, seat;
  };
  const Case cases[] = {
      // Three seats: seat 2 at (14, 8), seat 3 at (53, 9), three rows lower in most games;
      // Skat lifts them two rows and moves seat 3 two columns left.
      {"Skat, seat 2", central::gidskat, 3, false, 14, 9, 2},
      {"Skat, seat 3", central::gidskat, 3, false, 51, 10, 3},
      {"Skat from above, seat 2", central::gidskat, 3, true, 12, 9, 2},
      {"Skat from above, seat 3", central::gidskat, 3, true, 53, 10, 3},
      {"Skat, seat 1", central::gidskat, 3, false, 30, 33, 1},
      // Four seats: seat 3 at (34, 5); Rommé and Canasta a row higher, the others three lower.
      {"Rommé, seat 3", central::gidromme, 4, false, 34, 4, 3},
      {"Mau Mau, seat 3", central::gidmaumau, 4, false, 34, 8, 3},
      {"Doppelkopf, seat 3", central::giddoppelkopf, 4, false, 34, 8, 3},
      // From above Canasta, Doppelkopf and Schafkopf find a seat by its class on the table.
      {"Canasta from above, class 2", central::gidcanasta, 4, true, 3, 15, 2},
      {"Canasta from above, class 6", central::gidcanasta, 4, true, 61, 15, 4},
      {"Doppelkopf from above, class 2", central::giddoppelkopf, 4, true, 7, 15, 2},
      {"Doppelkopf from above, class 4", central::giddoppelkopf, 4, true, 31, 3, 3},
      {"Doppelkopf from above, class 6", central::giddoppelkopf, 4, true, 57, 15, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    play(c.game, c.players);
    pointer.top = c.top;
    EXPECT_EQ(at(c.gx, c.gy), c.seat);
  }
}

TEST_F(SeatAtMouse, TheRadiusFollowsTheGameAndTheNumberOfSeats) {
  // Five seats: seat 3's plate at (26, 5), three rows lower. Seven cells off (49) is within
  // the common radius of 75 but outside the 45 of Mau Mau and Schwimmen, which keep 75 at
  // fewer seats; six seats take 60.
  struct Case {
    int game, players, dy, seat;
  };
  const Case cases[] = {
      {central::gidmaumau, 5, 6, 3},     {central::gidmaumau, 5, 7, 0},     {central::gidschwimmen, 5, 7, 0},
      {central::gidmaumau, 4, 8, 3},     {central::gidmaumau, 4, 9, 0},     {central::gidmaumau, 3, 8, 3},
      {central::giddoppelkopf, 5, 7, 3}, {central::giddoppelkopf, 5, 9, 0}, {central::giddoppelkopf, 6, 7, 3},
      {central::giddoppelkopf, 6, 8, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.game) + " with " + std::to_string(c.players) + " seats, " + std::to_string(c.dy) +
                 " rows below");
    play(c.game, c.players);
    const int x = c.players == 5 ? 26 : c.players == 6 ? 21 : c.players == 4 ? 34 : 53;
    const int y = c.players == 5 ? 8 : c.players == 6 ? 9 : c.players == 4 ? 8 : 12;
    EXPECT_EQ(at(x, y + c.dy), c.seat);
  }
}

TEST_F(SeatAtMouse, TheToolbarCornerFindsNoSeatAndAMissKeepsTheLastHit) {
  // Six seats of Doppelkopf: seat 6's plate at (58, 14).
  play(central::giddoppelkopf, 6);
  EXPECT_EQ(at(61, 8), 6);
  EXPECT_EQ(gtool::seatatmouse(true), 6);
  EXPECT_EQ(at(62, 8), 0) << "the toolbar's corner";
  EXPECT_EQ(at(62, 9), 6);
  EXPECT_EQ(at(40, 25), 0);
  EXPECT_EQ(gtool::seatatmouse(true), 6);
  EXPECT_EQ(at(30, 35), 1);
  EXPECT_EQ(gtool::seatatmouse(true), 1);
}

}  // namespace
