// The shell's full-screen views and the order they are created in.
#pragma once

#include <array>
#include <memory>
#include <string>

namespace vindra {

enum class ViewIndex { EmptyView = 0, StartView = 1, PlayView = 7 };

struct ViewConfig {
  static constexpr std::array<ViewIndex, 3> viewIndices{ViewIndex::EmptyView, ViewIndex::StartView,
                                                        ViewIndex::PlayView};
};

// "EmptyView", "StartView", "PlayView": the template path is "View/" + this.
std::string ViewName(ViewIndex index);

// An empty base for view parameters; no view uses one.
struct ParamView {
  virtual ~ParamView() = default;
  // A copy of the same dynamic type; every derived parameter overrides it.
  virtual std::shared_ptr<const ParamView> Clone() const { return std::make_shared<ParamView>(*this); }
};

}  // namespace vindra
