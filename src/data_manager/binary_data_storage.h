#pragma once
// BinaryDataStorage: a storage kept in the binary file (BinaryDataCodec: a checked header, then CBOR).

#include "data_manager/abstract_data_storage.h"

namespace Packs {

class BinaryDataStorage : public AbstractDataStorage {
  public:
    using AbstractDataStorage::AbstractDataStorage;

  protected:
    DataDict GetDataFromFile(const std::string& filePath) override;
    bool WriteAllDataToFile(const std::string& filePath, const DataDict& currentData) override;
};

}  // namespace Packs
