#pragma once
// IDataDict: a key → value dictionary of one storage file.

#include <string>

#include "data_manager/data_value.h"

namespace Packs {

class IDataDict {
  public:
    virtual ~IDataDict() = default;
    // The value under the key; when absent, the default is stored under the key and returned.
    virtual DataValue GetDataValue(const std::string& dataKey, DataValue defaultValue) = 0;
    virtual void SetData(const std::string& key, DataValue data) = 0;
    virtual void DeleteData(const std::string& key) = 0;
};

}  // namespace Packs
