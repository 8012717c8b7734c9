#pragma once
// The card textures of the current card-face style: filled by the main form when it cuts and
// loads the card sheets (kbladen, lkb), read by the card drawing and the title screen.
// Headless, every id stays 0 and the card drawing draws untextured cards.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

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

// --- cutting the card sheets and loading the textures ------------------------------------
namespace korvex {
class TKVXApplication;
}
namespace GLutil {
struct Bitmap;
}

namespace glu {

// One card cell of the cutting plan: the card (suit 1..4, rank code 1..14), the sheet it is
// cut from (0 the first sheet, 1 the second, 2 the joker) and the cell's column and row
// (counted from 0 at the top left).
struct TCardCut {
  int suit = 0, rank = 0;
  int sheet = 0;
  int column = 0, row = 0;
};

// What a card-face style loads: its sheets (file names in the picture folder), the cells cut
// from them, and the four suit pictures (file names in the picture root).
struct TCardPlan {
  std::string firstsheet, secondsheet, jokersheet;
  std::vector<TCardCut> cuts;
  std::array<std::string, 4> suitpictures;
};

// The plan of style `deck` (0 counts as 1): sheet "kb<deck-1>.dat", the style's own
// "kbp<deck-1>.dat" when `exists` finds it, else "kbp.dat", the joker "j0.dat"; the suit
// pictures of style 2 for style 3. With `shortdeck` only the ranks 7 to ace are cut (no 2
// to 6, no joker).
TCardPlan cardplan(int deck, bool shortdeck, const std::function<bool(const std::string& file)>& exists);

// The file of back number 1..9 ("h<n-1>.jpg") and of its mirror image ("hr<n-1>.jpg").
std::string backpicture(int back);
std::string backreflection(int back);

// An RGBA picture, rows bottom first (texture coordinate t = 0 at the bottom).
struct TRgbaPicture {
  int32_t width = 0, height = 0;
  std::vector<uint8_t> rgba;
};

// The cell of `sheet` whose top-left corner lies at (x, y) counted from the sheet's top left,
// `width` x `height` pixels, with the alpha of `mask` (its first byte a pixel; a mask of
// another size, or none, gives an opaque card). Parts of the cell outside the sheet are
// transparent black.
TRgbaPicture cutcell(const GLutil::Bitmap& sheet, int32_t x, int32_t y, int32_t width, int32_t height,
                     const GLutil::Bitmap* mask);

// The cut faces of the current style, kept between cutting (kbladen) and loading (lkb).
struct TCutFaces {
  std::array<std::array<TRgbaPicture, 15>, 5> faces;  // [suit][rank code]
  std::array<std::array<bool, 15>, 5> cut{};           // the cell was cut this time
};
TCutFaces& cutfaces();

// Cuts the sheets of `plan` from `folder` (the picture folder with its trailing "/") into
// cutfaces(), using the mask "a.bmp" of the folder. A missing or broken sheet or mask throws
// GLutil::PictureError; a missing second sheet of the style falls back to "kbp.dat" (the
// plan says which). Faces of cards the plan does not cut are left as they were.
void cutsheets(const TCardPlan& plan, const std::string& folder);

// Uploads a picture into a texture name (a new one when `name` is below 40), linear
// sampling and mipmaps; needs the GL context. Returns the name.
int32_t uploadpicture(int32_t& name, const TRgbaPicture& picture);

// The textures of the cut faces (the joker of suit 1 serves every suit), the plain face and
// the backs with their mirror images from `folder`; the chosen back is entry `back`. The
// cut pictures are freed once uploaded. A missing back leaves its entry, a missing mirror
// image sets its entry to 0; a broken picture is reported and the rest still loads.
void loadfacetextures(korvex::TKVXApplication& app, const std::string& folder, int back);

}  // namespace glu
