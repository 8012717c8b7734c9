#pragma once
// A GL layer for the table view's drawers that records every call as a line of text and
// draws nothing (no GL context needed).
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "tableview/glcalls.h"

namespace tabletest {

class GLRecorder : public glu::TGLCalls {
 public:
  std::vector<std::string> calls;
  // What getmodelview answers (column-major); the identity moved to (0, 0, -5) at first.
  double matrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, -5, 1};

  void enable(GLenum cap) override { put("enable", cap); }
  void disable(GLenum cap) override { put("disable", cap); }
  void depthmask(bool on) override { put("depthmask", on); }
  void colormask(bool r, bool g, bool b, bool a) override { put("colormask", r, g, b, a); }
  void depthfunc(GLenum f) override { put("depthfunc", f); }
  void depthrange(double n, double f) override { putf("depthrange", n, f); }
  void blendfunc(GLenum s, GLenum d) override { put("blendfunc", s, d); }
  void clear(GLbitfield mask) override { put("clear", mask); }
  void clearcolor(float r, float g, float b, float a) override { putf("clearcolor", r, g, b, a); }
  void pushattrib(GLbitfield mask) override { put("pushattrib", mask); }
  void popattrib() override { put("popattrib"); }
  void stencilfunc(GLenum f, int ref, unsigned mask) override { put("stencilfunc", f, ref, mask); }
  void stencilop(GLenum a, GLenum b, GLenum c) override { put("stencilop", a, b, c); }
  void frontface(GLenum f) override { put("frontface", f); }
  void cullface(GLenum f) override { put("cullface", f); }
  void drawbuffer(GLenum b) override { put("drawbuffer", b); }
  void bindtexture(unsigned name) override { put("bindtexture", name); }
  void flush() override { put("flush"); }
  void color(float r, float g, float b, float a) override { putf("color", r, g, b, a); }
  void begin(GLenum mode) override { put("begin", mode); }
  void end() override { put("end"); }
  void vertex(float x, float y, float z) override { putf("vertex", x, y, z); }
  void texcoord(float s, float t) override { putf("texcoord", s, t); }
  // A strip from an array is recorded as the calls that would draw it one corner at a time.
  void drawstrip(const glu::TStripCorner* corners, int count, bool textured) override {
    glu::stripcalls(*this, corners, count, textured);
  }
  void loadname(unsigned name) override { put("loadname", name); }
  void matrixmode(GLenum m) override { put("matrixmode", m); }
  void loadidentity() override { put("loadidentity"); }
  void pushmatrix() override { put("pushmatrix"); }
  void popmatrix() override { put("popmatrix"); }
  void translate(float x, float y, float z) override { putf("translate", x, y, z); }
  void rotate(float d, float x, float y, float z) override { putf("rotate", d, x, y, z); }
  void loadmatrix(const double*) override { put("loadmatrix"); }
  void multmatrix(const double*) override { put("multmatrix"); }
  void getmodelview(double m[16]) override {
    put("getmodelview");
    for (int i = 0; i < 16; ++i) m[i] = matrix[i];
  }
  void clipplane(GLenum plane, const double* eq) override { putf("clipplane", plane, eq[0], eq[1], eq[2], eq[3]); }
  // What isenabled answers: the capabilities listed here are on.
  std::vector<GLenum> enabledcaps;
  // What stencilbits answers: without a stencil buffer at first.
  int stencil = 0;
  int stencilbits() override { return stencil; }
  bool isenabled(GLenum cap) override { return std::find(enabledcaps.begin(), enabledcaps.end(), cap) != enabledcaps.end(); }
  void note(const char* what, int a, int b) override { put(std::string("# ") + what, a, b); }

  // The calls that start with `prefix`.
  std::vector<std::string> only(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& c : calls)
      if (c.rfind(prefix, 0) == 0) out.push_back(c);
    return out;
  }
  // The calls from the note "# scene p l" up to the next scene note.
  std::vector<std::string> scene(int pass, int layer, int occurrence = 0) const {
    const std::string head = "# scene " + std::to_string(pass) + " " + std::to_string(layer);
    std::vector<std::string> out;
    bool in = false;
    for (const auto& c : calls) {
      if (c.rfind("# scene", 0) == 0) {
        if (in) break;
        if (c == head && occurrence-- == 0) in = true;
        continue;
      }
      if (in) out.push_back(c);
    }
    return out;
  }
  size_t count(const std::string& prefix) const { return only(prefix).size(); }

 private:
  template <typename... T>
  void put(const std::string& name, T... v) {
    std::string line = name;
    ((line += " " + std::to_string(static_cast<long long>(v))), ...);
    calls.push_back(line);
  }
  template <typename... T>
  void putf(const std::string& name, T... v) {
    std::string line = name;
    char buf[32];
    ((std::snprintf(buf, sizeof buf, " %.4f", static_cast<double>(v)), line += buf), ...);
    calls.push_back(line);
  }
};

}  // namespace tabletest
