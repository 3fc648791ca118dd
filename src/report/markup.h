#pragma once
// The HTML fragments that message pages are made of.
#include "core/text/codec.h"

namespace kyps {

const Text& CodeFont();     // program text: black Courier New
const Text& KeywordFont();  // keywords: navy bold Courier New
const Text& TextFont();     // prose: Verdana
const Text& CompareTableStart();
const Text& CompareColon();
const Text& CompareNextRow();
const Text& CompareTableEnd();

// Program text as it must stand inside a page: "<", ">", "&" and the double
// quote as entities, so that «α < β» shows as written.
Text HtmlEscape(std::string_view programText);

// A name of the program quoted in a message: CodeFont "name" TextFont.
Text CodeName(std::string_view name);
// A keyword quoted in a message: KeywordFont "word" TextFont.
Text KeywordName(std::string_view word);

// A keyword as the block and syntax messages set it, without quotes:
// KeywordFont word TextFont.
Text KeywordText(std::string_view word);

// The expected/found table: two rows of "label : text".
Text CompareTable(std::string_view label1, std::string_view text1, std::string_view label2,
                  std::string_view text2);

// The opening of a row of a message page; small is the variant for hints.
Text RowPrefix(bool small = false, std::string_view firstCellWidth = "20");
const Text& RowEnd();  // "</td></tr></table>"

}  // namespace kyps
