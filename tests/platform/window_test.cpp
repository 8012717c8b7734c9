// The GL stack works headless: a context under SDL_VIDEODRIVER=offscreen, drawing,
// reading pixels back, and picking with the GL selection buffer.
#include <GL/gl.h>
#include <GL/glu.h>
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/audio.h"
#include "platform/window.h"

namespace {

TEST(KeyMap, WindowsVirtualKeys) {
  // The mapping is not reversible, since several SDL keys share one code: both enter keys give 13,
  // equals and plus 187, slash and hash 191. Letters come out as capitals, so SDLK_a (97) gives
  // 65, and Caps Lock stands for a key without a code, which gives 0.
  const std::pair<int, int> cases[] = {
      {SDLK_BACKSPACE, 8}, {SDLK_TAB, 9},   {SDLK_RETURN, 13}, {SDLK_KP_ENTER, 13}, {SDLK_ESCAPE, 27},
      {SDLK_SPACE, 32},    {SDLK_PAGEUP, 33}, {SDLK_HOME, 36},   {SDLK_LEFT, 37},     {SDLK_DOWN, 40},
      {SDLK_DELETE, 46},   {SDLK_a, 'A'},   {SDLK_z, 'Z'},     {SDLK_0, '0'},       {SDLK_F1, 112},
      {SDLK_F12, 123},     {SDLK_CAPSLOCK, 0},
      // Punctuation: the codes the chat line types and the developer keys (187, 191) use.
      {SDLK_SEMICOLON, 186}, {SDLK_EQUALS, 187}, {SDLK_PLUS, 187}, {SDLK_COMMA, 188}, {SDLK_MINUS, 189},
      {SDLK_PERIOD, 190},  {SDLK_SLASH, 191},  {SDLK_HASH, 191},   {SDLK_BACKQUOTE, 192}, {SDLK_LEFTBRACKET, 219},
      {SDLK_BACKSLASH, 220}, {SDLK_RIGHTBRACKET, 221}, {SDLK_QUOTE, 222}, {SDLK_LESS, 226},
  };
  for (auto [sdl, vk] : cases) EXPECT_EQ(platform::vk_from_sdl(sdl), vk) << sdl;
}

TEST(NullBackend, CallsWithoutAWindowAreHarmless) {
  // The checks below only mean something with no window open, so one left over from an earlier
  // test ends this test here.
  ASSERT_FALSE(platform::window_open());
  platform::Event ev;
  EXPECT_FALSE(platform::poll_event(ev));
  platform::swap_buffers();
  EXPECT_EQ(platform::drawable_width(), 0);
  EXPECT_FALSE(platform::set_vsync(true));
  EXPECT_FALSE(platform::window_shown());
}

TEST(WindowShown, FollowsShowAndHide) {
  platform::WindowConfig cfg;
  cfg.width = 160;
  cfg.height = 120;
  cfg.hidden = true;
  ASSERT_TRUE(platform::open_window(cfg)) << platform::last_error();
  const auto settled = [] {
    platform::Event ev;
    // Empties the event queue first, so that the state is read after any pending show or hide
    // event has been taken out.
    while (platform::poll_event(ev)) {
    }
    return platform::window_shown();
  };
  EXPECT_FALSE(settled()) << "opened hidden";
  platform::show_window();
  EXPECT_TRUE(settled());
  platform::hide_window();
  EXPECT_FALSE(settled());
  platform::close_window();
  EXPECT_FALSE(platform::window_shown());
}

class GlWindow : public testing::Test {
 protected:
  void SetUp() override {
    platform::WindowConfig cfg;
    cfg.width = 320;
    cfg.height = 240;
    cfg.hidden = true;
    cfg.title = "Test";
    ASSERT_TRUE(platform::open_window(cfg)) << platform::last_error();
  }
  // Runs even when SetUp's assertion failed, so the window is closed after a failed open too.
  void TearDown() override { platform::close_window(); }
};

TEST_F(GlWindow, ContextHasDepthAndStencil) {
  GLint depth = 0, stencil = 0;
  glGetIntegerv(GL_DEPTH_BITS, &depth);
  glGetIntegerv(GL_STENCIL_BITS, &stencil);
  EXPECT_GE(depth, 24);
  EXPECT_GE(stencil, 8);
  EXPECT_NE(glGetString(GL_VERSION), nullptr);
}

TEST_F(GlWindow, DrawsAndReadsPixelsBack) {
  glViewport(0, 0, 320, 240);
  glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // One unit is one pixel with the origin at the lower left, so the quad covers pixels 100 to 200
  // both ways: (150, 150) reads red, (10, 10) the blue clear colour.
  gluOrtho2D(0, 320, 0, 240);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glColor3f(1.0f, 0.0f, 0.0f);
  glBegin(GL_QUADS);
  glVertex2f(100, 100);
  glVertex2f(200, 100);
  glVertex2f(200, 200);
  glVertex2f(100, 200);
  glEnd();
  glFinish();
  unsigned char inside[4] = {}, outside[4] = {};
  glReadPixels(150, 150, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, inside);
  glReadPixels(10, 10, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, outside);
  EXPECT_EQ(inside[0], 255);
  EXPECT_EQ(inside[2], 0);
  EXPECT_EQ(outside[0], 0);
  EXPECT_EQ(outside[2], 255);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(GlWindow, SelectionBufferPicksTheNamedQuad) {
  GLuint buf[64] = {};
  // The buffer must be set before GL_SELECT is entered; GL refuses the mode change without one.
  glSelectBuffer(64, buf);
  glRenderMode(GL_SELECT);
  glInitNames();
  // glLoadName replaces the top of the name stack and fails on an empty one, so a placeholder goes
  // in first.
  glPushName(0);
  GLint vp[4] = {0, 0, 320, 240};
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // Must come before gluOrtho2D, as it narrows the finished projection to 3x3 pixels around (250,
  // 50). That point lies in the second quad (200 to 300 by 20 to 120) and outside the first.
  gluPickMatrix(250, 50, 3, 3, vp);
  gluOrtho2D(0, 320, 0, 240);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  const float quads[2][4] = {{10, 10, 100, 100}, {200, 20, 300, 120}};
  for (int i = 0; i < 2; ++i) {
    glLoadName(static_cast<GLuint>(i + 7));
    glRectf(quads[i][0], quads[i][1], quads[i][2], quads[i][3]);
  }
  // Leaving GL_SELECT returns the number of hit records, or -1 on overflow. A record holds the
  // name count, the least and greatest depth, then the names, so buf[3] is the name 1 + 7 = 8.
  const GLint hits = glRenderMode(GL_RENDER);
  ASSERT_EQ(hits, 1);
  EXPECT_EQ(buf[0], 1u);  // one name on the stack
  EXPECT_EQ(buf[3], 8u);  // the second quad
}

TEST(Audio, DummyDevicePlaysASound) {
  ASSERT_TRUE(platform::open_audio());
  std::vector<int16_t> tone(4410);
  // A square wave with a period of 100 samples: 50 at 3000, then 50 at -3000.
  for (size_t i = 0; i < tone.size(); ++i) tone[i] = static_cast<int16_t>((i % 100) < 50 ? 3000 : -3000);
  const int ch = platform::play_pcm(tone, 100, -100);
  EXPECT_GE(ch, 0);
  // Asked straight after the start, while the tone must still be running.
  EXPECT_TRUE(platform::channel_playing(ch));
  platform::close_audio();
  EXPECT_FALSE(platform::audio_open());
}

}  // namespace
