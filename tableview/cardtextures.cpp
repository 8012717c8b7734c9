#include "tableview/cardtextures.h"

namespace glu {

TCardTextures& cardtextures() {
  static TCardTextures table;
  return table;
}

int32_t facetexture(int suit, int rankcode) {
  if (suit < 1 || suit > 4 || rankcode < 1 || rankcode > 14) return 0;
  return cardtextures().face[suit][rankcode];
}

}  // namespace glu
