#pragma once
// The product's web site and its online collection of exercises, opened in the
// desktop's browser and named in the examples' comments.

namespace kyps::ide {

inline constexpr const char* kSiteAddress = "https://www.kypselida.gr";
inline constexpr const char* kExamplesAddress = "https://www.kypselida.gr/askisiologio";

}  // namespace kyps::ide
