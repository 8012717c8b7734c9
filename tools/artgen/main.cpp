// rovi_artgen <folder> [<picture folder>]: draws the framework's pictures and bitmap fonts
// into <folder>, and the game's status badges into the picture folder.
#include <cstdio>
#include <exception>
#include <string>

#include "platform/sys/files.h"
#include "tools/artgen/art.h"
#include "tools/artgen/fonts.h"

namespace {

std::string g_folder;

std::string asfolder(std::string path) {
  if (path.back() != '/') path += '/';
  return path;
}

void put(const std::string& name, const std::string& bytes) {
  if (!sys::write_file_atomic(g_folder + name, bytes)) throw std::runtime_error("cannot write " + g_folder + name);
}

// The status badges of the in-game panel: the neutral badge, the parties, the declarers
// of the solo kinds and the turn marker.
void put_badges(const std::string& folder) {
  if (!sys::make_dirs(folder)) throw std::runtime_error("cannot make " + folder);
  using artgen::hex;
  const auto jpeg = [&](const std::string& name, const artgen::Canvas& c) {
    if (!sys::write_file_atomic(folder + name, artgen::jpeg_bytes(c, 90)))
      throw std::runtime_error("cannot write " + folder + name);
  };
  jpeg("f_x.jpg", *artgen::badge_neutral());
  jpeg("f_k.jpg", *artgen::badge_letters(hex("#a3262a"), "K"));
  jpeg("f112.jpg", *artgen::badge_letters(hex("#1f4f9c"), "R"));
  jpeg("f_w.jpg", *artgen::badge_letters(hex("#2f7a3c"), "W"));
  jpeg("f111.jpg", *artgen::badge_letters(hex("#6a3f8f"), "G"));
  jpeg("f_sie.jpg", *artgen::badge_letters(hex("#b0305f"), "Sie"));
  jpeg("f_b.jpg", *artgen::badge_letters(hex("#4b4f57"), "B"));
  jpeg("dran.jpg", *artgen::badge_turn());
}

// A picture and, for one with transparent parts, its mask "<name>a.bmp".
void put_bmp(const std::string& name, const artgen::Canvas& c, artgen::Rgb clear, bool with_mask) {
  put(name + ".bmp", artgen::bmp_bytes(c, clear));
  if (with_mask) put(name + "a.bmp", artgen::mask_bytes(c));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: rovi_artgen <output folder> [<picture folder>]\n");
    return 2;
  }
  g_folder = asfolder(argv[1]);
  try {
    if (!sys::make_dirs(g_folder)) throw std::runtime_error("cannot make " + g_folder);
    using artgen::hex;
    const std::string dejavu = "/usr/share/fonts/truetype/dejavu/";
    // Titles: a gold serif. Most text: a light, compact sans. Labels and buttons: cream small capitals.
    const artgen::FontLook title{dejavu + "DejaVuSerif-Bold.ttf", 1 / (1.1061 * 1.17 * 0.96), true,
                                 hex("#fff3c4"), hex("#d9a441"), hex("#2a1804"), 0.7, 0.75};
    const artgen::FontLook text{dejavu + "DejaVuSansCondensed-Bold.ttf", 1 / (1.1061 * 1.17 * 1.0), false,
                                hex("#fdfbf3"), hex("#e9e2cc"), hex("#0a1a10"), 0.0, 0.8};
    const artgen::FontLook label{dejavu + "DejaVuSans-Bold.ttf", 1 / (1.1061 * 1.17 * 0.89), true,
                                 hex("#f6ebcc"), hex("#dcc796"), hex("#1d1307"), 0.5, 0.75};
    const auto f1 = artgen::make_font_grid(title);
    const auto f2 = artgen::make_font_grid(text);
    const auto f3 = artgen::make_font_grid(label);
    put_bmp("font1", *f1.picture, title.rim, true);
    put_bmp("font2", *f2.picture, text.rim, true);
    put_bmp("font3", *f3.picture, label.rim, true);
    // Font 0 reads block 0, fonts 1 and 2 block 1 (font 2 shares font 1's texture), font 3 block 3.
    put("f.cwi", artgen::width_file({&f1.widths, &f2.widths, &f2.widths, &f3.widths, nullptr, nullptr}));
    put_bmp("font", *artgen::make_symbol_font(), hex("#f5efd9"), true);
    namespace pal = artgen::palette;
    put_bmp("elem", *artgen::element_sheet(), pal::ink, true);
    for (int n = 0; n < 12; ++n) put_bmp("surface" + std::to_string(n), *artgen::surface(n), pal::felt_dark, true);
    put_bmp("back", *artgen::backdrop(), pal::ink, false);
    put_bmp("logo", *artgen::emblem(), pal::brass_dark, true);
    put_bmp("logo2", *artgen::panel_band(), pal::ink, false);
    put_bmp("cm1", *artgen::reflection(), pal::ink, false);
    put_bmp("titel", *artgen::title_picture(), pal::ink, true);
    put_bmp("titel2", *artgen::title_banner(), pal::ink, true);
    put_bmp("detail", *artgen::detail_strip(), pal::ink, true);
    put_bmp("border", *artgen::folder_mark(), pal::ink, false);
    put("load0.jpg", artgen::jpeg_bytes(*artgen::loading_picture(), 90));
    put("load1.jpg", artgen::jpeg_bytes(*artgen::loading_strip(), 90));
    if (argc == 3) put_badges(asfolder(argv[2]));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "rovi_artgen: %s\n", e.what());
    return 1;
  }
  artgen::close_fonts();
  return 0;
}
