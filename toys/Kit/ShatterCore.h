// What the two shatter components share: their configuration with its properties, the hull and
// centre, and the handling of "Shatter" and "Split" requests up to the new hulls. The components
// differ only in how they set up the objects that replace theirs.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/FieldWriter.h"
#include "engine/core/GameObject.h"
#include "engine/geometry/ConvexSplitter.h"
#include "toys/Kit/ShatterHull.h"

namespace vindra {

class ShatterCore {
 public:
  // The setters of these three store at least 1.
  int Generation() const { return generation; }
  void SetGeneration(int value) { generation = std::max(1, value); }
  int GenerationLimit() const { return generationLimit; }
  void SetGenerationLimit(int value) { generationLimit = std::max(1, value); }
  int Cuts() const { return cuts; }
  void SetCuts(int value) { cuts = std::max(1, value); }

  bool FillCut() const { return fillCut; }
  void SetFillCut(bool value) { fillCut = value; }
  bool SendPreSplitMessage() const { return sendPreSplitMessage; }
  void SetSendPreSplitMessage(bool value) { sendPreSplitMessage = value; }
  bool SendPostSplitMessage() const { return sendPostSplitMessage; }
  void SetSendPostSplitMessage(bool value) { sendPostSplitMessage = value; }
  int InternalHullType() const { return internalHullType; }
  void SetInternalHullType(int value) { internalHullType = value; }

  bool IsFirstGeneration() const { return generation == 1; }
  bool IsLastGeneration() const { return generation >= generationLimit; }

  const std::shared_ptr<const ShatterHull>& Hull() const { return hull; }
  void SetHull(std::shared_ptr<const ShatterHull> value) { hull = std::move(value); }

 protected:
  virtual ~ShatterCore() = default;

  // Builds the hull from the object's shared mesh unless one is assigned, and takes the centre.
  void StartShatterable(const GameObject& self);
  // A "Shatter" request: `cuts` random planes through `point`, after raising the generation;
  // nothing once the generation limit is reached.
  void HandleShatter(GameObject& self, const vec3& point);
  // A "Split" request: the object is replaced by the objects made from the pieces of its hull.
  void HandleSplit(GameObject& self, const std::vector<Plane>& worldPlanes);
  // How a component sets up the objects that replace its own, in hull order.
  virtual std::vector<GameObject*> CreateNewObjects(const std::vector<ConvexPiece>& pieces) = 0;
  // A split up to the new hulls: nothing when the request is ignored (no planes, no hull, no UV
  // mapper, or an object that a split in this frame has already replaced).
  std::optional<std::vector<ConvexPiece>> SplitHull(GameObject& self, const std::vector<Plane>& worldPlanes) const;
  // Clears the mesh of the object and of its mesh collider, so the copies made next share neither.
  static void ClearMeshes(GameObject& self);
  // Gives a copy its piece: hull, mesh (also its mesh collider's) and centre.
  void TakePiece(GameObject& self, const ConvexPiece& piece);
  void CalculateCenter(const GameObject& self);
  void DescribeShatterFields(FieldWriter& w) const;

  int generation = 1;
  int generationLimit = 3;
  int cuts = 2;
  bool fillCut = true;
  bool sendPreSplitMessage = false;
  bool sendPostSplitMessage = false;
  int internalHullType = static_cast<int>(HullType::Fast);
  std::shared_ptr<const ShatterHull> hull;
  vec3 center{0};  // of the mesh's bounds, in local space
};

}  // namespace vindra
