# Tone synthesis benchmark: included from this folder's CMakeLists.txt.
find_package(benchmark REQUIRED)
add_executable(bench_tone ${CMAKE_CURRENT_LIST_DIR}/bench_tone.cpp)
target_link_libraries(bench_tone PRIVATE audio benchmark::benchmark)
