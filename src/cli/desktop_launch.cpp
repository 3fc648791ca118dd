/*
 * Finds kypselida-ide in the folder of the running executable through /proc/self/exe and replaces
 * the process with it using execv.
 */
#include "desktop_launch.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <vector>

#include "exit_codes.h"

namespace kyps::cli {
namespace {

std::filesystem::path desktopProgram()
{
  std::error_code ec;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  // If the link cannot be read, only the bare name is left. execv does not search PATH, so that
  // name is looked up in the current directory.
  return (ec ? std::filesystem::path() : self.parent_path()) / "kypselida-ide";
}

}  // namespace

bool NamesProgramFile(const std::string& arg)
{
  std::error_code ec;
  // The error-code form makes an unreadable path count as not existing instead of throwing.
  if (std::filesystem::exists(arg, ec)) return true;
  return arg.find('/') != std::string::npos || arg.find('.') != std::string::npos;
}

int StartDesktopProgram(std::span<const std::string> args)
{
  const std::string program = desktopProgram().string();
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  // execv needs the program as argv[0] and a null pointer after the last argument.
  argv.push_back(nullptr);
  execv(program.c_str(), argv.data());
  // This is reached only when execv fails, and errno holds its reason.
  std::cerr << "kypselida: δεν μπορεί να ξεκινήσει το γραφικό περιβάλλον " << program << ": "
            << std::strerror(errno) << '\n';
  return kUnusable;
}

}  // namespace kyps::cli
