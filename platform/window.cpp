/*
 * Wraps one SDL2 window with its OpenGL context and turns SDL events into the program's own. The
 * window and context are held in file-wide pointers that are set together by opening and cleared
 * together by closing; the calls that need a window test the pointer first. Waiting and polling
 * pass SDL events through one translation step, which drops those the program has no use for. Text
 * is cp1252 on the program's side and converted to or from UTF-8 where it meets SDL. The video
 * system is counted, so each successful start needs its matching quit.
 */
#include "platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

#include "platform/sys/text.h"

namespace platform {
namespace {

SDL_Window* g_window = nullptr;
SDL_GLContext g_context = nullptr;
std::string g_error;

// The KMOD masks cover the left and right keys alike. Shift with Ctrl gives 1 + 4 = 5.
int shift_of(Uint16 mod) {
  int s = 0;
  if (mod & KMOD_SHIFT) s |= kShift;
  if (mod & KMOD_ALT) s |= kAlt;
  if (mod & KMOD_CTRL) s |= kCtrl;
  return s;
}

int button_of(Uint8 b) {
  switch (b) {
    case SDL_BUTTON_LEFT: return kLeft;
    case SDL_BUTTON_RIGHT: return kRight;
    case SDL_BUTTON_MIDDLE: return kMiddle;
    default: return 0;
  }
}

// Fills `ev` from one SDL event; false means the event is to be dropped. `ev` is reset first, so
// nothing from an earlier event stays in it, but after false it may be partly filled and must not
// be used.
bool translate(const SDL_Event& e, Event& ev) {
  ev = Event{};
  switch (e.type) {
    case SDL_QUIT:
      ev.kind = EventKind::Quit;
      return true;
    case SDL_MOUSEMOTION:
      ev.kind = EventKind::MouseMove;
      ev.x = e.motion.x;
      ev.y = e.motion.y;
      // SDL's mouse events carry no modifier keys, so the state is read at the time of
      // translation.
      ev.shift = shift_of(SDL_GetModState());
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      ev.kind = e.type == SDL_MOUSEBUTTONDOWN ? EventKind::MouseDown : EventKind::MouseUp;
      ev.x = e.button.x;
      ev.y = e.button.y;
      ev.button = button_of(e.button.button);
      ev.shift = shift_of(SDL_GetModState());
      // Buttons other than left, right and middle map to 0 and are dropped.
      return ev.button != 0;
    case SDL_MOUSEWHEEL: {
      ev.kind = EventKind::Wheel;
      int dy = e.wheel.y;
      // A flipped ("natural") wheel reports the opposite sign; turning it back keeps positive as
      // away from the user.
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) dy = -dy;
      // Two notches away from the user give 240.
      ev.wheel = dy * 120;
      SDL_GetMouseState(&ev.x, &ev.y);
      ev.shift = shift_of(SDL_GetModState());
      // A purely sideways scroll has no vertical part and is dropped.
      return dy != 0;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      ev.kind = e.type == SDL_KEYDOWN ? EventKind::KeyDown : EventKind::KeyUp;
      ev.key = vk_from_sdl(e.key.keysym.sym);
      ev.repeat = e.key.repeat != 0;
      ev.shift = shift_of(e.key.keysym.mod);
      // Keys without a virtual-key number are dropped here; the characters they type still arrive
      // as Text.
      return ev.key != 0;
    case SDL_TEXTINPUT:
      ev.kind = EventKind::Text;
      ev.text = sys::utf8_to_cp1252(e.text.text);
      return !ev.text.empty();
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          ev.kind = EventKind::Resize;
          // For Resize, x and y carry the new width and height, not a pointer position.
          ev.x = e.window.data1;
          ev.y = e.window.data2;
          return true;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          ev.kind = EventKind::Activate;
          return true;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          ev.kind = EventKind::Deactivate;
          return true;
        case SDL_WINDOWEVENT_EXPOSED:
          ev.kind = EventKind::Expose;
          return true;
        case SDL_WINDOWEVENT_CLOSE:
          // SDL may also send SDL_QUIT when its last window is closed, so callers can see Quit
          // twice.
          ev.kind = EventKind::Quit;
          return true;
        case SDL_WINDOWEVENT_MINIMIZED:
          ev.kind = EventKind::Minimize;
          return true;
        case SDL_WINDOWEVENT_RESTORED:
          ev.kind = EventKind::Restore;
          return true;
        case SDL_WINDOWEVENT_ENTER:
          ev.kind = EventKind::Enter;
          return true;
        default:
          return false;
      }
    default:
      return false;
  }
}

// Counts whole bytes, because SDL's own bit count leaves out padding: an 8-8-8 format stored in
// four bytes would give 24 there and gives 32 here.
int bits_of(Uint32 format) { return SDL_BYTESPERPIXEL(format) * 8; }

}  // namespace

