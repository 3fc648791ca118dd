#pragma once
// The web page of a program: its lines in the editor's colours, as HTML in the
// code page of the program text, every line ended by CR LF.
#include <cstdint>

#include "core/session.h"

namespace kyps {

struct PageSettings {
  std::uint32_t background = 0xFFFFFF;  // the editor's paper
  std::uint32_t linkColor = 0x0000FF;   // the web-address look
  Text fontFamily = "Liberation Mono";  // the editor's font; ", monospace" follows it
};

// Runs of one look share one <FONT> element, which stays open across line
// ends until the look changes; web addresses become links.
Text BuildWebPage(const Lines& program, const PageSettings& settings = {});

// The page with its program lines numbered in bold: "  1.  " … " 10.  " …
// "100.  ". The lines counted are those of a view that shows the page with one
// empty line after it; a view of 10 lines or fewer is left as it is.
Text NumberPageLines(std::string_view page);

}  // namespace kyps
