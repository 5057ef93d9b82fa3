// pipework-data: look inside the game's storage and preferences files.
//
//   pipework-data dump FILE    print the file as readable JSON, one entry per line with its kind
//   pipework-data check FILE   say whether the file reads back; exit 1 with the reason if not
//
// Both tell the back-end (binary or JSON) from the file's first bytes.
// Exit codes: 0 ok, 1 damaged, 2 cannot read the file, 64 bad usage.

#include <cstdio>
#include <iostream>
#include <string>

#include "data_manager/storage_inspector.h"

namespace {

int Usage() {
    std::cerr << "usage: pipework-data dump FILE\n"
                 "       pipework-data check FILE\n";
    return 64;
}

int Fail(const std::string& path, const Packs::StorageInspector::Result& r) {
    if (!r.readable) {
        std::cerr << "pipework-data: cannot read " << path << ": " << r.error << "\n";
        return 2;
    }
    std::cerr << "pipework-data: " << path << " is damaged (" << r.backEnd << "): " << r.error << "\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return Usage();
    const std::string command = argv[1];
    const std::string path = argv[2];
    if (command != "dump" && command != "check") return Usage();

    auto result = Packs::StorageInspector::Inspect(path);
    if (!result.valid) return Fail(path, result);
    if (command == "dump") {
        std::cout << Packs::StorageInspector::ToReadableJson(path, result);
    } else {
        std::cout << "ok: " << path << " (" << result.backEnd << ", " << result.dict.Size() << " entries, "
                  << result.bytes << " bytes)\n";
    }
    return 0;
}
