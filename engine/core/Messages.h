// Named operations of a component class, for messages by name (SendMessage) and delayed calls by
// name (Invoke). Each class lists its operations once in a static table; unknown names are a no-op.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace vindra {

class Component;
using MessageArg = std::any;

// Whether a message by name expects some component to handle it: a required receiver that is
// missing is an error line ("SendMessage <name> has no receiver!"), otherwise nothing happens.
enum class SendMessageOptions { DontRequireReceiver, RequireReceiver };

class MessageTable {
 public:
  using Handler = std::function<void(Component&, const MessageArg&)>;

  MessageTable() = default;
  // Starts from a base class's table, so a derived class keeps the base's operations.
  explicit MessageTable(const MessageTable* base) {
    if (base) _handlers = base->_handlers;
  }

  // An operation without argument; a message's argument, if any, is ignored.
  template <class T>
  MessageTable& On(std::string name, void (T::*method)()) {
    _handlers[std::move(name)] = [method](Component& c, const MessageArg&) { (static_cast<T&>(c).*method)(); };
    return *this;
  }

  // An operation with one argument of type A; a message whose argument is not an A is logged and dropped.
  template <class T, class A>
  MessageTable& On(std::string name, void (T::*method)(A)) {
    using Value = std::remove_cvref_t<A>;
    _handlers[name] = [method, name](Component& c, const MessageArg& arg) {
      if (const Value* value = std::any_cast<Value>(&arg)) {
        (static_cast<T&>(c).*method)(*value);
      } else {
        Debug::LogError("Message " + name + " expects an argument of type " + SimpleTypeName<Value>());
      }
    };
    return *this;
  }

  const Handler* Find(std::string_view name) const {
    auto it = _handlers.find(name);
    return it == _handlers.end() ? nullptr : &it->second;
  }

 private:
  std::map<std::string, Handler, std::less<>> _handlers;
};

}  // namespace vindra
