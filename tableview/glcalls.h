#pragma once
// The GL calls of the table's frame passes, table styles and card sheet go through one small
// layer: in the program it calls OpenGL, in the tests a recorder writes the call sequence.
// Only the calls these drawers use are here.
#include <GL/gl.h>

#include <cstdint>

namespace glu {

// One corner of a strip drawn from an array: place, picture coordinates, colour.
struct TStripCorner {
  float x, y, z, s, t, r, g, b, a;
};

class TGLCalls {
 public:
  virtual ~TGLCalls() = default;
  virtual void enable(GLenum cap) { glEnable(cap); }
  virtual void disable(GLenum cap) { glDisable(cap); }
  virtual void depthmask(bool on) { glDepthMask(on ? GL_TRUE : GL_FALSE); }
  virtual void colormask(bool r, bool g, bool b, bool a) { glColorMask(r, g, b, a); }
  virtual void depthfunc(GLenum f) { glDepthFunc(f); }
  virtual void depthrange(double nearz, double farz) { glDepthRange(nearz, farz); }
  virtual void blendfunc(GLenum s, GLenum d) { glBlendFunc(s, d); }
  virtual void clear(GLbitfield mask) { glClear(mask); }
  virtual void clearcolor(float r, float g, float b, float a) { glClearColor(r, g, b, a); }
  virtual void pushattrib(GLbitfield mask) { glPushAttrib(mask); }
  virtual void popattrib() { glPopAttrib(); }
  virtual void stencilfunc(GLenum f, int ref, unsigned mask) { glStencilFunc(f, ref, mask); }
  virtual void stencilop(GLenum fail, GLenum zfail, GLenum zpass) { glStencilOp(fail, zfail, zpass); }
  virtual void frontface(GLenum f) { glFrontFace(f); }
  virtual void cullface(GLenum f) { glCullFace(f); }
  virtual void drawbuffer(GLenum b) { glDrawBuffer(b); }
  virtual void bindtexture(unsigned name) { glBindTexture(GL_TEXTURE_2D, name); }
  // Sends what is drawn so far on its way without waiting for it.
  virtual void flush() { glFlush(); }
  virtual void color(float r, float g, float b, float a) { glColor4f(r, g, b, a); }
  virtual void begin(GLenum mode) { glBegin(mode); }
  virtual void end() { glEnd(); }
  virtual void vertex(float x, float y, float z) { glVertex3f(x, y, z); }
  virtual void normal(float x, float y, float z) { glNormal3f(x, y, z); }
  virtual void texcoord(float s, float t) { glTexCoord2f(s, t); }
  // A triangle strip from an array of corners, with their picture coordinates if `textured`.
  virtual void drawstrip(const TStripCorner* corners, int count, bool textured) {
    constexpr GLsizei stride = sizeof(TStripCorner);
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glVertexPointer(3, GL_FLOAT, stride, &corners[0].x);
    glColorPointer(4, GL_FLOAT, stride, &corners[0].r);
    if (textured) {
      glEnableClientState(GL_TEXTURE_COORD_ARRAY);
      glTexCoordPointer(2, GL_FLOAT, stride, &corners[0].s);
    }
    glDrawArrays(GL_TRIANGLE_STRIP, 0, count);
    glPopClientAttrib();
  }
  virtual void loadname(unsigned name) { glLoadName(name); }
  virtual void matrixmode(GLenum m) { glMatrixMode(m); }
  virtual void loadidentity() { glLoadIdentity(); }
  virtual void pushmatrix() { glPushMatrix(); }
  virtual void popmatrix() { glPopMatrix(); }
  virtual void translate(float x, float y, float z) { glTranslatef(x, y, z); }
  virtual void rotate(float deg, float x, float y, float z) { glRotatef(deg, x, y, z); }
  virtual void loadmatrix(const double m[16]) { glLoadMatrixd(m); }
  virtual void multmatrix(const double m[16]) { glMultMatrixd(m); }
  virtual void getmodelview(double m[16]) { glGetDoublev(GL_MODELVIEW_MATRIX, m); }
  // A clip plane (a, b, c, d) in the current model-view's coordinates: what lies where
  // ax + by + cz + d < 0 is cut away while the plane is enabled.
  virtual void clipplane(GLenum plane, const double eq[4]) { glClipPlane(plane, eq); }
  virtual bool isenabled(GLenum cap) { return glIsEnabled(cap) == GL_TRUE; }
  virtual int stencilbits() {
    GLint bits = 0;
    glGetIntegerv(GL_STENCIL_BITS, &bits);
    return bits;
  }
  // A named step of the frame (a scene pass, the background sprite); OpenGL ignores it.
  virtual void note(const char* what, int a, int b) {
    (void)what;
    (void)a;
    (void)b;
  }
};

// A strip from an array as the calls that draw it one corner at a time, for the layers that
// look at each corner (the recorder, the probes of the pick).
void stripcalls(TGLCalls& g, const TStripCorner* corners, int count, bool textured);

// The layer the drawers use now; set(nullptr) goes back to OpenGL.
TGLCalls& gl();
void setglcalls(TGLCalls* calls);

}  // namespace glu
