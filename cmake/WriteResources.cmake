# Script mode: writes OUT, a C++ source holding every file of FILES as a raw string.
set(body "")
set(index "")
set(n 0)
foreach(f ${FILES})
  file(READ "${f}" content)
  file(RELATIVE_PATH rel "${BASE}" "${f}")
  string(APPEND body "static const char r${n}[] = R\"KYPSRES(${content})KYPSRES\";\n")
  string(APPEND index "    {\"${rel}\", {r${n}, sizeof(r${n}) - 1}},\n")
  math(EXPR n "${n} + 1")
endforeach()
file(WRITE "${OUT}.tmp" "// Generated from the resources folder; do not edit.\n"
  "#include \"resources.h\"\n#include <map>\n#include <string>\n\n"
  "namespace kyps::resources {\nnamespace {\n${body}}\n\n"
  "std::string_view find(std::string_view path)\n{\n"
  "  static const std::map<std::string, std::string_view, std::less<>> all = {\n${index}  };\n"
  "  auto it = all.find(path);\n  return it == all.end() ? std::string_view{} : it->second;\n}\n\n"
  "}\n")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
