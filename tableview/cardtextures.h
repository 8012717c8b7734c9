#pragma once
// The card textures of the current card-face style: filled by the main form when it cuts and
// loads the card sheets (kbladen, lkb), read by the card drawing and the title screen.
// Headless, every id stays 0 and the card drawing draws untextured cards.
#include <array>
#include <cstdint>

namespace glu {

struct TCardTextures {
  // Face textures by suit 1..4 (clubs, spades, hearts, diamonds) and rank code 1..14
  // (1..8: 7, 8, 9, jack, queen, king, 10, ace; 9..13: 2..6; 14: the joker); 0 = none.
  std::array<std::array<int32_t, 32>, 5> face{};
  int32_t plainface = 0;                       // "s0.jpg", the face without a picture
  std::array<int32_t, 10> backs{};             // entries 1..9: back pictures 0..8
  std::array<int32_t, 10> backreflections{};   // entries 1..9, 0 where the picture is missing
  int32_t back = 0;                            // the chosen back: backs[back number]
  std::array<int32_t, 4> suitsymbols{};        // the four suit pictures of the style
  int32_t picturewidth = 178, pictureheight = 290;  // card picture size, picture units
};

// The one table of the running program.
TCardTextures& cardtextures();

// The face texture of a card given by suit 1..4 and rank code 1..14; 0 outside that range.
int32_t facetexture(int suit, int rankcode);

}  // namespace glu
