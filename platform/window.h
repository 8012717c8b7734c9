#pragma once
// The window, its OpenGL context and the events, on SDL2.
//
// With no window open every call is a harmless no-op (the null backend), so code above
// this layer runs headless. SDL_VIDEODRIVER=offscreen gives a real GL context with no
// X server.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct WindowConfig {
  int width = 1024;
  int height = 768;
  bool fullscreen = false;
  bool hidden = false;
  bool borderless = false;
  std::string title;  // cp1252
};

// Starts the video system without a window, so display modes and the desktop size can be
// read before the window opens. Counted: every true answer wants one quit_video().
bool init_video();
void quit_video();
// Name of the video driver in use ("x11", "wayland", "offscreen", ...), empty when none.
std::string video_driver();

// Opens the window with a GL 1.x compatibility context (double buffer, RGBA 8/8/8/8,
// depth 24, stencil 8). False, with the reason in last_error(), when it cannot.
bool open_window(const WindowConfig& cfg);
void close_window();
bool window_open();
std::string last_error();

void swap_buffers();
// Makes the window's GL context current; false with no window.
bool make_current();
void set_title(const std::string& cp1252);
int drawable_width();
int drawable_height();
// Swap interval: 1 waits for the vertical retrace, 0 does not. False when unsupported.
bool set_vsync(bool on);
// Full screen (the desktop mode, or a given mode) and back.
bool set_fullscreen(bool on, int width = 0, int height = 0);
void raise_window();

// Window geometry in screen pixels: the client area's size and its top-left corner.
void window_size(int& width, int& height);
void set_window_size(int width, int height);
void window_position(int& left, int& top);
void set_window_position(int left, int top);
void set_bordered(bool on);
void show_window();
void hide_window();
void maximize_window();
void minimize_window();
bool window_maximized();
bool window_minimized();
// The window is on the screen: shown, neither hidden nor minimised (as the window system's
// last messages told; poll the events first). False with no window.
bool window_shown();
// The current swap interval (0 or 1), -1 when it cannot be told.
int swap_interval();
// Whether the window system lets the program set the swap interval (its swap-control
// extension); false with no window.
bool swap_control_available();

enum class EventKind {
  None,
  Quit,
  MouseMove,
  MouseDown,
  MouseUp,
  Wheel,
  KeyDown,
  KeyUp,
  Text,
  Resize,
  Activate,
  Deactivate,
  Expose,
  Minimize,
  Restore,
  Enter,  // the pointer entered the window
};

// Mouse buttons as the window messages number them.
enum MouseButton { kLeft = 1, kRight = 2, kMiddle = 3 };

// Shift-state bits passed with keys and clicks.
enum ShiftState { kShift = 1, kAlt = 2, kCtrl = 4 };

struct Event {
  EventKind kind = EventKind::None;
  int x = 0, y = 0;   // pointer position in window pixels
  int button = 0;     // MouseButton
  int wheel = 0;      // +120 per notch away from the user, -120 towards
  int key = 0;        // Windows virtual-key number (KeyDown/KeyUp)
  bool repeat = false;
  int shift = 0;      // ShiftState bits
  std::string text;   // typed characters as cp1252 (Text)
};

// Next pending event; false when there is none.
bool poll_event(Event& ev);
// Waits up to timeout_ms for an event.
bool wait_event(Event& ev, int timeout_ms);
// Waits up to timeout_ms until an event is queued and leaves it there; true when one is.
// With no window it returns false at once.
bool wait_for_event(int timeout_ms);
// Ends a wait for an event from any thread (an event of no meaning is queued; poll_event
// drops it). Does nothing without the video system.
void wake_event_wait();

// Maps an SDL key code to the Windows virtual-key number the program uses
// (8, 9, 13, 27, 32..40, 46, 112.. for F1.., upper-case letters, digits); 0 for others.
int vk_from_sdl(int sdl_keycode);

void cursor_position(int& x, int& y);
void show_cursor(bool on);

// A plain or an error message box of the system; falls back to stderr with no display.
void message_box(const std::string& title, const std::string& text, bool error);

// A display mode. Bits per pixel count as the Windows mode lists count them: the bytes a
// pixel takes x 8, so 8-8-8 colour in four bytes is 32 and 5-6-5 colour is 16.
struct DisplayMode {
  int width = 0, height = 0, bits = 0, refresh = 0;
};
// The modes of the first display as the system lists them (needs init_video or a window).
std::vector<DisplayMode> display_modes();
DisplayMode desktop_mode();
// Switches the open window to full screen in exactly this listed mode (width, height,
// bits; the first refresh rate listed). False when the mode is not listed or the switch
// fails. set_fullscreen(false) returns to the desktop mode.
bool set_fullscreen_mode(int width, int height, int bits);

// Opens a URL in the user's browser.
bool open_url(const std::string& url);
std::string clipboard_text();

}  // namespace platform
