#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/channels/event_channel.h"

namespace vantrel {

// The loaded channel assets of the game, by name. They are shared, never copied, and live for
// the whole run: holders and listeners keep plain pointers to them.
class ChannelAssets {
 public:
  // The channel class names that Create accepts, in the family's order.
  static const std::vector<std::string>& ClassNames();

  // Creates a loaded asset (its event present). Returns nullptr when the class is unknown or
  // the name is taken.
  ChannelAsset* Create(std::string_view className, const std::string& name);
  // The same for a class known where it is called. Creating a name twice is a mistake in the
  // code: it throws std::logic_error.
  template <class T>
  T& Create(const std::string& name) {
    auto* made = dynamic_cast<T*>(Create(T::kClassName, name));
    if (!made) throw std::logic_error("channel '" + name + "' is created twice");
    return *made;
  }

  ChannelAsset* Find(const std::string& name) const;
  // The asset of that name when it is of class T; nullptr otherwise.
  template <class T>
  T* Find(const std::string& name) const {
    return dynamic_cast<T*>(Find(name));
  }
  std::size_t size() const { return assets_.size(); }

 private:
  std::map<std::string, std::unique_ptr<ChannelAsset>, std::less<>> assets_;
};

}  // namespace vantrel