bool init_video() {
  // A busy X server may refuse a connection for a moment: try again with a short back-off.
  for (int wait_ms = 25;; wait_ms *= 2) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    g_error = SDL_GetError();
    // The waits are 25, 50, 100, 200, 400 and 800 ms. The seventh failed try sees 1600 and gives
    // up after 1575 ms of waiting in all.
    if (wait_ms > 800) return false;
    SDL_Delay(static_cast<Uint32>(wait_ms));
  }
}

void quit_video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

std::string video_driver() {
  const char* d = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetCurrentVideoDriver() : nullptr;
  return d ? d : "";
}

int vk_from_sdl(int k) {
  // SDL names letter keys by their lower-case character, whereas the virtual-key numbers are the
  // upper-case ones.
  if (k >= 'a' && k <= 'z') return k - 'a' + 'A';
  if (k >= '0' && k <= '9') return k;
  // Relies on SDL numbering F1 to F12 in one run: F5 gives 112 + 4 = 116.
  if (k >= SDLK_F1 && k <= SDLK_F12) return 112 + (k - SDLK_F1);
  // In SDL's numbering the pad's 0 comes after its 9, so it cannot join this range and has its own
  // case below.
  if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return 97 + (k - SDLK_KP_1);  // numeric pad 1..9
  switch (k) {
    case SDLK_BACKSPACE: return 8;
    case SDLK_TAB: return 9;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return 13;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return 16;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return 17;
    case SDLK_LALT:
    case SDLK_RALT: return 18;
    case SDLK_PAUSE: return 19;
    case SDLK_ESCAPE: return 27;
    case SDLK_SPACE: return 32;
    case SDLK_PAGEUP: return 33;
    case SDLK_PAGEDOWN: return 34;
    case SDLK_END: return 35;
    case SDLK_HOME: return 36;
    case SDLK_LEFT: return 37;
    case SDLK_UP: return 38;
    case SDLK_RIGHT: return 39;
    case SDLK_DOWN: return 40;
    case SDLK_INSERT: return 45;
    case SDLK_DELETE: return 46;
    case SDLK_KP_0: return 96;
    case SDLK_KP_PLUS: return 107;
    case SDLK_KP_MINUS: return 109;
    // The punctuation keys, by their place on the keyboard as the Windows codes name them
    // (US and German layouts: "+" and "=" are 187, "#" and "/" are 191).
    case SDLK_SEMICOLON: return 186;
    case SDLK_EQUALS:
    case SDLK_PLUS: return 187;
    case SDLK_COMMA: return 188;
    case SDLK_MINUS: return 189;
    case SDLK_PERIOD: return 190;
    case SDLK_SLASH:
    case SDLK_HASH: return 191;
    case SDLK_BACKQUOTE: return 192;
    case SDLK_LEFTBRACKET: return 219;
    case SDLK_BACKSLASH: return 220;
    case SDLK_RIGHTBRACKET: return 221;
    case SDLK_QUOTE: return 222;
    case SDLK_LESS: return 226;
    default: return 0;
  }
}

