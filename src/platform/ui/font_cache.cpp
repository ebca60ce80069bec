/*
 * Turns text into a bitmap through SDL_ttf: Render gets a font from Open, draws to a surface,
 * converts that to RGBA and copies the rows out. Open starts the library on first need and keeps
 * fonts for reuse. One shared instance owns the open fonts and takes no lock, so calls must not
 * overlap.
 */
#include "platform/ui/font_cache.h"

#include <SDL_ttf.h>

#include <cstring>

#include "platform/runtime/log.h"

namespace engine {

namespace {
constexpr std::size_t kMaxOpenFonts = 48;
}

FontCache& FontCache::Get() {
  static FontCache cache;
  return cache;
}

FontCache::~FontCache() {
  // Fonts must be closed while the library still runs, so TTF_Quit comes last.
  for (auto& [key, font] : fonts_) TTF_CloseFont(font);
  fonts_.clear();
  if (initialised_) TTF_Quit();
}

void FontCache::SetFontDirectory(std::string dir) {
  for (auto& [key, font] : fonts_) TTF_CloseFont(font);
  fonts_.clear();
  // Forgetting the reported paths lets a failure be logged afresh after a change of directory.
  reported_.clear();
  directory_ = std::move(dir);
}

TTF_Font* FontCache::Open(FontStyle style, int pixelSize, int outline) {
  if (broken_) return nullptr;
  if (!initialised_) {
    if (TTF_Init() != 0) {
      log::Error("cannot start the font renderer: {}", TTF_GetError());
      // A failed start is remembered, so later calls return at once without trying or logging
      // again.
      broken_ = true;
      return nullptr;
    }
    initialised_ = true;
  }
  // The outline is a setting of the font object itself, so each width needs its own entry.
  const auto key = std::make_tuple(static_cast<int>(style), pixelSize, outline);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  // A full cache is emptied in one go, so a pointer from Open may dangle after the next Open; use
  // it before asking for another.
  if (fonts_.size() >= kMaxOpenFonts) {
    for (auto& [k, f] : fonts_) TTF_CloseFont(f);
    fonts_.clear();
  }
  const std::string path =
      directory_ + (style == FontStyle::Bold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf");
  TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
  if (!font) {
    if (!reported_[path]) log::Error("cannot open the font '{}': {}", path, TTF_GetError());
    reported_[path] = true;
    return nullptr;
  }
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  if (outline > 0) TTF_SetFontOutline(font, outline);
  fonts_[key] = font;
  return font;
}

Bitmap FontCache::Render(const std::string& text, FontStyle style, int pixelSize, int outline,
                         int wrapWidth, TextAlignX align) {
  if (text.empty() || pixelSize <= 0) return {};
  // The cap applies before the key is made: sizes 1500 and 2000 share the 1024 font.
  TTF_Font* font = Open(style, std::min(pixelSize, 1024), outline);
  if (!font) return {};
  TTF_SetFontWrappedAlign(font, align == TextAlignX::Left     ? TTF_WRAPPED_ALIGN_LEFT
                                : align == TextAlignX::Center ? TTF_WRAPPED_ALIGN_CENTER
                                                              : TTF_WRAPPED_ALIGN_RIGHT);
  const SDL_Color white{255, 255, 255, 255};
  SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(
      font, text.c_str(), white, static_cast<Uint32>(std::max(wrapWidth, 0)));
  if (!surface) return {};
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(surface);
  if (!rgba) return {};
  Bitmap out(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    // Surface rows may be padded to pitch bytes, so each is copied apart, w * 4 bytes long.
    std::memcpy(out.pixel(0, y), static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                static_cast<std::size_t>(rgba->w) * 4);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return out;
}

}  // namespace engine
