// Baking: read the font, pack the covered glyphs with stb_truetype, copy the coverage into an
// upright RGBA image, and gather metrics and the non-zero kerning pairs.
#include "engine/text/FontAtlas.h"

#include <stb_truetype.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/Log.h"

namespace vindra {

namespace {

// Bakes a TrueType font into a FontAtlas: one coverage image plus glyph metrics, atlas rectangles
// and kerning. Load reads the file and lets FontBaker keep the listed code points the font has,
// pack them into a growing atlas and fill in the result. Glyphs are found by code point, but
// kerning is keyed by the font's own glyph numbers, which each FontGlyph carries. Failure at any
// stage logs an error and gives an empty atlas, on which the lookups still work.
std::vector<char32_t> BuildCoverage() {
  std::vector<char32_t> cps;
  for (char32_t c = 0x20; c < 0x7F; ++c) cps.push_back(c);
  for (char32_t c = 0xA0; c <= 0xFF; ++c) cps.push_back(c);
  for (char32_t c : {0x2013, 0x2014, 0x2018, 0x2019, 0x201A, 0x201C, 0x201D, 0x201E, 0x2022, 0x2026, 0x2039,
                     0x203A, 0x20AC, 0x2122, 0x2190, 0x2191, 0x2192, 0x2193, 0x2605, 0x2606, 0x2665, 0x266A,
                     0x266B, 0x2713, 0xFFFD})
    cps.push_back(c);
  return cps;
}

// Built on first use and kept for the life of the program, so the span that Coverage returns stays
// valid.
const std::vector<char32_t>& CoverageList() {
  static const std::vector<char32_t> list = BuildCoverage();
  return list;
}

// A file that cannot be opened gives the same empty result as an empty file; Load rejects both by
// size.
std::vector<unsigned char> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

// Does the stb_truetype work of FontAtlas::Load.
class FontBaker {
 public:
  // Keeps references only, so the font info and the def must outlive the baker.
  FontBaker(const stbtt_fontinfo& info, const FontAtlasDef& def) : _info(info), _def(def) {}

  bool Bake(FontAtlas& atlas) {
    std::vector<int> codepoints;
    // Glyph index 0 means the font lacks the character. Leaving it out lets FindGlyph fall back to
    // U+FFFD.
    for (char32_t c : CoverageList())
      if (stbtt_FindGlyphIndex(&_info, static_cast<int>(c)) != 0) codepoints.push_back(static_cast<int>(c));
    if (codepoints.empty()) return false;
    std::vector<stbtt_packedchar> packed(codepoints.size());
    // Start from the smallest atlas with room for the glyphs' boxes, and grow while they do not fit.
    for (glm::ivec2 size = FirstAtlasSize(codepoints); size.x <= 4096; size[size.x > size.y ? 1 : 0] *= 2) {
      // Each attempt starts from a cleared buffer of its own size, so nothing of a failed packing
      // remains.
      std::vector<unsigned char> coverage(static_cast<size_t>(size.x) * size.y, 0);
      if (!Pack(coverage, size, codepoints, packed)) continue;
      Fill(atlas, coverage, size, codepoints, packed);
      return true;
    }
    return false;
  }

 private:
  // Estimates from the summed glyph boxes, each widened by one padding per axis, with 15% extra
  // for packing losses. It is only a starting point; Bake grows it when packing fails.
  glm::ivec2 FirstAtlasSize(const std::vector<int>& codepoints) const {
    const float scale = stbtt_ScaleForMappingEmToPixels(&_info, _def.pixelSize);
    double area = 0;
    for (int c : codepoints) {
      int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
      stbtt_GetCodepointBitmapBox(&_info, c, scale, scale, &x0, &y0, &x1, &y1);
      area += static_cast<double>(x1 - x0 + _def.padding) * (y1 - y0 + _def.padding);
    }
    // Doubling alternates between the sides: 64 × 64, 128 × 64, 128 × 128. The width is never the
    // smaller side, so Bake's limit on `size.x` bounds the height too.
    glm::ivec2 size{64, 64};
    while (static_cast<double>(size.x) * size.y < area * 1.15) size[size.x > size.y ? 1 : 0] *= 2;
    return size;
  }

  bool Pack(std::vector<unsigned char>& coverage, glm::ivec2 size, std::vector<int>& codepoints,
            std::vector<stbtt_packedchar>& packed) const {
    const int pad = _def.padding;
    stbtt_pack_context context;
    // Offsetting the packing area by the padding gives the first row and column a border too.
    if (!stbtt_PackBegin(&context, coverage.data() + pad * size.x + pad, size.x - pad, size.y - pad, size.x, pad,
                         nullptr))
      return false;
    stbtt_pack_range range{};
    // STBTT_POINT_SIZE makes the size count per em instead of from ascent to descent, matching the
    // em scale used for the metrics and kerning.
    range.font_size = STBTT_POINT_SIZE(_def.pixelSize);
    range.array_of_unicode_codepoints = codepoints.data();
    range.num_chars = static_cast<int>(codepoints.size());
    range.chardata_for_range = packed.data();
    // Zero means at least one glyph found no room. PackEnd has to run in either case to free the
    // packer's memory.
    const bool ok = stbtt_PackFontRanges(&context, _info.data, 0, &range, 1) != 0;
    stbtt_PackEnd(&context);
    return ok;
  }

