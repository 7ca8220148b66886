# Parsing the standard library is about half the time that a component takes to compile, so it is done once. None of the
# project's own headers belongs here: a change to it would rebuild everything.
set(standard_headers
    <algorithm> <array> <cmath> <coroutine> <functional> <map> <memory> <optional> <span> <stdexcept> <string>
    <unordered_map> <vector>
    <glm/common.hpp> <glm/ext/quaternion_float.hpp> <glm/geometric.hpp> <glm/vec2.hpp> <glm/vec3.hpp>)

# A target that only holds precompiled headers, for others to name in REUSE_FROM.
function(add_precompiled_headers name)
  set(headers ${standard_headers} ${ARGN})
  file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
  add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  target_precompile_headers(${name} PRIVATE ${headers})

  # The result is 70 MB and never the same twice, so ccache is given a checksum of the headers' text to go by instead.
  list(TRANSFORM headers REPLACE "<(.+)>" "-include\\1")
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 -E -xc++ ${headers} /dev/null OUTPUT_VARIABLE text)
  string(SHA256 sum "${text}")
  file(CONFIGURE OUTPUT CMakeFiles/${name}.dir/cmake_pch.hxx.gch.sum CONTENT ${sum})
endfunction()
