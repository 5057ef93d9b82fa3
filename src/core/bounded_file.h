#pragma once
// Reading a whole file that comes from outside (a path given on the command line, a pack text, scene
// data): only a regular file is read, so a FIFO or a device is refused before anything waits on it,
// and a file larger than the limit is refused without being read.

#include <cstddef>
#include <string>

namespace Packs {

// The whole file into `text`, or false with the reason in `why`: "not a regular file", "is N bytes,
// more than the limit of M", "grew beyond the limit of M bytes" or the system's message.
bool ReadBoundedFile(const std::string& path, std::size_t maxBytes, std::string& text, std::string& why);

}  // namespace Packs
