#pragma once
// What the frame passes and the table styles read of the table environment: the values of
// the table folder's "param.txt" and the display choices around them, and the pictures of
// the table and the room through a small texture source. The environment loader fills both.
#include <cstdint>
#include <string>

namespace korvex {
class TKVXApplication;
}

namespace glu {

struct TTableEnv {
  // From "param.txt" (0..99 each).
  int rund = 3;          // table style: 0 square, 1 round, 2 rippled, 3..6 oval
  int reflection = 20;   // mirror strength; 0: the table shows no mirror image
  int tbreite = 2, thoehe = 2;  // texture repeats of the top across and along
  int kbreite = 12;      // texture repeats along the edge
  int gray = 12;         // background grey and the darkness of the plain shadows
  int transparenz = 0;   // transparency of the top
  int ref_weg = 30;
  // Card-face style of the display options (1..3).
  int facestyle = 1;
  bool paramloaded = false;
  // Display choices: the table and room numbers, the perspective (1 from above, 2 side).
  int table = 1, room = 1, perspective = 0;
  // The 3-D texts (seat names, plates) are drawn.
  bool text3d = true;
  // Graphics options that switch a capability off wherever the table view would enable it.
  bool lightingoff = false, blendingoff = false, texturingoff = false;
};
TTableEnv& tableenv();

// Parses the text of "param.txt" (lines key=value, CR LF or LF) into `env`. Unknown keys and
// lines are skipped; a value that is not a number from 0 to 99 is a fault: false with the
// line in `error`, and `env` keeps its old values.
bool parseparam(const std::string& text, TTableEnv& env, std::string& error);

// The environment pictures by their role.
enum class EnvPicture { out, boden, tisch, tisch2, tisch3, tischlm, tischlm2 };

class TTextureSource {
 public:
  virtual ~TTextureSource() = default;
  // The GL texture name of the picture (0: none).
  virtual unsigned texture(EnvPicture p) const = 0;
};
// The source the passes draw from (none: every picture 0, drawn untextured).
const TTextureSource* texturesource();
void settexturesource(const TTextureSource* source);

// The pictures of one environment folder loaded through the framework's texture loading.
class TEnvFolder : public TTextureSource {
 public:
  // Loads out, boden, tisch, tisch2, tisch3 and tischlm from `folder` and reads its
  // "param.txt" into tableenv(). A missing or broken picture or parameter file: false
  // with the reason in `error`; what was loaded stays.
  bool load(korvex::TKVXApplication& app, const std::string& folder, std::string& error);
  unsigned texture(EnvPicture p) const override;

 private:
  int32_t names_[6] = {};
};

// The table of the first generated environment, at the texture detail of the options, as the
// frame passes' texture source (loaded at the first call only). The main window uses it until
// the environment loader takes over.
void usedefaulttable(korvex::TKVXApplication& app);
// One frame of that table with the reflection and shadow effects the options ask for.
void drawdefaulttable(korvex::TKVXApplication& app);

}  // namespace glu
