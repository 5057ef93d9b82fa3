#pragma once
// TypeName<T>(): the readable C++ name of a type for log lines ("Packs::Popup").

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

namespace Packs {

inline std::string DemangledName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

template <typename T>
std::string TypeName() {
    return DemangledName(typeid(T));
}

}  // namespace Packs
