/*
 * Turns a whole TGameState into a byte image with fixed offsets and back. Writer and reader are
 * mirror halves, so a field or offset changed in one must be changed in the other. The menu and
 * the meld data have their own pairs of helpers, and the running game's block goes through
 * functions registered under its game id, which must happen before the first save or load that
 * needs them. Reading works on a copy and replaces the caller's state only once the whole image
 * has been accepted.
 */
#include "core/gsimage.h"

#include <memory>

#include "platform/sys/binio.h"
#include "platform/sys/errors.h"

namespace central {

namespace {

// Running game ids that own a block.
constexpr int lastblockgame = 17;

// Indexed by game id, 0..17. An entry whose write or read function is not set makes that direction
// skip the block.
TGsBlockIO blockio[lastblockgame + 1];

constexpr size_t histtextbytes = 201;  // length byte and 200 characters
// 80 characters behind a length byte; the calls below pass 80 as the capacity, so the two numbers
// change together.
constexpr size_t btntextbytes = 81;
constexpr size_t netnamebytes = 101;
// A bubble fills the first 16 bytes (8 + 4 + 2 + 2); the last four are neither written nor read.
constexpr size_t bubblebytes = 20;
constexpr size_t seatrecbytes = 258;
// One 4-byte value for each option index 0..40.
constexpr size_t seatoptbytes = 41 * 4;

// Offsets inside the menu state.
namespace menuoff {
// The selected hand must fit between 20 and 814, so a larger typen::handbytes would shift
// everything behind it. Nine texts of 81 bytes then fill 814..1542, btnvalue starts at the next
// even offset but one byte, 1544, and its eight 2-byte values end at 1560, where situation begins.
constexpr size_t allowpick = 0, allowcard = 1, allowthird = 2, menuopen = 3, pickpile1 = 4,
                 pickpile2 = 8, selectmode = 12, btncount = 16, selhand = 20, btntext = 814,
                 btnvalue = 1544, situation = 1560;
}

// Offsets inside the meld image, from its field after the melds.
constexpr size_t meldfields = 60 * typen::hand64bytes;
namespace meldoff {
// Relative to the end of the 60 melds. The flags at 12 and 13 are single bytes, and two bytes stay
// free before jokerplace at 16. From work on follow four card sets of typen::handbytes each.
constexpr size_t reserved = 0, count1 = 4, count2 = 8, layoffpending = 12, jokerswap = 13,
                 jokerplace = 16, jokerslot = 20, layoffprogress = 24, jokercard = 28,
                 pendmeld = 32, layoffsrc = 36, layoffslot = 40, layofftarget = 44, work = 48;
}

// A stored text whose length byte does not pass its capacity.
bool textfits(const sys::ByteReader& r, size_t off, size_t cap) { return r.u8(off) <= cap; }

// Stack numbers may carry a minus sign, as the target -s in glu::amove_layoff does, so the range
// is the same on both sides of zero. Zero passes too.
bool instack(int32_t n) { return n >= -typen::maxstacks && n <= typen::maxstacks; }

void writemenu(sys::ByteWriter& w, size_t off, const TMenuState& m) {
  w.u8(off + menuoff::allowpick, m.allowpick);
  w.u8(off + menuoff::allowcard, m.allowcard);
  w.u8(off + menuoff::allowthird, m.allowthird);
  w.u8(off + menuoff::menuopen, m.menuopen);
  w.i32(off + menuoff::pickpile1, m.pickpile1);
  w.i32(off + menuoff::pickpile2, m.pickpile2);
  w.i32(off + menuoff::selectmode, m.selectmode);
  w.i32(off + menuoff::btncount, m.btncount);
  typen::writehand(w, off + menuoff::selhand, m.bl.selhand);
  for (int i = 0; i <= 8; ++i) w.shortstr(off + menuoff::btntext + btntextbytes * i, m.btntext[i], 80);
  // Values count from 1 but are stored from the start of their area, so value 1 lies at +0 and
  // value 8 at +14; the texts above use index 0 as well.
  for (int i = 1; i <= 8; ++i) w.i16(off + menuoff::btnvalue + 2 * (i - 1), m.btnvalue[i]);
  w.i32(off + menuoff::situation, m.situation);
}

// On false m may already be partly filled, so it must be something the caller can throw away.
bool readmenu(const sys::ByteReader& r, size_t off, TMenuState& m) {
  m.allowpick = r.u8(off + menuoff::allowpick);
  m.allowcard = r.u8(off + menuoff::allowcard);
  m.allowthird = r.u8(off + menuoff::allowthird);
  m.menuopen = r.u8(off + menuoff::menuopen);
  m.pickpile1 = r.i32(off + menuoff::pickpile1);
  m.pickpile2 = r.i32(off + menuoff::pickpile2);
  m.selectmode = r.i32(off + menuoff::selectmode);
  m.btncount = r.i32(off + menuoff::btncount);
  // Buttons are indexed up to 8 in both btntext and btnvalue, so a larger count would lead past
  // them.
  if (m.btncount < 0 || m.btncount > 8 || !instack(m.pickpile1) || !instack(m.pickpile2)) return false;
  // Every length byte is checked before the first text is taken over.
  for (int i = 0; i <= 8; ++i)
    if (!textfits(r, off + menuoff::btntext + btntextbytes * i, 80)) return false;
  if (!typen::readhand(r, off + menuoff::selhand, m.bl.selhand)) return false;
  for (int i = 0; i <= 8; ++i) m.btntext[i] = r.shortstr(off + menuoff::btntext + btntextbytes * i, 80);
  for (int i = 1; i <= 8; ++i) m.btnvalue[i] = r.i16(off + menuoff::btnvalue + 2 * (i - 1));
  m.situation = r.i32(off + menuoff::situation);
  return true;
}

void writemeld(sys::ByteWriter& w, size_t off, const TMeldImage& m) {
  for (int i = 1; i <= 60; ++i) typen::writehand64(w, off + typen::hand64bytes * (i - 1), m.melds[i]);
  const size_t f = off + meldfields;
  w.i32(f + meldoff::reserved, m.reserved);
  w.i32(f + meldoff::count1, m.count1);
  w.i32(f + meldoff::count2, m.count2);
  w.u8(f + meldoff::layoffpending, m.layoffpending);
  w.u8(f + meldoff::jokerswap, m.jokerswap);
  w.i32(f + meldoff::jokerplace, m.jokerplace);
  w.i32(f + meldoff::jokerslot, m.jokerslot);
  w.f32(f + meldoff::layoffprogress, m.layoffprogress);
  w.i32(f + meldoff::jokercard, m.jokercard);
  w.i32(f + meldoff::pendmeld, m.pendmeld);
  w.i32(f + meldoff::layoffsrc, m.layoffsrc);
  w.i32(f + meldoff::layoffslot, m.layoffslot);
  w.i32(f + meldoff::layofftarget, m.layofftarget);
  for (int i = 1; i <= 4; ++i) typen::writehand(w, f + meldoff::work + typen::handbytes * (i - 1), m.work[i]);
}

// The limits on the two counts share out the 60 meld places: up to 20 from place 1, and up to 40
// from place 21, which ends at 60. As with readmenu, m may be partly filled on false.
bool readmeld(const sys::ByteReader& r, size_t off, TMeldImage& m) {
  for (int i = 1; i <= 60; ++i)
    if (!typen::readhand64(r, off + typen::hand64bytes * (i - 1), m.melds[i])) return false;
  const size_t f = off + meldfields;
  m.reserved = r.i32(f + meldoff::reserved);
  m.count1 = r.i32(f + meldoff::count1);
  m.count2 = r.i32(f + meldoff::count2);
  // Melds 1..count1 belong to seat 1's side, 21..20+count2 to the others.
  if (m.count1 < 0 || m.count1 > 20 || m.count2 < 0 || m.count2 > 40) return false;
  m.layoffpending = r.u8(f + meldoff::layoffpending);
  m.jokerswap = r.u8(f + meldoff::jokerswap);
  m.jokerplace = r.i32(f + meldoff::jokerplace);
  m.jokerslot = r.i32(f + meldoff::jokerslot);
  m.layoffprogress = r.f32(f + meldoff::layoffprogress);
  m.jokercard = r.i32(f + meldoff::jokercard);
  m.pendmeld = r.i32(f + meldoff::pendmeld);
  m.layoffsrc = r.i32(f + meldoff::layoffsrc);
  m.layoffslot = r.i32(f + meldoff::layoffslot);
  m.layofftarget = r.i32(f + meldoff::layofftarget);
  for (int i = 1; i <= 4; ++i)
    if (!typen::readhand(r, f + meldoff::work + typen::handbytes * (i - 1), m.work[i])) return false;
  return true;
}

// A result other than null says only that the id is in range; callers still have to test the
// function they want to call.
const TGsBlockIO* blockof(int gameid) {
  if (gameid < 0 || gameid > lastblockgame) return nullptr;
  return &blockio[gameid];
}

}  // namespace

TMenuState menustate(const TGameState& g) {
  TMenuState m;
  menustateinto(g, m);
  return m;
}

// A field added to TMenuState needs its line here and in setmenustate, writemenu and readmenu, or
// it gets lost on the way through the image.
void menustateinto(const TGameState& g, TMenuState& m) {
  m.allowpick = g.allowpick;
  m.allowcard = g.allowcard;
  m.allowthird = g.allowthird;
  m.menuopen = g.menuopen;
  m.pickpile1 = g.pickpile1;
  m.pickpile2 = g.pickpile2;
  m.selectmode = g.selectmode;
  m.btncount = g.btncount;
  m.bl = g.bl;
  m.btntext = g.btntext;
  m.btnvalue = g.btnvalue;
  m.situation = g.situation;
}

void setmenustate(TGameState& g, const TMenuState& m) {
  g.allowpick = m.allowpick;
  g.allowcard = m.allowcard;
  g.allowthird = m.allowthird;
  g.menuopen = m.menuopen;
  g.pickpile1 = m.pickpile1;
  g.pickpile2 = m.pickpile2;
  g.selectmode = m.selectmode;
  g.btncount = m.btncount;
  g.bl = m.bl;
  g.btntext = m.btntext;
  g.btnvalue = m.btnvalue;
  g.situation = m.situation;
}

// Registering an id again replaces its earlier functions.
void registergsblock(int gameid, TGsBlockIO io) {
  sys::checkrange(gameid, 0, lastblockgame, "game id of a state block");
  blockio[gameid] = io;
}

// Afterwards the block is skipped for every game until its functions are registered again.
void resetgsblocks() {
  for (auto& b : blockio) b = TGsBlockIO{};
}

// The size is checked before the first byte is written. Gaps between fields, and the block area
// when the game has no write function, keep what the buffer held before.
void writegamestate(sys::ByteWriter& w, size_t off, const TGameState& g, int gameid) {
  if (off + gsbytes > w.size()) throw sys::RangeError("game state image does not fit");
  namespace o = gsoff;
  w.u8(off + o::matchover, g.matchover);
  w.f32(off + o::cardscale, g.cardscale);
  w.u8(off + o::meldview, g.meldview);
  w.i32(off + o::gamecount, g.gamecount);
  // Row by row: row 2, column 3 lies at 4 * (2 * histcolumns + 3).
  for (int r = 0; r <= 6; ++r)
    for (int c = 0; c < histcolumns; ++c) w.i32(off + o::histval + 4 * (histcolumns * r + c), g.histval[r][c]);
  for (int c = 0; c < histcolumns; ++c) w.shortstr(off + o::histtext + histtextbytes * c, g.histtext[c], 200);
  // Here index 1 lies at +4, so the first four bytes are passed over, while roundval below starts
  // with index 1 at +0. The reader uses the same two ways of counting.
  for (int i = 1; i <= 6; ++i) w.i32(off + o::score + 4 * i, g.score[i]);
  for (int i = 0; i <= 6; ++i) w.i32(off + o::hsvalue + 4 * i, g.hsvalue[i]);

  w.u8(off + o::phase, g.phase);
  w.i32(off + o::substep, g.substep);
  for (int i = 1; i <= 4; ++i) w.i32(off + o::roundval + 4 * (i - 1), g.roundval[i]);
  w.u8(off + o::inputkind, g.inputkind);
  w.u32(off + o::laststep, uint32_t(g.laststep));  // a tick of the run that saved
  w.i32(off + o::elapsed, g.elapsed);
  w.i32(off + o::akspieler, g.akspieler);
  w.i32(off + o::dealer, g.dealer);
  for (size_t i = 0; i < g.tutorialdata.size(); ++i) w.u8(off + o::tutorialdata + i, g.tutorialdata[i]);
  w.u8(off + o::tutorial, g.tutorial);
  w.u8(off + o::pending, g.pending);
  w.i16(off + o::res_i, g.getBlender.res_i);
  w.i16(off + o::res_ii, g.getBlender.res_ii);
  w.u8(off + o::movetype, g.movetype);

  w.u8(off + o::bubbleactive, g.bubbleactive);
  for (int i = 0; i <= 10; ++i) {
    w.u8(off + o::bubblestate + i, g.bubblestate[i]);
    const size_t b = off + o::bubble + bubblebytes * i;
    w.i64(b, int64_t(g.bubble[i].start));
    w.i32(b + 8, g.bubble[i].duration);
    w.i16(b + 12, g.bubble[i].dialog);
    w.i16(b + 14, g.bubble[i].element);
  }
  w.i32(off + o::phrasecount, g.phrasecount);
  w.u8(off + o::animwait, g.animwait);
  w.u8(off + o::soundbusy, g.soundbusy);
  w.i16(off + o::watchsrc, g.watchsrc);
  w.i16(off + o::watchidx, g.watchidx);
  w.u8(off + o::aiblock, g.aiblock);

  // The live menu is gathered from its single fields first; menucopy already has the stored form,
  // so both share one layout at two offsets.
  writemenu(w, off + o::menu, menustate(g));
  writemenu(w, off + o::menucopy, g.menucopy);
  w.u8(off + o::maumauflags, g.maumauflag1);
  w.u8(off + o::maumauflags + 1, g.maumauflag2);
  for (int i = 1; i <= 6; ++i) w.shortstr(off + o::netname + netnamebytes * (i - 1), g.netname[i], 100);

  // The game writes into a buffer of its own, so its offsets start at 0 and cannot reach the
  // neighbouring fields. The whole buffer is then copied, however little of it the game used.
  if (const TGsBlockIO* io = blockof(gameid); io && io->write) {
    sys::ByteWriter bw(gsblockbytes);
    io->write(bw, g);
    w.bytes(off + o::block, bw.data());
  }

  writemeld(w, off + o::meld, g.meld);
  w.i32(off + o::menuseat, g.menuseat);
  w.u8(off + o::menugame, g.menugame);
  for (int s = 0; s <= 6; ++s)
    for (int k = 0; k <= 40; ++k) w.i32(off + o::seatopt + seatoptbytes * s + 4 * k, g.seatopt[s][k]);
  // Seven sets, for indexes 0..6, to each a: a = 2 and s = 3 gives set number 10, counted from 0.
  for (int a = 1; a <= 3; ++a)
    for (int s = 0; s <= 6; ++s)
      typen::writehand(w, off + o::memohand + typen::handbytes * (7 * (a - 1) + s), g.memohand[a][s]);

  const size_t m = off + o::lastmotion;
  w.u32(m, g.lastmotion.card.cell());
  w.i32(m + 4, g.lastmotion.tostack);
  w.i32(m + 8, g.lastmotion.toindex);
  w.i32(m + 12, g.lastmotion.fromstack);
  w.i32(m + 16, g.lastmotion.fromindex);
  w.i16(off + o::dealmode, g.dealmode);
  w.i16(off + o::direction, g.direction);
  w.i16(off + o::optioncopy, g.optioncopy);
  for (int i = 1; i <= 6; ++i) {
    const size_t s = off + o::seatrec + seatrecbytes * (i - 1);
    w.shortstr(s, g.seatrec[i].name, 255);
    w.u8(s + 256, g.seatrec[i].female);
    // The sign survives the trip through a byte: -1 is stored as 255 and the reader's int8_t cast
    // makes it -1 again.
    w.u8(s + 257, uint8_t(g.seatrec[i].voice));
  }
}

// A buffer too short for the image throws, while unacceptable content returns false. The block's
// layout is chosen by gameid alone, so it must be the id the image was written with.
bool readgamestate(const sys::ByteReader& r, size_t off, TGameState& out, int gameid) {
  if (off + gsbytes > r.size()) throw sys::RangeError("game state image is short");
  namespace o = gsoff;
  // Starting from a copy of out lets whatever the image does not carry, such as the blocks of
  // other games, keep its present value. It also lets each check below return at once with out
  // unchanged.
  auto held = std::make_unique<TGameState>(out);
  TGameState& g = *held;
  g.matchover = r.u8(off + o::matchover);
  g.cardscale = r.f32(off + o::cardscale);
  g.meldview = r.u8(off + o::meldview);
  g.gamecount = r.i32(off + o::gamecount);
  for (int row = 0; row <= 6; ++row)
    for (int c = 0; c < histcolumns; ++c) g.histval[row][c] = r.i32(off + o::histval + 4 * (histcolumns * row + c));
  for (int c = 0; c < histcolumns; ++c) {
    if (!textfits(r, off + o::histtext + histtextbytes * c, 200)) return false;
    g.histtext[c] = r.shortstr(off + o::histtext + histtextbytes * c, 200);
  }
  for (int i = 1; i <= 6; ++i) g.score[i] = r.i32(off + o::score + 4 * i);
  for (int i = 0; i <= 6; ++i) g.hsvalue[i] = r.i32(off + o::hsvalue + 4 * i);

  g.phase = r.u8(off + o::phase);
  g.substep = r.i32(off + o::substep);
  for (int i = 1; i <= 4; ++i) g.roundval[i] = r.i32(off + o::roundval + 4 * (i - 1));
  g.inputkind = r.u8(off + o::inputkind);
  g.laststep = r.u32(off + o::laststep);
  g.elapsed = r.i32(off + o::elapsed);
  g.akspieler = r.i32(off + o::akspieler);
  g.dealer = r.i32(off + o::dealer);
  for (size_t i = 0; i < g.tutorialdata.size(); ++i) g.tutorialdata[i] = r.u8(off + o::tutorialdata + i);
  g.tutorial = r.u8(off + o::tutorial);
  g.pending = r.u8(off + o::pending);
  g.getBlender.res_i = r.i16(off + o::res_i);
  g.getBlender.res_ii = r.i16(off + o::res_ii);
  g.movetype = r.u8(off + o::movetype);

  g.bubbleactive = r.u8(off + o::bubbleactive);
  for (int i = 0; i <= 10; ++i) {
    g.bubblestate[i] = r.u8(off + o::bubblestate + i);
    const size_t b = off + o::bubble + bubblebytes * i;
    g.bubble[i].start = uint64_t(r.i64(b));
    g.bubble[i].duration = r.i32(b + 8);
    g.bubble[i].dialog = r.i16(b + 12);
    g.bubble[i].element = r.i16(b + 14);
  }
  g.phrasecount = r.i32(off + o::phrasecount);
  g.animwait = r.u8(off + o::animwait);
  g.soundbusy = r.u8(off + o::soundbusy);
  g.watchsrc = r.i16(off + o::watchsrc);
  g.watchidx = r.i16(off + o::watchidx);
  g.aiblock = r.u8(off + o::aiblock);

  TMenuState live;
  if (!readmenu(r, off + o::menu, live)) return false;
  setmenustate(g, live);
  if (!readmenu(r, off + o::menucopy, g.menucopy)) return false;
  g.maumauflag1 = r.u8(off + o::maumauflags);
  g.maumauflag2 = r.u8(off + o::maumauflags + 1);
  for (int i = 1; i <= 6; ++i) {
    if (!textfits(r, off + o::netname + netnamebytes * (i - 1), 100)) return false;
    g.netname[i] = r.shortstr(off + o::netname + netnamebytes * (i - 1), 100);
  }

  // With no read function the state keeps the block it had. A block that is refused rejects the
  // whole image.
  if (const TGsBlockIO* io = blockof(gameid); io && io->read) {
    const std::string span = r.bytes(off + o::block, gsblockbytes);
    const sys::ByteReader br(span);
    if (!io->read(br, g)) return false;
  }

  if (!readmeld(r, off + o::meld, g.meld)) return false;
  g.menuseat = r.i32(off + o::menuseat);
  g.menugame = r.u8(off + o::menugame);
  for (int s = 0; s <= 6; ++s)
    for (int k = 0; k <= 40; ++k) g.seatopt[s][k] = r.i32(off + o::seatopt + seatoptbytes * s + 4 * k);
  for (int a = 1; a <= 3; ++a)
    for (int s = 0; s <= 6; ++s)
      if (!typen::readhand(r, off + o::memohand + typen::handbytes * (7 * (a - 1) + s), g.memohand[a][s]))
        return false;

  const size_t m = off + o::lastmotion;
  g.lastmotion.card = typen::TCard::ofcell(r.u32(m));
  g.lastmotion.tostack = r.i32(m + 4);
  g.lastmotion.toindex = r.i32(m + 8);
  g.lastmotion.fromstack = r.i32(m + 12);
  g.lastmotion.fromindex = r.i32(m + 16);
  // A recorded motion may name a stack with a minus sign, which instack allows for.
  if (!instack(g.lastmotion.tostack) || !instack(g.lastmotion.fromstack)) return false;
  g.dealmode = r.i16(off + o::dealmode);
  g.direction = r.i16(off + o::direction);
  g.optioncopy = r.i16(off + o::optioncopy);
  for (int i = 1; i <= 6; ++i) {
    const size_t s = off + o::seatrec + seatrecbytes * (i - 1);
    // No length check is needed here, since one byte cannot hold more than the capacity of 255.
    g.seatrec[i].name = r.shortstr(s, 255);
    g.seatrec[i].female = r.u8(s + 256);
    g.seatrec[i].voice = int8_t(r.u8(s + 257));
  }
  // The only change to the caller's state, made after the last check.
  out = std::move(g);
  return true;
}

}  // namespace central
