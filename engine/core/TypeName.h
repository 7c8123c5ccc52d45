// Simple (unqualified) class names of run-time types, as the dump and log lines show them.
#pragma once

#include <string>
#include <typeinfo>

namespace vindra {

// "vindra::Game_63::Poppop" -> "Poppop"; template arguments are dropped ("Foo<Bar>" -> "Foo").
const std::string& SimpleTypeName(const std::type_info& type);

template <class T>
const std::string& SimpleTypeName() {
  return SimpleTypeName(typeid(T));
}

}  // namespace vindra
