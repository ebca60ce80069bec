#pragma once

#include <map>
#include <string>
#include <tuple>

#include "platform/render/bitmap.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

enum class FontStyle { Normal, Bold };
enum class TextAlignX { Left, Center, Right };

// Opens the DejaVu fonts at the pixel sizes asked for and renders text with them (white glyphs
// on transparent, so the renderer can tint them).
class FontCache {
 public:
  static FontCache& Get();
  ~FontCache();

  // Where the .ttf files are (default: Debian's fonts-dejavu-core folder).
  void SetFontDirectory(std::string dir);
  // Renders UTF-8 text (lines split at '\n', and at wrapWidth pixels when it is > 0). outline > 0
  // renders the outline of the glyphs that many pixels wide instead. Empty bitmap on failure
  // (the reason is logged once per font file).
  Bitmap Render(const std::string& text, FontStyle style, int pixelSize, int outline, int wrapWidth,
                TextAlignX align);

 private:
  FontCache() = default;
  TTF_Font* Open(FontStyle style, int pixelSize, int outline);

  std::string directory_ = "/usr/share/fonts/truetype/dejavu";
  bool initialised_ = false;
  bool broken_ = false;
  std::map<std::tuple<int, int, int>, TTF_Font*> fonts_;
  std::map<std::string, bool> reported_;
};

}  // namespace engine
