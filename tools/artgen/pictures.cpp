#include "tools/artgen/art.h"
namespace artgen {
std::unique_ptr<Canvas> element_sheet() { return std::make_unique<Canvas>(1024, 1024); }
std::unique_ptr<Canvas> surface(int) { return std::make_unique<Canvas>(256, 256); }
std::unique_ptr<Canvas> backdrop() { return std::make_unique<Canvas>(1024, 768); }
std::unique_ptr<Canvas> emblem() { return std::make_unique<Canvas>(256, 256); }
std::unique_ptr<Canvas> panel_band() { return std::make_unique<Canvas>(64, 256); }
std::unique_ptr<Canvas> reflection() { return std::make_unique<Canvas>(512, 512); }
std::unique_ptr<Canvas> loading_picture() { return std::make_unique<Canvas>(1024, 768); }
std::unique_ptr<Canvas> loading_strip() { return std::make_unique<Canvas>(1024, 128); }
std::unique_ptr<Canvas> title_picture() { return std::make_unique<Canvas>(512, 512); }
std::unique_ptr<Canvas> title_banner() { return std::make_unique<Canvas>(1024, 256); }
std::unique_ptr<Canvas> detail_strip() { return std::make_unique<Canvas>(1024, 128); }
std::unique_ptr<Canvas> folder_mark() { return std::make_unique<Canvas>(64, 64); }
}  // namespace artgen
