/*
 * Converts the card sets THand and THand64 to and from byte images of fixed layout, with each
 * field at a named offset, so the image does not depend on how a compiler pads the structs. Writer
 * and reader of a set use the same offsets and must be changed together, or images already stored
 * are misread. All four first have checkfits confirm that the whole image lies inside the buffer.
 * The readers fill a local set, test its count and cards against the rule in meaningfulcard, and
 * assign it to the caller's object as the last step.
 */
#include "core/typen.h"

#include <string>

#include "platform/sys/binio.h"

namespace typen {

// Being [[noreturn]], this must not run off its end; the final throw guarantees that whatever
// checkrange does.
void badindex(int i, int lo, int hi) {
  sys::checkrange(i, lo, hi, "array index");
  throw sys::RangeError("array index");  // not reached: i is outside lo..hi
}

namespace {

// Offsets inside the THand image.
constexpr size_t oAnz = 664, oSpare = 666, oKispiel = 668, oKibasis = 670, oKibuben = 672,
                 oKikarten = 674, oKiwert = 676, oKistaerke = 708, oKiaugen = 710, oR712 = 712,
                 oKifaktor = 744, oKispielwert = 746, oKireizgrenze = 748, oR750 = 750, oKinull = 752,
                 oOwner = 754, oKigrand = 755, oB759 = 759, oKidrueck = 760, oKinullrisiko = 768,
                 oFlaga = 770, oFlagb = 776;
// The Null risk count of the evaluation block: 0..2 risky cards, or 10 when Null was not
// evaluated.
constexpr int16_t nullnotevaluated = 10;
// Offsets inside the THand64 image.
constexpr size_t o64Anz = 256, o64Owner = 258, o64Reserved = 259;

// Both images are written and read only when they fit whole, so a failure changes nothing.
void checkfits(size_t size, size_t off, size_t bytes) {
  // An image may end exactly at the buffer's end: 794 bytes at offset 6 fit a buffer of 800.
  if (off + bytes > size) throw sys::RangeError("card set image at " + std::to_string(off) + " does not fit");
}

// A card in use must be meaningful; a spare cell is empty (rank 0, whatever its other bytes
// kept) or still holds a card once there.
bool usable(TCard c, bool inuse) { return meaningfulcard(c) || (!inuse && c.rank == 0); }

// A meld's set may also hold references: no rank and no suit, only the tag of a table slot.
bool usableinmeld(TCard c, bool inuse) {
  return usable(c, inuse) || (c.rank == 0 && c.suit == 0 && c.tag <= maxhand);
}

// Visits all cells, not just the first count, and tells ok whether each one is in use. The
// function pointer selects the rule: usable for hands, usableinmeld for melds.
template <class Cards>
bool cardsusable(const Cards& k, int count, int cells, bool (*ok)(TCard, bool)) {
  for (int i = 1; i <= cells; ++i)
    if (!ok(k[i], i <= count)) return false;
  return true;
}

// N is deduced from the array, so the number of words follows its declaration: the 16 words of
// r712 fill bytes 712..743.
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
  // The suit range leaves out sTrumps (6), so a filter value does not pass as a card. The lay-off
  // mark 444 lies above maxhand and needs its own test.
  return c.rank >= r7 && c.rank <= rJoker && c.suit >= sClubs && c.suit <= sDiamonds &&
         (c.tag <= maxhand || c.tag == layofftagjoker);
}

void writehand(sys::ByteWriter& w, size_t off, const THand& h) {
  checkfits(w.size(), off, handbytes);
  // Card i sits at 4 * (i - 1), so card 166 ends at byte 663, just before the count. Cells past
  // anz are written too, with whatever they still hold.
  for (int i = 1; i <= maxhand; ++i) w.u32(off + 4 * (i - 1), h.k[i].cell());
  w.i16(off + oAnz, h.anz);
  w.u8(off + oSpare, h.spare[0]);
  w.u8(off + oSpare + 1, h.spare[1]);
  const TSkatInfo& s = h.skatinfo;
  w.i16(off + oKispiel, s.kispiel);
  w.i16(off + oKibasis, s.kibasis);
  w.i16(off + oKibuben, s.kibuben);
  w.i16(off + oKikarten, s.kikarten);
  for (int i = 1; i <= 16; ++i) w.i16(off + oKiwert + 2 * size_t(i - 1), s.kiwert[i]);
  w.i16(off + oKistaerke, s.kistaerke);
  w.i16(off + oKiaugen, s.kiaugen);
  writewords(w, off + oR712, s.r712);
  w.i16(off + oKifaktor, s.kifaktor);
  w.i16(off + oKispielwert, s.kispielwert);
  w.i16(off + oKireizgrenze, s.kireizgrenze);
  w.i16(off + oR750, s.r750);
  w.i16(off + oKinull, s.kinull);
  // In the image the owner byte (754) lies between the Skat values, although it is a member of
  // THand itself.
  w.u8(off + oOwner, h.owner);
  w.u8(off + oKigrand, s.kigrand);
  w.u8(off + oKigrand + 1, s.kischneider);
  w.u8(off + oKigrand + 2, s.kischwarz);
  w.u8(off + oKigrand + 3, s.kiouvert);
  w.u8(off + oB759, s.b759);
  w.u32(off + oKidrueck, s.kidrueck1.cell());
  w.u32(off + oKidrueck + 4, s.kidrueck2.cell());
  w.i16(off + oKinullrisiko, s.kinullrisiko);
  for (size_t i = 0; i < 6; ++i) w.u8(off + oFlaga + i, h.flaga[i]);
  // Stored row by row, three bytes each; the last one, flagb[5][2], lands at 776 + 15 + 2 = 793,
  // the final byte of the image.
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
  s.kispiel = r.i16(off + oKispiel);
  s.kibasis = r.i16(off + oKibasis);
  s.kibuben = r.i16(off + oKibuben);
  s.kikarten = r.i16(off + oKikarten);
  for (int i = 1; i <= 16; ++i) s.kiwert[i] = r.i16(off + oKiwert + 2 * size_t(i - 1));
  s.kistaerke = r.i16(off + oKistaerke);
  s.kiaugen = r.i16(off + oKiaugen);
  readwords(r, off + oR712, s.r712);
  s.kifaktor = r.i16(off + oKifaktor);
  s.kispielwert = r.i16(off + oKispielwert);
  s.kireizgrenze = r.i16(off + oKireizgrenze);
  s.r750 = r.i16(off + oR750);
  s.kinull = r.i16(off + oKinull);
  h.owner = r.u8(off + oOwner);
  s.kigrand = r.u8(off + oKigrand);
  s.kischneider = r.u8(off + oKigrand + 1);
  s.kischwarz = r.u8(off + oKigrand + 2);
  s.kiouvert = r.u8(off + oKigrand + 3);
  s.b759 = r.u8(off + oB759);
  s.kidrueck1 = TCard::ofcell(r.u32(off + oKidrueck));
  s.kidrueck2 = TCard::ofcell(r.u32(off + oKidrueck + 4));
  s.kinullrisiko = r.i16(off + oKinullrisiko);
  for (size_t i = 0; i < 6; ++i) h.flaga[i] = r.u8(off + oFlaga + i);
  for (size_t i = 0; i < 6; ++i)
    for (size_t j = 0; j < 3; ++j) h.flagb[i][j] = r.u8(off + oFlagb + 3 * i + j);
  // A bad count has to be caught here: cardsusable only compares positions with it, so -1 would
  // merely make every cell count as unused.
  if (h.anz < 0 || h.anz > maxhand) return false;
  const int16_t risk = s.kinullrisiko;
  if ((risk < 0 || risk > 2) && risk != nullnotevaluated) return false;
  if (!cardsusable(h.k, h.anz, maxhand, usable)) return false;
  // The risk count says how many laid-away cards must be real: with 1 the first must be and the
  // second may be empty, with 2 both must be. The upper bound in the first test keeps 10, not
  // evaluated, from demanding a card.
  if (!usable(s.kidrueck1, risk >= 1 && risk <= 2) || !usable(s.kidrueck2, risk == 2)) return false;
  out = h;
  return true;
}

void writehand64(sys::ByteWriter& w, size_t off, const THand64& h) {
  checkfits(w.size(), off, hand64bytes);
  // The 64 cells fill bytes 0..255, and count, owner and reserved byte complete the 260 bytes.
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
  // Here a used cell with rank 0, suit 0 and tag 12 passes as a slot reference; in readhand the
  // same cell would make the read fail.
  if (!cardsusable(h.k, h.anz, maxhand64, usableinmeld)) return false;
  out = h;
  return true;
}

}  // namespace typen
