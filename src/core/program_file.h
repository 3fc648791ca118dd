#pragma once
// Reading a program or data file into an engine text. Files are Windows-1253
// as the format has it; a file that is valid UTF-8 with non-ASCII text (with
// or without a byte-order mark) is read as UTF-8.
#include <filesystem>

#include "text/codec.h"

namespace kyps {

enum class FileProblem { None, Missing, Directory, Unreadable, Binary, TooLarge, Unrepresentable };

struct ProgramFile {
  Text text;  // Windows-1253, line ends as in the file
  FileProblem problem = FileProblem::None;
  Text message;  // a Greek explanation (Windows-1253) when problem != None
  bool wasUtf8 = false;
};

constexpr std::uintmax_t kMaxProgramFileBytes = 16u << 20;

ProgramFile ReadProgramFile(const std::filesystem::path& path);

// The same decision for bytes already in memory (a dropped or pasted text).
ProgramFile DecodeProgramBytes(std::string_view bytes);

}  // namespace kyps
