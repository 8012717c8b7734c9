#pragma once
// The one record of display and environment options of the whole program. The display-options
// dialog sets it through the main form's loadenv; the table view, the card drawing and the
// game core read it.
#include <cstdint>
#include <string>

struct TEnvParam {
  int32_t deck = 1;        // card-face style; never 0
  int32_t room = 1;        // 1..5
  int32_t back = 1;        // card back 1..5, index into the back-texture table
  int32_t cardsize = 2;    // 1 small, 2 normal, 3 large
  float cardfactor = 0.92f;  // 0.46 x card scale + 0.46
  int32_t speed = 3;       // card speed class 1..6
  int32_t showtime = 3;    // display-duration class, 6 "Minimal" .. 1 "Sehr lange"
  int32_t dealmode = 2;    // 2 one at a time, 1 all at once
  int32_t direction = 1;   // 1 clockwise, 2 counter-clockwise
  int32_t comments = 3;    // voice comments 1..4
  int32_t speech = 3;      // speech 1..3
  int32_t aidelay = 0;     // ms a computer seat waits before it acts
  int32_t cardspeed = 0;   // speed of card and stack motions
  int32_t longdelay = 0;   // the longer pause in ms
  int32_t table = 1;       // 1..5
  int32_t fade = 1;        // dimming of unplayable cards 1..4
  int32_t rund = 0;        // table shape
  int32_t reflection = 0;  // mirror strength in hundredths; 0 = no mirror image
  int32_t ref_weg = 0;     // mirror value read by the card and chip drawing
  int32_t tbreite = 0, thoehe = 0;  // texture repeats of the table top
  int32_t kbreite = 0;              // texture repeats along the table edge
  int32_t bbreite = 0, bhoehe = 0;  // floor values (read, unused)
  int32_t wbreite = 0, whoehe = 0, wlight = 0;  // wall values (read, unused)
  int32_t blight = 0;      // floor light (read, unused)
  int32_t gray = 0;        // background grey level 0..99
  int32_t transparenz = 0; // table transparency 0..99
  std::string tablefolder; // "\<detail>\env<table>"
  std::string roomfolder;  // "\<detail>\env<room>"
  bool hints = true;
  bool paramloaded = false;
  int32_t perspective = 1; // 1 from above, 2 side view
};

// The program's one instance.
TEnvParam& envparam();
