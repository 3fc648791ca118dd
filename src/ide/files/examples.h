#pragma once
// The eleven example programs of the help menu, held as resources.
#include <QString>
#include <span>

namespace kyps::ide {

struct Example {
  const char* caption;   // the menu item, UTF-8
  const char* resource;  // path in the resources folder
};

std::span<const Example> Examples();

// The program text of an example, as UTF-8 source turned into editor text.
QString ExampleText(const Example& example);

}  // namespace kyps::ide
