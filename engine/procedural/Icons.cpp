// Icon drawings on a 24 × 24 design grid (y up), scaled to the requested size.
#include "engine/procedural/Icons.h"

#include <vector>

#include "engine/procedural/ImageDraw.h"
#include "engine/procedural/Outlines2D.h"

namespace vindra {

namespace {

// Draws in design units onto the icon image.
class IconPen {
 public:
  // One scale serves both axes, which relies on the square image that MakeIcon creates.
  IconPen(Image& image, const Color& color) : _image(image), _scale(image.width / 24.0f), _color(color) {}

  // Points come by value because they are scaled in place; the rounding scales with them, so an
  // icon keeps its proportions at every size.
  void Polygon(std::vector<vec2> points, float rounding = 0, bool erase = false) {
    for (vec2& p : points) p *= _scale;
    FillPolygon(_image, points, PaintFor(erase), rounding * _scale);
  }
  void Rect(vec2 min, vec2 max, float radius, bool erase = false) {
    FillRoundedRect(_image, min * _scale, max * _scale, radius * _scale, PaintFor(erase));
  }
  void Line(std::vector<vec2> points, float width, bool erase = false) {
    for (vec2& p : points) p *= _scale;
    DrawPolyline(_image, points, width * _scale, PaintFor(erase));
  }
  void Arc(vec2 centre, float radius, float from, float to, float width) {
    DrawArc(_image, centre * _scale, radius * _scale, from, to, width * _scale, PaintFor(false));
  }

 private:
  Paint PaintFor(bool erase) const { return erase ? Paint{Colors::white, PaintMode::Erase} : Paint{_color}; }

  // Held by reference: the image must outlive the pen, and each call draws over what earlier calls
  // left, so erasing has to follow the shapes it cuts.
  Image& _image;
  float _scale;
  Color _color;
};

std::vector<vec2> Moved(std::vector<vec2> points, vec2 by) {
  for (vec2& p : points) p += by;
  return points;
}

void Speaker(IconPen& pen) {
  // The box and the cone overlap between x = 6 and 7, so no seam shows between them. Both end by x
  // = 11.2, which leaves the right half for the waves or the cross.
  pen.Rect({2.5f, 9}, {7, 15}, 1.2f);
  pen.Polygon({{6, 9.2f}, {11.2f, 4.8f}, {11.2f, 19.2f}, {6, 14.8f}}, 0.9f);
}

void Phone(IconPen& pen) {
  pen.Rect({7.5f, 3}, {16.5f, 21}, 2.4f);
  // Cutting out the screen leaves a frame 1.9 units wide at the sides, 2.4 at the top and 3.2 at
  // the bottom.
  pen.Rect({9.4f, 6.2f}, {14.6f, 18.6f}, 0.9f, true);
}

void Slash(IconPen& pen) {
  // The erased stroke must come first, or it would wipe out the slash; the widths leave (5.0 -
  // 2.2) / 2 = 1.4 units clear on each side.
  pen.Line({{4, 20}, {20, 4}}, 5.0f, true);  // a gap either side keeps the slash readable
  pen.Line({{4, 20}, {20, 4}}, 2.2f);
}

void Draw(IconKind kind, IconPen& pen) {
  // There is no default case, so a kind not listed here leaves the image fully transparent.
  switch (kind) {
    case IconKind::Home:
      pen.Polygon({{3, 11.5f}, {12, 20}, {21, 11.5f}}, 1.0f);
      pen.Rect({5.2f, 3}, {18.8f, 13}, 1.8f);
      // The door starts at y = 1, below the wall's bottom at 3, so its lower rounded corners (up
      // to y = 2.4) fall outside the wall and the opening reaches the ground with straight sides.
      pen.Rect({10, 1}, {14, 9}, 1.4f, true);
      break;
    case IconKind::SoundOn:
      Speaker(pen);
      pen.Arc({11.5f, 12}, 4.2f, -50, 50, 2.0f);
      // With strokes 2 wide, the waves cover radii 3.2 to 5.2 and 7 to 9, leaving a gap of 1.8
      // between them.
      pen.Arc({11.5f, 12}, 8.0f, -50, 50, 2.0f);
      break;
    case IconKind::SoundOff:
      Speaker(pen);
      pen.Line({{15, 9}, {21, 15}}, 2.2f);
      pen.Line({{15, 15}, {21, 9}}, 2.2f);
      break;
    case IconKind::VibrationOn:
      Phone(pen);
      pen.Line({{4.6f, 7.5f}, {2.6f, 9.75f}, {4.6f, 12}, {2.6f, 14.25f}, {4.6f, 16.5f}}, 1.6f);
      // Mirror image of the left zigzag about x = 12 (4.6 becomes 19.4); change both together.
      pen.Line({{19.4f, 7.5f}, {21.4f, 9.75f}, {19.4f, 12}, {21.4f, 14.25f}, {19.4f, 16.5f}}, 1.6f);
      break;
    case IconKind::VibrationOff:
      Phone(pen);
      Slash(pen);
      break;
    case IconKind::Close:
      pen.Line({{6, 6}, {18, 18}}, 3.0f);
      pen.Line({{6, 18}, {18, 6}}, 3.0f);
      break;
    case IconKind::Star:
      pen.Polygon(Moved(StarOutline(5, 9.6f, 4.2f), {12, 11.3f}), 1.0f);
      break;
    case IconKind::Heart:
      pen.Polygon(Moved(HeartOutline(19.0f, 64), {12, 12}), 0.4f);
      break;
    case IconKind::Back:
      pen.Line({{5, 12}, {19, 12}}, 3.0f);
      pen.Line({{11.5f, 18.5f}, {5, 12}, {11.5f, 5.5f}}, 3.0f);
      break;
    case IconKind::Play:
      // The corners average x = 11.7, near the grid's middle, although the triangle's bounds are
      // centred on 13.5.
      pen.Polygon({{8, 5.5f}, {8, 18.5f}, {19, 12}}, 1.6f);
      break;
  }
}

}  // namespace

Image MakeIcon(IconKind kind, int size, const Color& color) {
  // Transparent white, so filtering at shape edges never darkens a tinted icon.
  Image image(std::max(size, 1), std::max(size, 1), Color(vec3(color), 0.0f));
  IconPen pen(image, color);
  Draw(kind, pen);
  return image;
}

}  // namespace vindra