  void Fill(FontAtlas& atlas, const std::vector<unsigned char>& coverage, glm::ivec2 size,
            const std::vector<int>& codepoints, const std::vector<stbtt_packedchar>& packed) const {
    const float scale = stbtt_ScaleForMappingEmToPixels(&_info, _def.pixelSize);
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&_info, &ascent, &descent, &lineGap);
    atlas._pixelSize = _def.pixelSize;
    atlas._ascent = ascent * scale;
    atlas._descent = descent * scale;
    atlas._lineGap = lineGap * scale;
    // RGB is white even where alpha is zero, so filtering at glyph edges blends in no dark colour.
    atlas._image = Image(size.x, size.y, Color(1, 1, 1, 0));
    for (int y = 0; y < size.y; ++y)  // stb rows run top-down, Image rows bottom-up
      for (int x = 0; x < size.x; ++x)
        atlas._image.At(x, size.y - 1 - y)[3] = coverage[static_cast<size_t>(y) * size.x + x];
    for (size_t i = 0; i < codepoints.size(); ++i)
      atlas._glyphs[static_cast<char32_t>(codepoints[i])] = MakeGlyph(packed[i], codepoints[i], size);
    // Comes after the glyph loop, because it walks the finished `_glyphs`.
    AddKerning(atlas);
  }

  FontGlyph MakeGlyph(const stbtt_packedchar& p, int codepoint, glm::ivec2 atlasSize) const {
    FontGlyph g;
    g.advance = p.xadvance;
    g.fontIndex = stbtt_FindGlyphIndex(&_info, codepoint);
    const int pad = _def.padding;
    // A blank glyph such as the space keeps its advance and font index, set above, and a zero
    // size.
    if (p.x1 <= p.x0 || p.y1 <= p.y0) return g;
    // One pixel of the clear border on every side, so the bitmap's own edge pixels filter fully.
    const float grow = pad >= 2 ? 1.0f : 0.0f;
    // Packed coordinates count from the shifted area, so the padding is added back. With padding
    // 4, x0 = 10 and x1 = 30 become 13 and 35: 20 pixels of bitmap plus one of border on each
    // side.
    const vec2 topLeft = vec2(p.x0 + pad, p.y0 + pad) - grow, bottomRight = vec2(p.x1 + pad, p.y1 + pad) + grow;
    // stb measures y downwards: a glyph whose bottom is 12 pixels below the baseline has yoff2 =
    // 12 and, with the border, an offset of -13.
    g.offset = {p.xoff - grow, -p.yoff2 - grow};
    g.size = bottomRight - topLeft;
    // v is flipped to match the upright image: a bottom edge 64 rows from the top of a 256-pixel
    // atlas has v = 0.75.
    g.uvMin = {topLeft.x / atlasSize.x, 1.0f - bottomRight.y / atlasSize.y};
    g.uvMax = {bottomRight.x / atlasSize.x, 1.0f - topLeft.y / atlasSize.y};
    return g;
  }

  // Tries every ordered pair, as kerning depends on which glyph comes first; the work grows with
  // the square of the glyph count.
  void AddKerning(FontAtlas& atlas) const {
    const float scale = stbtt_ScaleForMappingEmToPixels(&_info, _def.pixelSize);
    for (const auto& [c1, left] : atlas._glyphs)
      for (const auto& [c2, right] : atlas._glyphs) {
        const int kern = stbtt_GetGlyphKernAdvance(&_info, left.fontIndex, right.fontIndex);
        if (kern != 0) atlas._kerning[FontAtlas::PairKey(left.fontIndex, right.fontIndex)] = kern * scale;
      }
  }

  const stbtt_fontinfo& _info;
  const FontAtlasDef& _def;
};

// Turns "Name.ttf" into "Name-Bold.ttf" for the bold face. A path without that ending is returned
// unchanged.
std::string FontPath(FontFace face) {
  std::string path = VINDRA_FONT_PATH;
  const std::string ext = ".ttf";
  const bool endsWithExt = path.size() > ext.size() && path.compare(path.size() - ext.size(), ext.size(), ext) == 0;
  if (face == FontFace::Bold && endsWithExt)
    path.insert(path.size() - ext.size(), "-Bold");
  return path;
}

FontAtlas::FontAtlas() : _image(1, 1, Colors::clear) {}

std::span<const char32_t> FontAtlas::Coverage() { return CoverageList(); }

FontAtlas FontAtlas::Load(const FontAtlasDef& def) {
  const std::vector<unsigned char> data = ReadFile(def.path);
  stbtt_fontinfo info;
  // Data under 12 bytes never reaches stb, and a negative offset skips stbtt_InitFont. `info`
  // points into `data` from then on, so `data` must live until baking ends.
  const int offset = data.size() < 12 ? -1 : stbtt_GetFontOffsetForIndex(data.data(), 0);
  if (offset < 0 || !stbtt_InitFont(&info, data.data(), offset)) {
    Debug::LogError("Cannot load font " + def.path);
    return {};
  }
  FontAtlas atlas;
  if (!FontBaker(info, def).Bake(atlas)) {
    Debug::LogError("Cannot bake font " + def.path);
    return {};
  }
  return atlas;
}

// The pointer leads into `_glyphs`, so it is good only as long as this atlas and its glyph table
// are.
const FontGlyph* FontAtlas::FindGlyph(char32_t codepoint) const {
  auto it = _glyphs.find(codepoint);
  if (it == _glyphs.end()) it = _glyphs.find(0xFFFD);
  return it == _glyphs.end() ? nullptr : &it->second;
}

float FontAtlas::Kerning(const FontGlyph& left, const FontGlyph& right) const {
  const auto it = _kerning.find(PairKey(left.fontIndex, right.fontIndex));
  return it == _kerning.end() ? 0.0f : it->second;
}

}  // namespace vindra
