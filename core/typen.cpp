#include "core/typen.h"

#include <string>

#include "platform/sys/binio.h"

namespace typen {

void badindex(int i, int lo, int hi) {
  sys::checkrange(i, lo, hi, "array index");
  throw sys::RangeError("array index");  // not reached: i is outside lo..hi
}

namespace {

// Offsets inside the THand image.
constexpr size_t oAnz = 664, oSpare = 666, oGametype = 668, oV670 = 670, oTypescores = 676,
                 oStrength = 696, oR698 = 698, oV708 = 708, oR712 = 712, oV744 = 744,
                 oBidvalue = 748, oR750 = 750, oMode = 752, oOwner = 754, oAnnounce = 755,
                 oB759 = 759, oLayaway = 760, oLayawaycount = 768, oFlaga = 770, oFlagb = 776;
// Offsets inside the THand64 image.
constexpr size_t o64Anz = 256, o64Owner = 258, o64Reserved = 259;

// Both images are written and read only when they fit whole, so a failure changes nothing.
void checkfits(size_t size, size_t off, size_t bytes) {
  if (off + bytes > size) throw sys::RangeError("card set image at " + std::to_string(off) + " does not fit");
}

// A card in use must be meaningful; a spare cell is empty (rank 0, whatever its other bytes
// kept) or still holds a card once there.
bool usable(TCard c, bool inuse) { return meaningfulcard(c) || (!inuse && c.rank == 0); }

// A meld's set may also hold references: no rank and no suit, only the tag of a table slot.
bool usableinmeld(TCard c, bool inuse) {
  return usable(c, inuse) || (c.rank == 0 && c.suit == 0 && c.tag <= maxhand);
}

template <class Cards>
bool cardsusable(const Cards& k, int count, int cells, bool (*ok)(TCard, bool)) {
  for (int i = 1; i <= cells; ++i)
    if (!ok(k[i], i <= count)) return false;
  return true;
}

template <size_t N>
void writewords(sys::ByteWriter& w, size_t off, const int16_t (&v)[N]) {
  for (size_t i = 0; i < N; ++i) w.i16(off + 2 * i, v[i]);
}
template <size_t N>
void readwords(const sys::ByteReader& r, size_t off, int16_t (&v)[N]) {
  for (size_t i = 0; i < N; ++i) v[i] = r.i16(off + 2 * i);
}

}  // namespace

bool meaningfulcard(TCard c) {
  return c.rank >= r7 && c.rank <= rJoker && c.suit >= sClubs && c.suit <= sDiamonds &&
         (c.tag <= maxhand || c.tag == layofftagjoker);
}

void writehand(sys::ByteWriter& w, size_t off, const THand& h) {
  checkfits(w.size(), off, handbytes);
  for (int i = 1; i <= maxhand; ++i) w.u32(off + 4 * (i - 1), h.k[i].cell());
  w.i16(off + oAnz, h.anz);
  w.u8(off + oSpare, h.spare[0]);
  w.u8(off + oSpare + 1, h.spare[1]);
  const TSkatInfo& s = h.skatinfo;
  w.i16(off + oGametype, s.gametype);
  writewords(w, off + oV670, s.v670);
  writewords(w, off + oTypescores, s.typescores);
  w.i16(off + oStrength, s.strength);
  writewords(w, off + oR698, s.r698);
  writewords(w, off + oV708, s.v708);
  writewords(w, off + oR712, s.r712);
  writewords(w, off + oV744, s.v744);
  w.i16(off + oBidvalue, s.bidvalue);
  w.i16(off + oR750, s.r750);
  w.i16(off + oMode, s.mode);
  w.u8(off + oOwner, h.owner);
  for (size_t i = 0; i < 4; ++i) w.u8(off + oAnnounce + i, s.announce[i]);
  w.u8(off + oB759, s.b759);
  w.u32(off + oLayaway, s.layaway[0].cell());
  w.u32(off + oLayaway + 4, s.layaway[1].cell());
  w.i16(off + oLayawaycount, s.layawaycount);
  for (size_t i = 0; i < 6; ++i) w.u8(off + oFlaga + i, h.flaga[i]);
  for (size_t i = 0; i < 6; ++i)
    for (size_t j = 0; j < 3; ++j) w.u8(off + oFlagb + 3 * i + j, h.flagb[i][j]);
}

bool readhand(const sys::ByteReader& r, size_t off, THand& out) {
  checkfits(r.size(), off, handbytes);
  THand h;
  for (int i = 1; i <= maxhand; ++i) h.k[i] = TCard::ofcell(r.u32(off + 4 * (i - 1)));
  h.anz = r.i16(off + oAnz);
  h.spare[0] = r.u8(off + oSpare);
  h.spare[1] = r.u8(off + oSpare + 1);
  TSkatInfo& s = h.skatinfo;
  s.gametype = r.i16(off + oGametype);
  readwords(r, off + oV670, s.v670);
  readwords(r, off + oTypescores, s.typescores);
  s.strength = r.i16(off + oStrength);
  readwords(r, off + oR698, s.r698);
  readwords(r, off + oV708, s.v708);
  readwords(r, off + oR712, s.r712);
  readwords(r, off + oV744, s.v744);
  s.bidvalue = r.i16(off + oBidvalue);
  s.r750 = r.i16(off + oR750);
  s.mode = r.i16(off + oMode);
  h.owner = r.u8(off + oOwner);
  for (size_t i = 0; i < 4; ++i) s.announce[i] = r.u8(off + oAnnounce + i);
  s.b759 = r.u8(off + oB759);
  s.layaway[0] = TCard::ofcell(r.u32(off + oLayaway));
  s.layaway[1] = TCard::ofcell(r.u32(off + oLayaway + 4));
  s.layawaycount = r.i16(off + oLayawaycount);
  for (size_t i = 0; i < 6; ++i) h.flaga[i] = r.u8(off + oFlaga + i);
  for (size_t i = 0; i < 6; ++i)
    for (size_t j = 0; j < 3; ++j) h.flagb[i][j] = r.u8(off + oFlagb + 3 * i + j);
  if (h.anz < 0 || h.anz > maxhand) return false;
  if (s.layawaycount < 0 || s.layawaycount > 2) return false;
  if (!cardsusable(h.k, h.anz, maxhand, usable)) return false;
  for (int i = 0; i < 2; ++i)
    if (!usable(s.layaway[i], i < s.layawaycount)) return false;
  out = h;
  return true;
}

void writehand64(sys::ByteWriter& w, size_t off, const THand64& h) {
  checkfits(w.size(), off, hand64bytes);
  for (int i = 1; i <= maxhand64; ++i) w.u32(off + 4 * (i - 1), h.k[i].cell());
  w.i16(off + o64Anz, h.anz);
  w.u8(off + o64Owner, h.owner);
  w.u8(off + o64Reserved, h.reserved);
}

bool readhand64(const sys::ByteReader& r, size_t off, THand64& out) {
  checkfits(r.size(), off, hand64bytes);
  THand64 h;
  for (int i = 1; i <= maxhand64; ++i) h.k[i] = TCard::ofcell(r.u32(off + 4 * (i - 1)));
  h.anz = r.i16(off + o64Anz);
  h.owner = r.u8(off + o64Owner);
  h.reserved = r.u8(off + o64Reserved);
  if (h.anz < 0 || h.anz > maxhand64) return false;
  if (!cardsusable(h.k, h.anz, maxhand64, usableinmeld)) return false;
  out = h;
  return true;
}

}  // namespace typen
