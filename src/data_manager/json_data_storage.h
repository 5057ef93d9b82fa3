#pragma once
// JsonDataStorage: a storage kept in the JSON text file (JsonDataCodec).

#include "data_manager/abstract_data_storage.h"

namespace Packs {

class JsonDataStorage : public AbstractDataStorage {
  public:
    using AbstractDataStorage::AbstractDataStorage;

  protected:
    DataDict GetDataFromFile(const std::string& filePath) override;
    bool WriteAllDataToFile(const std::string& filePath, const DataDict& currentData) override;
};

}  // namespace Packs
