/*
 * Joins the binary codec to the shared file handling: loading passes Decode to LoadFile as a
 * callback, saving passes Encode's bytes to WriteFile.
 */
#include "data_manager/binary_data_storage.h"

#include "data_manager/binary_data_codec.h"

namespace Packs {

DataDict BinaryDataStorage::GetDataFromFile(const std::string& filePath) {
    return LoadFile(filePath, &BinaryDataCodec::Decode, "Loaded Data:", "Loaded Default Data!");
}

bool BinaryDataStorage::WriteAllDataToFile(const std::string& filePath, const DataDict& currentData) {
    return WriteFile(filePath, BinaryDataCodec::Encode(currentData));
}

}  // namespace Packs
