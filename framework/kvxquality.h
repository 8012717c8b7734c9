#pragma once
// The first-run quality test without OpenGL: from how fast the program draws, the graphics
// settings of a fresh installation (colour depth, effects, resolution class, detail levels,
// a full-screen mode), and what of them goes into the graphics dialog. framework/gl
// measures; the decisions here are plain computation.
//
// The drawing speed takes the place of a video-memory size: a one-second probe of the shadow
// scene at 800 x 600 puts the machine into one of three speed classes, each standing for the
// frame count the full measurement would have given; below the lowest class, or when no
// full-screen mode suits the class, the full measurement runs.
#include <cstdint>
#include <string>

namespace korvex {

class TKVXApplication;
class tFullScreen;

// Frame counts of the three test scenes, each drawn for one second: i the plain scene at
// 640 x 480, j the shadow scene, k the plain scene and l the heavy-shadow scene at 800 x 600.
struct TQualityCounts {
  int32_t i = 0, j = 0, k = 0, l = 0;
};

// What the test decided, and what it measured on the way.
struct TKVXQuality {
  uint8_t bits32 = 1;       // 32-bit colours, else 16
  uint8_t effects = 1;      // shadows and reflections
  uint8_t softshadows = 0;
  int32_t texturedetail = 2, detail3d = 2, effectsdetail = 1;
  int32_t resclass = 2;     // 1 640 x 480, 2 800 x 600, 3 1024 x 768, 4 the screen's size
  int32_t probe = 0;        // frames of the shadow scene in the probe second
  int32_t speedclass = 0;   // 0 none, 1 the lowest .. 3 the highest
  TQualityCounts counts;
};

// The speed class of a probe: 3 from 200 frames, 2 from 120, 1 from 60, else 0.
int32_t speedclass(int32_t probe);
// The shadow-scene count a class stands for: 200, 120, 60 (0 for none).
int32_t classframes(int32_t speedclass);
// The full-screen mode a class starts in (the number in `modes`), 0 when none is offered.
int32_t classmode(const tFullScreen& modes, int32_t speedclass);
// After a full measurement: a machine that draws the heavy shadows fast counts as faster;
// in the lowest class or above, `penalty` lowers every threshold of the choice.
void adjustcounts(TQualityCounts& c, int32_t speedclass, int32_t& penalty);
// The settings for the counts, every threshold lowered by `penalty`. Soft shadows only with
// auxiliary buffers.
void choosequality(const TQualityCounts& c, int32_t penalty, bool auxbuffers, TKVXQuality& q);
// Whether the settings read the plain scene's count at 640 x 480 (`i`): only where neither
// the shadow scene nor the plain one at 800 x 600 reaches the lowest look with effects or
// 32-bit colours.
bool plaincountread(const TQualityCounts& c, int32_t penalty);
// Whether the settings read the plain scene's count at 800 x 600 (`k`): only where the
// shadow scene's count, after `adjustcounts`, does not reach the lowest look with effects.
bool plain800read(const TQualityCounts& c, int32_t penalty);
// The full-screen mode for the resolution class and colour depth, or the nearest smaller one
// offered; 0 when not even 640 x 480 x 16 is.
int32_t choosefullmode(const tFullScreen& modes, const TKVXQuality& q, int32_t screenwidth, int32_t screenheight);
// The lines the test reports with the "9" switch.
std::string qualityreport(const TKVXQuality& q);

// What the first-run test and the windowed-start switches set in the graphics dialog.
struct TGraphicsPreset {
  bool fullscreen = false;   // "Vollbild" checked and its subtree enabled, "Fenster" the other way
  int32_t fullmode = 0;      // the full-screen list's value
  int32_t windowsize = 0;    // the window-size selector; 0 leaves it
  bool effectboxes = false;  // the three effect boxes and the detail selectors below are set
  bool shadows = false, reflections = false, softshadows = false;
  int32_t texturedetail = 0, detail3d = 0, effectsdetail = 0;
};
// After the test: full screen in `mode` with the effects chosen, or windowed when mode is 0.
TGraphicsPreset qualitypreset(const TKVXQuality& q, int32_t mode, bool auxbuffers);
// The same look with its effects off (shadows, reflections, soft shadows) and the 3-D detail
// at most 3.
void plainpreset(TGraphicsPreset& p);
// The switch after the first parameter's "/" or "-": "2" windowed, "3" windowed with the
// effects off; false for any other.
bool windowedpreset(char sw, int32_t screenwidth, TGraphicsPreset& out, TKVXQuality& q);

// What the test needs of the window and OpenGL (framework/gl; tests give a fake).
class TQualityBench {
 public:
  virtual ~TQualityBench() = default;
  // Opens the test window with its GL context.
  virtual void open() = 0;
  // The test surface at width x height with its viewport; false when it cannot be had.
  virtual bool prepare(int32_t width, int32_t height) = 0;
  // Lets window messages through for `ms` milliseconds.
  virtual void idle(int32_t ms) = 0;
  // Draws and shows one frame of each scene, not counted: what a first frame costs once
  // (the driver's first use of the scenes' state) stays out of the counts.
  virtual void warmup() = 0;
  // Draws and shows frames of scene `kind` (1 plain, 2 shadows, 3 heavy shadows) for `ms`
  // milliseconds; answers how many.
  virtual int32_t frames(int32_t kind, int32_t ms) = 0;
  // Back to the window size the program chose; the test window is done.
  virtual void restore() = 0;
  virtual bool auxbuffers() = 0;
  virtual int32_t screenwidth() = 0;
  virtual int32_t screenheight() = 0;
};

// The whole test (the start-up step before the window): measures, decides, reports with
// `report`, and hands the result to the graphics dialog and the options.
void qualitytest(TKVXApplication& app, TQualityBench& bench, bool report);

}  // namespace korvex
