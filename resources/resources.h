#pragma once
#include <string_view>

namespace kyps::resources {

// The UTF-8 bytes of a file of the resources folder, by its relative path
// ("help-topics/GIA.html"); empty when there is no such file.
std::string_view find(std::string_view path);

}
