/*
 * Binds the storage's file steps to the JSON codec: loading passes Decode as the parser, and
 * writing encodes the whole dictionary first.
 */
#include "data_manager/json_data_storage.h"

#include "data_manager/json_data_codec.h"

namespace Packs {

DataDict JsonDataStorage::GetDataFromFile(const std::string& filePath) {
    return LoadFile(filePath, &JsonDataCodec::Decode, "Json Loaded Data:", "Json Loaded Default Data!");
}

bool JsonDataStorage::WriteAllDataToFile(const std::string& filePath, const DataDict& currentData) {
    return WriteFile(filePath, JsonDataCodec::Encode(currentData));
}

}  // namespace Packs
