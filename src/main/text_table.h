#pragma once
// TextTable: the screens' texts by key, read from the localised text data under assets/.

#include <map>
#include <string>

#include "screens/i_text_source.h"

namespace GameComponents {

class TextTable : public Packs::ITextSource {
  public:
    // Reads {"key": "text", ...}; a damaged file logs an error and leaves the table empty.
    bool LoadFile(const std::string& path);
    void Set(const std::string& key, const std::string& text) { texts_[key] = text; }
    std::string Text(const std::string& key) const override;
    bool Has(const std::string& key) const { return texts_.count(key) != 0; }

  private:
    std::map<std::string, std::string> texts_;
};

}  // namespace GameComponents
