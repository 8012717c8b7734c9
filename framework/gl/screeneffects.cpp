// Screen effects on OpenGL: the swap-interval set-up, the reflection composite and the
// soft-shadow composite. Where the quads lie is computed in framework/kvxeffects.cpp.
#include <GL/gl.h>

#include <cstdint>
#include <limits>
#include <stdexcept>

#include "framework/korvex.h"
#include "framework/kvxeffects.h"
#include "platform/sys/errors.h"
#include "platform/window.h"

namespace korvex {

void TKVXApplication::setvsync(uint8_t mode) {
  if (!platform::window_open()) throw std::runtime_error("setvsync: no OpenGL context");
  const auto* text = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  glextensions = text ? text : "";
  // The swap interval belongs to the window system's binding (WGL, GLX, EGL), whose
  // extensions the GL string does not list; the platform layer asks the binding itself.
  swapavailable = platform::swap_control_available();
  if (swapavailable) swapmode = mode;
}

bool TKVXApplication::compositescreen(int32_t kind, int32_t texture, float alpha) {
  sys::checkrange(texture, 0, std::numeric_limits<int32_t>::max(), "compositescreen texture");
  if (!platform::window_open()) return true;
  for (const TCompositePass& p : compositepasses(kind, alpha, appopt)) {
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
    glLoadIdentity();
    glEnable(GL_BLEND);
    glColor4f(1.0f, 1.0f, 1.0f, p.alpha);
    glDisable(GL_LIGHTING);
    glEnable(GL_TEXTURE_2D);
    glDepthMask(GL_FALSE);
    glDisable(GL_DEPTH_TEST);
    glBlendFunc(GL_SRC_ALPHA, p.additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    glTranslatef(kCompositeShift[0], kCompositeShift[1], kCompositeShift[2]);
    glTranslatef(p.x0, p.y0, p.z0);
    glTranslatef(p.w / 2, p.h / 2, 0.0f);
    glRotatef(p.angle, 1.0f, 0.0f, 0.0f);
    glTranslatef(-p.w / 2, -p.h / 2, 0.0f);
    glTranslatef(-p.w, -p.h, 0.0f);
    // Three times the rectangle, centred on the tilt; the texture's wrap mode fills what
    // lies beyond its coordinates 0..1.
    const float w = p.w, h = p.h, lo = 0.5f - p.a, hi = 0.5f + p.a;
    glBegin(GL_TRIANGLE_FAN);
    glTexCoord2f(0.5f, 0.5f);
    glVertex3f(1.5f * w, 1.5f * h, 0.0f);
    glTexCoord2f(lo, hi);
    glVertex3f(0.0f, 0.0f, 0.0f);
    glTexCoord2f(lo, lo);
    glVertex3f(0.0f, 3 * h, 0.0f);
    glTexCoord2f(hi, lo);
    glVertex3f(3 * w, 3 * h, 0.0f);
    glTexCoord2f(hi, hi);
    glVertex3f(3 * w, 0.0f, 0.0f);
    glTexCoord2f(lo, hi);
    glVertex3f(0.0f, 0.0f, 0.0f);
    glEnd();
  }
  glDepthMask(GL_TRUE);
  glEnable(GL_DEPTH_TEST);
  return true;
}

bool TKVXApplication::blureffect(uint8_t) {
  if (!platform::window_open()) return false;
  const GLuint texture = screentextures[0];
  if (texture != 0 && !appopt.noauxbuffers) {
    int width = 0, height = 0;
    platform::window_size(width, height);
    glReadBuffer(GL_AUX0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, width, height);
    glReadBuffer(GL_BACK);  // later reads of the frame see the frame
  }
  const TBlurGeometry g = blurgeometry(appopt);
  for (const auto& corner : g.corners) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glLoadIdentity();
    glEnable(GL_BLEND);
    glColor4f(1.0f, 1.0f, 1.0f, g.alpha);
    glDisable(GL_LIGHTING);
    glEnable(GL_TEXTURE_2D);
    glDepthMask(GL_FALSE);
    glDisable(GL_DEPTH_TEST);
    glBlendFunc(GL_ZERO, GL_SRC_COLOR);  // the frame times the shadow picture
    glTranslatef(kBlurShift[0], kBlurShift[1], kBlurShift[2]);
    const float x = corner[0], y = corner[1];
    glBegin(GL_TRIANGLE_FAN);
    glTexCoord2f(0.5f, 0.5f);
    glVertex3f(x + g.w / 2, y + g.h / 2, g.z);
    glTexCoord2f(0.0f, 1.0f);
    glVertex3f(x, y, g.z);
    glTexCoord2f(0.0f, 0.0f);
    glVertex3f(x, y + g.h, g.z);
    glTexCoord2f(1.0f, 0.0f);
    glVertex3f(x + g.w, y + g.h, g.z);
    glTexCoord2f(1.0f, 1.0f);
    glVertex3f(x + g.w, y, g.z);
    glTexCoord2f(0.0f, 1.0f);
    glVertex3f(x, y, g.z);
    glEnd();
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
  }
  return !g.corners.empty();
}

}  // namespace korvex