bool open_window(const WindowConfig& cfg) {
  // A second call keeps the open window and ignores `cfg`.
  if (g_window) return true;
  if (!init_video()) return false;
  // SDL applies these attributes while it creates the window and the context, so they must be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
  // This kind of full screen keeps the desktop's display mode and covers the screen, whatever
  // width and height say.
  if (cfg.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (cfg.hidden) flags |= SDL_WINDOW_HIDDEN;
  if (cfg.borderless) flags |= SDL_WINDOW_BORDERLESS;
  const std::string title = sys::cp1252_to_utf8(cfg.title);
  g_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, cfg.width,
                              cfg.height, flags);
  if (!g_window) {
    g_error = SDL_GetError();
    // Gives back the count taken by init_video() above; both failure paths must do so to keep the
    // starts and quits balanced.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  g_context = SDL_GL_CreateContext(g_window);
  if (!g_context) {
    // The reason is copied before the clean-up, whose SDL calls could replace it.
    g_error = SDL_GetError();
    SDL_DestroyWindow(g_window);
    g_window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  SDL_GL_MakeCurrent(g_window, g_context);
  // Typed characters arrive as SDL_TEXTINPUT, the source of Text events, only while text input is
  // on.
  SDL_StartTextInput();
  return true;
}

// Undoes open_window() in reverse: the context goes before its window, and the last step returns
// the video count. A caller's own init_video() count stays, so display modes can still be read
// afterwards. Clearing the pointers turns later window calls into no-ops and allows a new open.
void close_window() {
  if (!g_window) return;
  SDL_StopTextInput();
  SDL_GL_DeleteContext(g_context);
  SDL_DestroyWindow(g_window);
  g_context = nullptr;
  g_window = nullptr;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool window_open() { return g_window != nullptr; }
// Holds the latest recorded failure; a later success does not clear it, so it means something only
// right after a failed start or open.
std::string last_error() { return g_error; }

void swap_buffers() {
  if (g_window) SDL_GL_SwapWindow(g_window);
}

bool make_current() { return g_window && SDL_GL_MakeCurrent(g_window, g_context) == 0; }

void set_title(const std::string& cp1252) {
  if (g_window) SDL_SetWindowTitle(g_window, sys::cp1252_to_utf8(cp1252).c_str());
}

int drawable_width() {
  int w = 0, h = 0;
  if (g_window) SDL_GL_GetDrawableSize(g_window, &w, &h);
  return w;
}

int drawable_height() {
  int w = 0, h = 0;
  if (g_window) SDL_GL_GetDrawableSize(g_window, &w, &h);
  return h;
}

// SDL sets the interval for the context that is current on the calling thread.
bool set_vsync(bool on) { return g_window && SDL_GL_SetSwapInterval(on ? 1 : 0) == 0; }

bool set_fullscreen(bool on, int width, int height) {
  if (!g_window) return false;
  if (!on) return SDL_SetWindowFullscreen(g_window, 0) == 0;
  // Unless both sizes are positive, the desktop mode is used.
  if (width > 0 && height > 0) {
    SDL_DisplayMode want{}, got{};
    want.w = width;
    want.h = height;
    // The closest listed mode may be larger than asked, but never smaller; when all are too small
    // the call fails. Colour format and refresh rate stay 0 in `want`, which leaves them to SDL.
    if (!SDL_GetClosestDisplayMode(0, &want, &got)) return false;
    // The mode must be chosen before the switch, because real full screen takes the mode stored
    // for the window.
    if (SDL_SetWindowDisplayMode(g_window, &got) != 0) return false;
    return SDL_SetWindowFullscreen(g_window, SDL_WINDOW_FULLSCREEN) == 0;
  }
  return SDL_SetWindowFullscreen(g_window, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0;
}

void raise_window() {
  if (g_window) SDL_RaiseWindow(g_window);
}

void window_size(int& width, int& height) {
  // Zeroed first, so that callers get 0 by 0 and not stale values with no window.
  width = height = 0;
  if (g_window) SDL_GetWindowSize(g_window, &width, &height);
}

void set_window_size(int width, int height) {
  if (g_window && width > 0 && height > 0) SDL_SetWindowSize(g_window, width, height);
}

void window_position(int& left, int& top) {
  left = top = 0;
  if (g_window) SDL_GetWindowPosition(g_window, &left, &top);
}

void set_window_position(int left, int top) {
  if (g_window) SDL_SetWindowPosition(g_window, left, top);
}

void set_bordered(bool on) {
  if (g_window) SDL_SetWindowBordered(g_window, on ? SDL_TRUE : SDL_FALSE);
}

void show_window() {
  if (g_window) SDL_ShowWindow(g_window);
}

void hide_window() {
  if (g_window) SDL_HideWindow(g_window);
}

void maximize_window() {
  if (g_window) SDL_MaximizeWindow(g_window);
}

void minimize_window() {
  if (g_window) SDL_MinimizeWindow(g_window);
}

bool window_maximized() { return g_window && (SDL_GetWindowFlags(g_window) & SDL_WINDOW_MAXIMIZED) != 0; }

bool window_minimized() { return g_window && (SDL_GetWindowFlags(g_window) & SDL_WINDOW_MINIMIZED) != 0; }

bool window_shown() {
  if (!g_window) return false;
  const Uint32 flags = SDL_GetWindowFlags(g_window);
  // The shown flag alone is not enough, since a minimised window can still carry it.
  return (flags & SDL_WINDOW_SHOWN) != 0 && (flags & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

int swap_interval() { return g_window ? SDL_GL_GetSwapInterval() : -1; }

bool swap_control_available() {
  // Setting the interval it already has fails exactly when the extension is missing.
  return g_window && SDL_GL_SetSwapInterval(SDL_GL_GetSwapInterval()) == 0;
}

bool poll_event(Event& ev) {
  if (!g_window) return false;
  SDL_Event e;
  // Dropped events are skipped within the same call, so false means that the queue is empty and
  // not just that the next event had no meaning.
  while (SDL_PollEvent(&e))
    if (translate(e, ev)) return true;
  return false;
}

bool wait_event(Event& ev, int timeout_ms) {
  if (!g_window) return false;
  SDL_Event e;
  if (SDL_WaitEventTimeout(&e, timeout_ms) && translate(e, ev)) return true;
  // When the wait ends with a dropped event, only what is already queued is looked at, without
  // waiting again. False can therefore come before the timeout has passed.
  return poll_event(ev);
}

bool wait_for_event(int timeout_ms) {
  if (!g_window) return false;
  // The null pointer makes SDL leave the event in the queue. A negative timeout would mean waiting
  // without end to SDL, so it is raised to 0. True can also come from an event that poll_event()
  // will drop.
  return SDL_WaitEventTimeout(nullptr, std::max(timeout_ms, 0)) == 1;
}

void wake_event_wait() {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  SDL_Event e{};
  // translate() has no case for this type, so it ends a wait without reaching the program.
  e.type = SDL_USEREVENT;
  SDL_PushEvent(&e);
}

void cursor_position(int& x, int& y) {
  x = y = 0;
  if (g_window) SDL_GetMouseState(&x, &y);
}

void show_cursor(bool on) {
  if (g_window) SDL_ShowCursor(on ? SDL_ENABLE : SDL_DISABLE);
}

void message_box(const std::string& title, const std::string& text, bool error) {
  // Line breaks of the program's texts are CR (or CR LF); the system box wants LF.
  std::string lines;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      lines += '\n';
      // Skips the LF of a CR LF pair, so "a\r\nb" gets one line break and not two.
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      lines += text[i];
    }
  }
  const std::string t = sys::cp1252_to_utf8(title), m = sys::cp1252_to_utf8(lines);
  const char* drv = SDL_GetCurrentVideoDriver();
  // The "offscreen" and "dummy" drivers have no screen to show a box on, so the text goes to
  // stderr, as it also does when the box fails.
  const bool real = drv && std::string(drv) != "offscreen" && std::string(drv) != "dummy";
  if (!real || SDL_ShowSimpleMessageBox(error ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION, t.c_str(),
                                        m.c_str(), g_window) != 0)
    std::fprintf(stderr, "%s: %s\n", t.c_str(), m.c_str());
}

std::vector<DisplayMode> display_modes() {
  std::vector<DisplayMode> out;
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return out;
  const int n = SDL_GetNumDisplayModes(0);
  for (int i = 0; i < n; ++i) {
    SDL_DisplayMode m{};
    // A mode that cannot be read is left out, so the list may be shorter than SDL's count.
    if (SDL_GetDisplayMode(0, i, &m) != 0) continue;
    out.push_back({m.w, m.h, bits_of(m.format), m.refresh_rate});
  }
  return out;
}

DisplayMode desktop_mode() {
  SDL_DisplayMode m{};
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || SDL_GetDesktopDisplayMode(0, &m) != 0) return {};
  return {m.w, m.h, bits_of(m.format), m.refresh_rate};
}

// Unlike set_fullscreen(), which accepts the closest mode, this one needs an exact match of size
// and bits.
bool set_fullscreen_mode(int width, int height, int bits) {
  if (!g_window) return false;
  const int n = SDL_GetNumDisplayModes(0);
  for (int i = 0; i < n; ++i) {
    SDL_DisplayMode m{};
    if (SDL_GetDisplayMode(0, i, &m) != 0) continue;
    if (m.w != width || m.h != height || bits_of(m.format) != bits) continue;
    // The first match decides: if it cannot be set, later entries that differ only in refresh rate
    // are not tried.
    if (SDL_SetWindowDisplayMode(g_window, &m) != 0) return false;
    return SDL_SetWindowFullscreen(g_window, SDL_WINDOW_FULLSCREEN) == 0;
  }
  return false;
}

bool open_url(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

std::string clipboard_text() {
  if (!g_window || !SDL_HasClipboardText()) return {};
  char* t = SDL_GetClipboardText();
  std::string out = t ? sys::utf8_to_cp1252(t) : std::string();
  // SDL hands over a copy that the caller must free with SDL_free, so the text is converted first.
  // A null pointer is allowed here.
  SDL_free(t);
  return out;
}

}  // namespace platform
