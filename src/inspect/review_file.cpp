/*
 * Prefixes the page's UTF-8 conversion with the three mark bytes.
 */
#include "review_file.h"

namespace kyps {

std::string ReviewFileBytes(const Text& html)
{
  return "\xEF\xBB\xBF" + toUtf8(html);
}

}  // namespace kyps
