/*
 * Moves a game block's fields between memory and bytes, with a cursor on each side that advances
 * by the field's fixed width. Writer and reader must step by the same width for each kind of
 * field, or everything behind it is read from the wrong place. A value out of range only clears a
 * flag and reading goes on, so ok() is to be asked after the last field.
 */
#include "core/gsblockio.h"

#include "platform/sys/binio.h"

namespace central {

void TBlockOut::i32(const int32_t& v, int32_t, int32_t) { w_.i32(at_, v), at_ += 4; }
void TBlockOut::i16(const int16_t& v, int16_t, int16_t) { w_.i16(at_, v), at_ += 2; }
void TBlockOut::u8(const uint8_t& v, int) { w_.u8(at_, v), at_ += 1; }
void TBlockOut::f32(const float& v) { w_.f32(at_, v), at_ += 4; }
void TBlockOut::hand(const typen::THand& h) { typen::writehand(w_, at_, h), at_ += typen::handbytes; }
void TBlockOut::text(const std::string& s, size_t cap) { w_.shortstr(at_, s, cap), at_ += cap + 1; }
void TBlockOut::card(const typen::TCard& c, uint8_t, uint8_t, uint16_t) { w_.u32(at_, c.cell()), at_ += 4; }

void TBlockIn::i32(int32_t& v, int32_t lo, int32_t hi) {
  v = r_.i32(at_);
  at_ += 4;
  if (v < lo || v > hi) ok_ = false;
}

void TBlockIn::i16(int16_t& v, int16_t lo, int16_t hi) {
  v = r_.i16(at_);
  at_ += 2;
  if (v < lo || v > hi) ok_ = false;
}

void TBlockIn::u8(uint8_t& v, int hi) {
  v = r_.u8(at_);
  at_ += 1;
  if (v > hi) ok_ = false;
}

void TBlockIn::f32(float& v) {
  v = r_.f32(at_);
  at_ += 4;
  if (!(v >= -1e6f && v <= 1e6f)) ok_ = false;  // also refuses NaN
}

void TBlockIn::hand(typen::THand& h) {
  if (!typen::readhand(r_, at_, h)) ok_ = false;
  at_ += typen::handbytes;
}

// The cursor passes the full capacity whatever the length byte says: with cap 10 it moves 11 bytes
// even for a text of 3 characters.
void TBlockIn::text(std::string& s, size_t cap) {
  if (r_.u8(at_) > cap) ok_ = false;
  s = r_.shortstr(at_, cap);
  at_ += cap + 1;
}

void TBlockIn::card(typen::TCard& c, uint8_t lorank, uint8_t hirank, uint16_t maxtag) {
  c = typen::TCard::ofcell(r_.u32(at_));
  at_ += 4;
  const bool empty = c.rank == 0 && c.suit == 0;
  const bool valid = c.rank >= lorank && c.rank <= hirank && c.suit >= typen::sClubs && c.suit <= typen::sDiamonds;
  // The tag limit holds for an empty cell too.
  if (!(empty || valid) || c.tag > maxtag) ok_ = false;
}

}  // namespace central
