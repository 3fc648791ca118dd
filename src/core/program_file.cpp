/*
 * Reads a program file and decides its encoding. ReadProgramFile refuses a missing path, a
 * directory, an oversized or unreadable file, then hands the bytes to DecodeProgramBytes. That
 * function treats any NUL byte as binary, keeps ASCII or non-UTF-8 bytes as Windows-1253, and
 * converts UTF-8 text, failing at the first character the code page lacks.
 */
#include "program_file.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

namespace kyps {
namespace {

// A failure carries no text and has wasUtf8 false.
ProgramFile failure(FileProblem problem, const Text& message) { return {{}, problem, message, false}; }

Text hex4(char32_t cp)
{
  std::ostringstream o;
  o << std::uppercase << std::hex;
  // Pads to at least four uppercase hex digits: 0x3A9 gives "03A9", and wider code points keep all
  // their digits.
  o.width(4);
  o.fill('0');
  o << static_cast<unsigned long>(cp);
  return o.str();
}

Text describe(const Unrepresentable& u)
{
  return CP("Γραμμή ") + std::to_string(u.line) + CP(", στήλη ") + std::to_string(u.column) +
         CP(": ο χαρακτήρας U+") + hex4(u.codePoint) +
         CP(" δεν υπάρχει στην ελληνική κωδικοσελίδα Windows-1253 και δεν μπορεί να "
            "χρησιμοποιηθεί σε πρόγραμμα.");
}

}  // namespace

ProgramFile DecodeProgramBytes(std::string_view bytes)
{
  if (bytes.find('\0') != std::string_view::npos)
    return failure(FileProblem::Binary, CP("Το αρχείο δεν είναι αρχείο κειμένου."));
  const bool bom = bytes.starts_with("\xEF\xBB\xBF");
  if (bom) bytes.remove_prefix(3);
  const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  // Without a byte-order mark, pure ASCII or invalid UTF-8 is kept byte for byte; with one, the
  // rest always goes to fromUtf8.
  if (!bom && (ascii || !isValidUtf8(bytes))) return {Text(bytes), FileProblem::None, {}, false};
  DecodeResult decoded = fromUtf8(bytes);
  if (!decoded.problems.empty())
    return failure(FileProblem::Unrepresentable, describe(decoded.problems.front()));
  return {std::move(decoded.text), FileProblem::None, {}, true};
}

ProgramFile ReadProgramFile(const std::filesystem::path& path)
{
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (ec || !std::filesystem::exists(status))
    return failure(FileProblem::Missing, CP("Το αρχείο δεν βρέθηκε."));
  if (std::filesystem::is_directory(status))
    return failure(FileProblem::Directory, CP("Πρόκειται για φάκελο, όχι για αρχείο."));
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) return failure(FileProblem::Unreadable, CP("Δεν είναι δυνατή η ανάγνωση του αρχείου."));
  // The 16 MiB limit is checked before any byte is read.
  if (size > kMaxProgramFileBytes)
    return failure(FileProblem::TooLarge, CP("Το αρχείο είναι πολύ μεγάλο για πρόγραμμα (όριο 16 MB)."));
  std::ifstream in(path, std::ios::binary);
  if (!in.is_open()) return failure(FileProblem::Unreadable, CP("Δεν είναι δυνατή η ανάγνωση του αρχείου."));
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in.good() && !in.eof())
    return failure(FileProblem::Unreadable, CP("Δεν είναι δυνατή η ανάγνωση του αρχείου."));
  return DecodeProgramBytes(bytes);
}

}  // namespace kyps
