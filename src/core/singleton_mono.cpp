/*
 * Builds the lasting object that carries a component singleton, named after the demangled type.
 */
#include "core/singleton_mono.h"

#include <cxxabi.h>

#include <cstdlib>
#include <string>

namespace cw {
namespace {

std::string NameWithoutNamespace(const std::type_info& type) {
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
  const std::string name = demangled != nullptr ? demangled : type.name();
  std::free(demangled);
  // Without a colon `rfind` gives `npos`, and adding 1 wraps to 0, so the whole name stays.
  return name.substr(name.rfind(':') + 1);
}

}  // namespace

Object& CreateSingletonObject(const std::type_info& type) {
  Object& object = Object::Create("[Singleton]" + NameWithoutNamespace(type));
  object.KeepAcrossScenes();
  return object;
}

}  // namespace cw
