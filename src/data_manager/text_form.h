#pragma once
// Default decimal text of numbers: the shortest text that reads back as the same value
// ("0.1", "2.5", "1000002.5", "1e+10"), as the value objects and their views show them.

#include <string>

namespace Packs {

class TextForm {
  public:
    static std::string Of(float value);
    static std::string Of(double value);
};

}  // namespace Packs
